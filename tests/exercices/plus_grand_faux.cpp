// plus_grand : une solution fausse : le plus grand part de 0.

#include <cstdio>

// Reads five integers, then goes through them with a running maximum that starts at 0, and prints
// it; ends with 1 if a read fails.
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

    int plus_grand = 0;
    for (int i = 0; i < 5; i++) {
        if (nombres[i] > plus_grand) {
            plus_grand = nombres[i];
        }
    }
    std::printf("Le plus grand : %d\n", plus_grand);

    return 0;
}
