// note_bornee : redemander une saisie tant qu'elle n'est pas bonne.
// Énoncé : le programme demande une note sur 20. Tant que ce qui est tapé
// n'est pas un entier de 0 à 20, affichez « Une note va de 0 à 20. » et
// redemandez. Une note acceptée s'affiche : « Note : N/20 ». Si l'entrée
// s'arrête avant une bonne note, affichez « Pas de note. »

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

    // À FAIRE : redemander tant que la note n'est pas un entier de 0 à 20.
    std::printf("Note sur 20 : ");
    if (LireLigne(&note, &valide) == 0) {
        std::printf("Pas de note.\n");
        return 1;
    }
    std::printf("Note : %d/20\n", note);
    return 0;
}
