// plus_grand : trouver le plus grand nombre d'un tableau.
// Énoncé : le programme range dans un tableau cinq entiers tapés au
// clavier. Cherchez le plus grand et affichez « Le plus grand : N ».
// Attention : les nombres tapés peuvent tous être négatifs.

#include <cstdio>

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

    // À FAIRE : chercher le plus grand des cinq nombres, puis l'afficher.

    return 0;
}
