// tri_decroissant : une solution fausse : la dernière case n'est jamais comparée.

#include <cstdio>

// Reads five integers, reorders them in place by exchanges, then prints the whole array on one
// line.
int main()
{
    int nombres[5];

    std::printf("Tapez 5 entiers : ");
    for (int i = 0; i < 5; i++) {
        if (std::scanf("%d", &nombres[i]) != 1) {
            std::printf("Il faut 5 entiers.\n");
            return 1;
        }
    }

    for (int i = 0; i < 4; i++) {
        for (int j = i + 1; j < 4; j++) {
            // The larger value moves to position i at once, so later comparisons are made against
            // the best value found so far.
            if (nombres[j] > nombres[i]) {
                int passage = nombres[i];
                nombres[i] = nombres[j];
                nombres[j] = passage;
            }
        }
    }

    std::printf("Dans l'ordre décroissant :");
    for (int i = 0; i < 5; i++) {
        std::printf(" %d", nombres[i]);
    }
    std::printf("\n");
    return 0;
}
