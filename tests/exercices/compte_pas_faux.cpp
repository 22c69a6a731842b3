// compte_pas : une solution fausse : la boucle s'arrête avant 0.

#include <cstdio>

int main()
{
    int depart = 0;
    int pas = 0;

    std::printf("Départ et pas : ");
    if (std::scanf("%d %d", &depart, &pas) != 2) {
        std::printf("Il faut deux entiers.\n");
        return 1;
    }

    // A step of 0 would leave n unchanged and the loop would not end; a negative one would make n
    // grow.
    if (pas <= 0) {
        std::printf("Le pas doit être positif.\n");
        return 1;
    }
    for (int n = depart; n > 0; n = n - pas) {
        // Only the first number goes without a leading blank.
        std::printf(n == depart ? "%d" : " %d", n);
    }
    std::printf("\n");

    return 0;
}
