// plus_grand : la solution de référence.

#include <cstdio>

// Reads five integers and prints the largest, or ends with 1 if a read fails.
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

    // Starting from an element keeps the result right for all-negative input.
    int plus_grand = nombres[0];
    for (int i = 1; i < 5; i++) {
        if (nombres[i] > plus_grand) {
            plus_grand = nombres[i];
        }
    }
    std::printf("Le plus grand : %d\n", plus_grand);

    return 0;
}
