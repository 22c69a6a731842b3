// somme_debordement : la solution de référence.

#include <cstdint>
#include <cstdio>

// Rend la somme de a et b.
std::int32_t Additionner(std::int32_t a, std::int32_t b)
{
    std::int32_t somme = a + b;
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
