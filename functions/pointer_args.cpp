// pointer_args : un pointeur passé à une fonction, un autre rendu par elle.
// Montre une variable globale, des variables locales à main et une variable
// propre à la fonction F1.

#include <cstdint>
#include <cstdio>

std::uint32_t varGlob = 12345;

// L'adresse, réduite à 32 bits, s'affiche de la même façon sous Linux et
// sous Windows.
std::uint32_t Adresse32(const void* adresse)
{
    return static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(adresse));
}

// Affiche la valeur de param (une adresse, pas ce qu'elle désigne), puis
// rend l'adresse de sa propre variable varF1.
std::uint32_t* F1(std::uint32_t* param)
{
    // static : varF1 existe pendant tout le programme, pas seulement pendant
    // l'appel. Le pointeur rendu reste donc valable après le retour.
    static std::uint32_t varF1;
    varF1 = 111;
    std::printf("// Dans F1() varF1 = %u param = %u\n", varF1, Adresse32(param));
    std::printf("// Dans F1() varGlob = %u \n", varGlob);
    return &varF1;
}

int main()
{
    // Ce varF1 appartient à main : c'est une autre variable que celui de F1.
    std::uint32_t varMain = 3;
    std::uint32_t varF1 = 0;
    std::uint32_t* passe = &varMain;

    std::printf("// Dans main() varMain = %u varF1 = %u\n", varMain, varF1);
    std::printf("// Dans main() *passe = %u \n", *passe);

    passe = F1(passe);

    std::printf("// Apres F1 dans main() *passe = %u \n", *passe);
    std::printf("// Dans main() varMain = %u varF1 = %u\n", varMain, varF1);
    std::printf("// Dans main() varGlob = %u \n", varGlob);
    return 0;
}
