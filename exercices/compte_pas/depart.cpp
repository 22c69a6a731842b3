// compte_pas : un compte à rebours qui descend d'un pas choisi.
// Énoncé : le programme lit un départ et un pas. Affichez sur une ligne
// le départ, puis chaque nombre obtenu en retirant le pas, tant qu'il
// n'est pas négatif (10 et 3 : « 10 7 4 1 »). Un pas de 0 ou moins ferait
// tourner la boucle sans fin : refusez-le par « Le pas doit être positif. »

#include <cstdio>

int main()
{
    int depart = 0;
    int pas = 0;

    std::printf("Départ et pas : ");
    if (std::scanf("%d %d", &depart, &pas) != 2) {
        std::printf("Il faut deux entiers.\n");
        return 1;
    }

    // À FAIRE : refuser un pas qui n'est pas positif, puis compter à rebours.

    return 0;
}
