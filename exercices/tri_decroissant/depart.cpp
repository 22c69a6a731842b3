// tri_decroissant : trier un tableau du plus grand au plus petit.
// Énoncé : le programme range dans un tableau cinq entiers tapés au
// clavier, puis les affiche. Triez le tableau par échanges, comme dans
// l'exemple array_sort, mais dans l'ordre décroissant : le plus grand d'abord.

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

    // À FAIRE : trier le tableau, le plus grand dans la case 0.

    std::printf("Dans l'ordre décroissant :");
    for (int i = 0; i < 5; i++) {
        std::printf(" %d", nombres[i]);
    }
    std::printf("\n");
    return 0;
}
