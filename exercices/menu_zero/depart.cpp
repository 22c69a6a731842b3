// menu_zero : un menu qui revient jusqu'à ce qu'on tape 0.
// Énoncé : le programme affiche un menu et traite un choix. Faites-le
// revenir après chaque choix, jusqu'au choix 0, qui affiche « Fin. ».
// Un choix inconnu affiche « Choix inconnu : N » et le menu revient. Si
// l'entrée s'arrête (Ctrl+D, ou du texte à la place d'un nombre), le
// programme affiche aussi « Fin. » au lieu de tourner sans fin.

#include <cstdio>

int main()
{
    int choix = 0;

    // À FAIRE : répéter le menu et le traitement du choix jusqu'au choix 0.
    std::printf("1 : bonjour, 2 : au revoir, 0 : quitter\nVotre choix : ");
    if (std::scanf("%d", &choix) == 1) {
        switch (choix) {
        case 1:
            std::printf("Bonjour !\n");
            break;
        case 2:
            std::printf("Au revoir !\n");
            break;
        }
    }
    return 0;
}
