// nombre_sur : lire un nombre au clavier sans se laisser tromper par du texte.
// Énoncé : le programme lit une ligne. Si elle contient un entier et rien
// d'autre, affichez « Vous avez tapé N. » ; sinon (du texte, un nombre
// suivi de lettres, une ligne vide, un nombre trop grand pour un int),
// affichez « Ce n'est pas un entier. » Utilisez std::strtol, qui dit
// jusqu'où il a lu, plutôt qu'atoi, qui ne dit rien.

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

int main()
{
    char ligne[40] = "";

    std::printf("Un entier : ");
    if (std::fgets(ligne, sizeof ligne, stdin) == NULL) {
        std::printf("Ce n'est pas un entier.\n");
        return 1;
    }
    ligne[std::strcspn(ligne, "\n")] = '\0';

    // À FAIRE : convertir ligne avec std::strtol et vérifier ce qui a été lu.
    int nombre = std::atoi(ligne);
    std::printf("Vous avez tapé %d.\n", nombre);
    return 0;
}
