// fiche_plus_chere : un tableau de structures, et la fiche qui gagne.
// Énoncé : le programme lit trois articles (un nom d'un mot et un prix)
// dans un tableau de structures Article. Trouvez l'article le plus cher et
// affichez « Le plus cher : NOM à P euros » (le prix avec deux décimales).
// À prix égaux, c'est le premier tapé qui est gardé.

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

    // À FAIRE : chercher l'article le plus cher et l'afficher.

    return 0;
}
