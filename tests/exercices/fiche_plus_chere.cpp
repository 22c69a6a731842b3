// fiche_plus_chere : la solution de référence.

#include <cstdio>

// Un article : son nom tient en 15 signes, plus le zéro final.
struct Article {
    char  nom[16];
    float prix;
};

int main()
{
    Article articles[3];

    for (int i = 0; i < 3; i++) {
        std::printf("Article %d (nom et prix) : ", i + 1);
        // %15s lit au plus 15 signes : le nom tient dans son champ.
        if (std::scanf("%15s %f", articles[i].nom, &articles[i].prix) != 2) {
            std::printf("Il faut un nom et un prix.\n");
            return 1;
        }
    }

    int gagnant = 0;
    for (int i = 1; i < 3; i++) {
        if (articles[i].prix > articles[gagnant].prix) {
            gagnant = i;
        }
    }
    std::printf("Le plus cher : %s à %.2f euros\n", articles[gagnant].nom, articles[gagnant].prix);

    return 0;
}
