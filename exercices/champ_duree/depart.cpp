// champ_duree : ajouter un champ à une structure et l'afficher aligné.
// Énoncé : ajoutez à la structure Disque un champ duree (un entier, en
// minutes). Demandez la durée de chaque disque, « Durée de TITRE
// (minutes) : », puis affichez la table : la durée après l'année, alignée
// à droite sur 3 colonnes et suivie de « min ». Une durée qui n'est pas un
// nombre arrête le programme par « Il faut une durée en minutes. »

#include <cstdio>

// Une fiche de disque : le titre tient en 12 signes, plus le zéro final.
struct Disque {
    char titre[13];
    int  parution;
    // À FAIRE : le champ duree.
};

int main()
{
    Disque disques[3] = {{"Ciel gris", 1977}, {"Nuit blanche", 1982}, {"Vent du nord", 1991}};

    // À FAIRE : lire la durée de chacun des trois disques.

    for (int i = 0; i < 3; i++) {
        // %-12s : le titre à gauche sur 12 colonnes ; %4d : l'année sur 4.
        std::printf("%-12s %4d\n", disques[i].titre, disques[i].parution);
    }
    return 0;
}
