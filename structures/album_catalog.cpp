// album_catalog : une structure dont les champs ont une taille fixe.
// Montre la copie d'une structure d'un seul bloc et la saisie de ses champs
// au clavier avec scanf.

#include <cstdint>
#include <cstdio>
#include <cstring>

// Une fiche d'album. Chaque texte tient en 20 signes, plus le zéro final.
struct Disque {
    char         artiste[21];
    char         titre[21];
    std::int32_t parution;
    float        cote;
};

// Affiche la question rangée dans texte, puis lit un mot à la même place.
void saisir_t(char texte[])
{
    std::printf("%s : ", texte);
    // %20s lit au plus 20 signes : le mot tient ensuite dans un champ.
    // %*[^ \t\n\v\f\r] avale la fin d'un mot plus long, sans la ranger.
    if (std::scanf("%20s", texte) == 1) {
        std::scanf("%*[^ \t\n\v\f\r]");
    } else {
        texte[0] = '\0';  // plus rien à lire : la question ne reste pas
    }
}

// Affiche une fiche. Le paramètre fiche est une copie de toute la structure,
// faite d'un bloc au moment de l'appel.
void montrerS(int numero, Disque fiche)
{
    if (numero == 0) {
        numero = 99;
    }
    std::printf("\n====\nDisque No : %d \n", numero);
    std::printf("Artiste : %s \n", fiche.artiste);
    std::printf("Titre   : %s \n", fiche.titre);
    std::printf("Parution: %d\n", fiche.parution);
    std::printf("Cote    : %5.2f", static_cast<double>(fiche.cote));
}

int main()
{
    Disque premier = {"Quilvarez", "Best of", 1957, 142.5f};
    Disque second  = {"Toto", "In love", 1982, 12.0f};
    // La fiche à remplir part de textes vides et de zéros : c'est ce qui
    // s'affiche pour une réponse qui n'a pas pu être lue.
    Disque saisi = {"", "", 0, 0.0f};

    montrerS(98, premier);
    montrerS(99, second);

    // Les questions sont plus longues qu'un champ : elles passent par une
    // zone de texte à part, assez grande pour la plus longue.
    char zone[33];
    std::strcpy(zone, "\n\nNom de l'artiste ou du groupe ");
    saisir_t(zone);
    std::strcpy(saisi.artiste, zone);

    std::strcpy(zone, "Titre de l'album pas trop long");
    saisir_t(zone);
    std::strcpy(saisi.titre, zone);

    // Si le texte tapé ne commence pas par un nombre, scanf ne range rien et
    // laisse ce texte à la lecture suivante.
    std::printf("\nParu en : ");
    std::scanf("%d", &saisi.parution);
    std::printf("\nCote : ");
    std::scanf("%f", &saisi.cote);

    montrerS(1, saisi);
    return 0;
}
