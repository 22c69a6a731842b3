// moyenne_notes : remplir un tableau jusqu'à une valeur d'arrêt, puis en faire la moyenne.
// Énoncé : le programme range dans un tableau les notes tapées, jusqu'à -1
// (ou la fin de l'entrée), dix au plus, et en fait la somme. Affichez à la
// place de la somme « Moyenne de N notes : M » avec une décimale (10 et 15 :
// 12.5). Sans aucune note, affichez « Aucune note. » : pas de division par zéro.

#include <cstdio>

int main()
{
    int notes[10];
    int nombre = 0;

    std::printf("Notes (-1 pour finir) : ");
    int note = 0;
    while (nombre < 10 && std::scanf("%d", &note) == 1 && note != -1) {
        notes[nombre] = note;
        nombre++;
    }

    // Seules les cases 0 à nombre - 1 sont remplies.
    int somme = 0;
    for (int i = 0; i < nombre; i++) {
        somme = somme + notes[i];
    }

    // À FAIRE : afficher la moyenne (ou « Aucune note. ») à la place de la somme.
    std::printf("Somme : %d\n", somme);
    return 0;
}
