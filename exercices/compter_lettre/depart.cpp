// compter_lettre : compter combien de fois une lettre apparaît dans une ligne.
// Énoncé : le programme lit une ligne, puis une lettre. Comptez les cases
// de la ligne qui contiennent cette lettre, et affichez
// « La lettre L apparaît N fois. » (la première comme la dernière lettre
// de la ligne comptent).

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

    // À FAIRE : compter les cases de ligne égales à lettre, puis afficher le compte.
    std::printf("La lettre %c apparaît ? fois.\n", lettre);
    return 0;
}
