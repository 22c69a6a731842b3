// array_sort : trier un tableau d'entiers par échanges.
// Montre un tableau initialisé à sa déclaration, deux boucles imbriquées et
// l'échange de deux cases à l'aide d'une variable de passage.

#include <cstdint>
#include <cstdio>

// Affiche chaque case du tableau comme caractère, puis comme nombre.
void Lister(const std::int32_t aTablo[], int taille)
{
    for (int k = 0; k < taille; k++) {
        std::printf("aTablo[%d] %c soit %d\n", k, aTablo[k], aTablo[k]);
    }
}

int main()
{
    // Les codes des lettres B, O, N, J, O, U, R.
    std::int32_t aTablo[7] = {66, 79, 78, 74, 79, 85, 82};

    std::printf("\n*** array_sort ***\n");
    // Ce texte est écrit à la main : il ne suit pas le contenu du tableau.
    std::printf("\n aTablo contient {79, 74, 78, 85, 82, 66, } ");

    std::printf("\nLecture de aTablo en carac et num AVANT tri :\n");
    Lister(aTablo, 7);

    // Chaque case i est comparée à toutes celles qui la suivent : après le
    // passage de j, la plus petite valeur restante est en i.
    for (int i = 0; i < 6; i++) {
        for (int j = i + 1; j < 7; j++) {
            if (aTablo[i] > aTablo[j]) {
                std::int32_t passage = aTablo[i];
                aTablo[i] = aTablo[j];
                aTablo[j] = passage;
            }
        }
    }

    std::printf("\nLecture de aTablo en carac et num APRES tri :\n");
    Lister(aTablo, 7);
    return 0;
}
