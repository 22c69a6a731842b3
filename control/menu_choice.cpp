// menu_choice : un menu de trois plats traité par un switch.
// Montre la lecture d'un nombre avec scanf, puis switch, case, break et default.

#include <cstdio>

int main()
{
    int choix = 0;

    std::printf("Magret = 1 Poule = 2 Steak = 3 :");

    // scanf saute les blancs et les lignes vides, puis lit le nombre (avec son
    // signe) et s'arrête au premier signe qui n'en fait pas partie. S'il ne
    // trouve pas de nombre, il ne touche pas à choix, qui reste à 0.
    std::scanf("%d", &choix);

    // Sans break, l'exécution continuerait dans le case suivant.
    switch (choix) {
    case 1:
        std::printf("// Servir1; ");
        break;
    case 2:
        std::printf("// Servir2; ");
        break;
    case 3:
        std::printf("// Servir3; ");
        break;
    default:
        std::printf(" ActionSiPasDansMenu; ");
        break;
    }
    return 0;
}
