// menu_zero : la solution de référence.

#include <cstdio>

// Shows a menu and answers each choice until 0 is chosen.
int main()
{
    int choix = 0;

    do {
        std::printf("1 : bonjour, 2 : au revoir, 0 : quitter\nVotre choix : ");
        if (std::scanf("%d", &choix) != 1) {
            // A failed read leaves the offending text in the input, so it counts as 0; asking
            // again would fail forever.
            choix = 0;
        }
        switch (choix) {
        case 0:
            std::printf("Fin.\n");
            break;
        case 1:
            std::printf("Bonjour !\n");
            break;
        case 2:
            std::printf("Au revoir !\n");
            break;
        default:
            std::printf("Choix inconnu : %d\n", choix);
            break;
        }
    } while (choix != 0);
    return 0;
}
