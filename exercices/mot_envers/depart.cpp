// mot_envers : retourner un mot, sans fonction toute faite.
// Énoncé : le programme lit un mot. Retournez-le dans son propre tableau,
// en échangeant la première lettre avec la dernière, la deuxième avec
// l'avant-dernière, et ainsi de suite, puis affichez « À l'envers : MOT ».
// strrev n'existe pas partout : écrivez la boucle vous-même.

#include <cstdio>
#include <cstring>

int main()
{
    char mot[41] = "";

    std::printf("Un mot : ");
    // %40s lit au plus 40 lettres : le tableau garde la place du zéro final.
    if (std::scanf("%40s", mot) != 1) {
        return 1;
    }

    // À FAIRE : retourner le mot, case par case.

    std::printf("À l'envers : %s\n", mot);
    return 0;
}
