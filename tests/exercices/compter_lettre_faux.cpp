// compter_lettre : une solution fausse : la dernière lettre n'est pas regardée.

#include <cstdio>
#include <cstring>

int main()
{
    char ligne[81] = "";
    char reponse[8] = "";

    std::printf("Une ligne : ");
    if (std::fgets(ligne, sizeof ligne, stdin) == NULL) {
        return 1;
    }
    // fgets garde le retour à la ligne tapé : on le remplace par le zéro final.
    ligne[std::strcspn(ligne, "\n")] = '\0';

    std::printf("Une lettre : ");
    if (std::fgets(reponse, sizeof reponse, stdin) == NULL) {
        return 1;
    }
    char lettre = reponse[0];

    int compte = 0;
    for (std::size_t i = 0; i < std::strlen(ligne) - 1; i++) {
        if (ligne[i] == lettre) {
            compte++;
        }
    }
    std::printf("La lettre %c apparaît %d fois.\n", lettre, compte);
    return 0;
}
