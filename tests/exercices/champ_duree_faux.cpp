// champ_duree : une solution fausse : la durée n'est pas alignée.

#include <cstdio>

// titre holds 12 characters and the final zero, which "Nuit blanche" and "Vent du nord" fill
// exactly.
struct Disque {
    char titre[13];
    int  parution;
    int  duree;
};

int main()
{
    Disque disques[3] = {{"Ciel gris", 1977, 0}, {"Nuit blanche", 1982, 0}, {"Vent du nord", 1991, 0}};

    for (int i = 0; i < 3; i++) {
        std::printf("Durée de %s (minutes) : ", disques[i].titre);
        // scanf returns 1 only when a number was stored; otherwise the program stops with status 1
        // before printing any summary.
        if (std::scanf("%d", &disques[i].duree) != 1) {
            std::printf("Il faut une durée en minutes.\n");
            return 1;
        }
    }

    for (int i = 0; i < 3; i++) {
        std::printf("%-12s %4d  %d min\n", disques[i].titre, disques[i].parution, disques[i].duree);
    }
    return 0;
}
