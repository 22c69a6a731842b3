// note_bornee : une solution fausse : la note 20 est refusée.

#include <cstdio>
#include <cstdlib>
#include <cstring>

// Lit une ligne et la range dans note si c'est un entier ; rend 1 si une
// ligne a été lue, 0 à la fin de l'entrée. *valide dit si c'était un entier.
int LireLigne(int* note, int* valide)
{
    char ligne[40] = "";
    if (std::fgets(ligne, sizeof ligne, stdin) == NULL) {
        return 0;
    }
    ligne[std::strcspn(ligne, "\n")] = '\0';
    char* fin = NULL;
    long valeur = std::strtol(ligne, &fin, 10);
    *valide = fin != ligne && *fin == '\0' && valeur >= -1000 && valeur <= 1000;
    *note = static_cast<int>(valeur);
    return 1;
}

int main()
{
    int note = 0;
    int valide = 0;

    while (true) {
        std::printf("Note sur 20 : ");
        if (LireLigne(&note, &valide) == 0) {
            std::printf("Pas de note.\n");
            return 1;
        }
        if (valide && note >= 0 && note < 20) {
            break;
        }
        std::printf("Une note va de 0 à 20.\n");
    }
    std::printf("Note : %d/20\n", note);
    return 0;
}
