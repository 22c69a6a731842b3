// somme_debordement : une solution fausse : 16 bits sans signe, qui ne prennent pas les négatifs.

#include <cstdint>
#include <cstdio>

// Rend la somme de a et b.
std::uint16_t Additionner(std::int32_t a, std::int32_t b)
{
    std::uint16_t somme = static_cast<std::uint16_t>(a + b);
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
