// filled_array : un tableau initialisé à sa déclaration.
// Montre l'accès aux cases par indice, sizeof, la somme des cases et
// l'adresse de chaque case en mémoire.

#include <cstdint>
#include <cstdio>

// L'adresse, réduite à 32 bits, s'affiche de la même façon sous Linux et
// sous Windows.
std::int32_t Adresse32(const void* adresse)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(adresse)));
}

int main()
{
    std::int32_t monFilled_array[5] = {10, 21, 32, 43, 54};

    // Les cases sont numérotées à partir de 0 : la cinquième est la case 4.
    std::printf("\nLe premier element est  monFilled_array[0] = %d", monFilled_array[0]);
    std::printf("\nLe deuxieme  est monFilled_array[1] = %d", monFilled_array[1]);
    std::printf("\nLE troisieme est monFilled_array[2] = %d", monFilled_array[2]);
    std::printf("\nLe quatrieme est monFilled_array[3] = %d", monFilled_array[3]);
    std::printf("\nLe dernier element est monFilled_array[4] (PAS 5!) = %d", monFilled_array[4]);

    std::puts("\n\nLecture de monFilled_array dans une boucle");
    for (int k = 0; k < 5; k++) {
        std::printf(" monFilled_array[%d] %d\n", k, monFilled_array[k]);
    }

    std::puts("\nModification d'une valeur de monFilled_array");
    monFilled_array[3] = 298;
    std::printf(" monFilled_array[3] contient la valeur %d\n", monFilled_array[3]);

    // sizeof donne la taille en octets, connue dès la compilation.
    std::printf("Ce tableau occupe %d octets, ", static_cast<int>(sizeof monFilled_array));
    std::printf("pour %d elements.\n", static_cast<int>(sizeof monFilled_array / sizeof monFilled_array[0]));

    std::int32_t somme = 0;
    for (int k = 0; k < 5; k++) {
        somme = somme + monFilled_array[k];
    }
    std::printf("La somme du contenu vaut %d.\n", somme);

    // Deux cases voisines sont à 4 octets l'une de l'autre : la taille d'une case.
    std::printf("\nAdresses de &monFilled_array[0] %d\n", Adresse32(&monFilled_array[0]));
    for (int k = 0; k < 5; k++) {
        std::printf("Adresse = &monFilled_array[%d] %d\n", k, Adresse32(&monFilled_array[k]));
    }
    return 0;
}
