// moyenne_notes : la solution de référence.

#include <cstdio>

// Reads up to ten grades, stopping early at -1, then prints their average.
int main()
{
    int notes[10];
    int nombre = 0;

    std::printf("Notes (-1 pour finir) : ");
    int note = 0;
    // The count is tested first, so an eleventh value is neither read nor stored.
    while (nombre < 10 && std::scanf("%d", &note) == 1 && note != -1) {
        notes[nombre] = note;
        nombre++;
    }

    int somme = 0;
    for (int i = 0; i < nombre; i++) {
        somme = somme + notes[i];
    }

    if (nombre == 0) {
        std::printf("Aucune note.\n");
    } else {
        std::printf("Moyenne de %d notes : %.1f\n", nombre, static_cast<double>(somme) / nombre);
    }

    return 0;
}
