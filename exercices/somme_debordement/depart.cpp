// somme_debordement : repérer et corriger un débordement.
// Énoncé : ce programme additionne deux entiers tapés, mais 20000 + 20000
// n'y donne pas 40000. Lancez-le, trouvez pourquoi, et corrigez-le pour que
// la somme de deux nombres entre -1000000 et 1000000 soit toujours juste,
// négatifs compris. L'affichage reste « Somme : S ».

#include <cstdint>
#include <cstdio>

// Rend la somme de a et b.
// À FAIRE : la somme est rangée dans 16 bits ; elle déborde.
std::int16_t Additionner(std::int32_t a, std::int32_t b)
{
    std::int16_t somme = static_cast<std::int16_t>(a + b);
    return somme;
}

int main()
{
    std::int32_t a = 0;
    std::int32_t b = 0;

    std::printf("Deux entiers : ");
    if (std::scanf("%d %d", &a, &b) != 2) {
        std::printf("Il faut deux entiers.\n");
        return 1;
    }
    std::printf("Somme : %d\n", Additionner(a, b));
    return 0;
}
