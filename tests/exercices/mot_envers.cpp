// mot_envers : la solution de référence.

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

    std::size_t longueur = std::strlen(mot);
    for (std::size_t i = 0; i < longueur / 2; i++) {
        char passage = mot[i];
        mot[i] = mot[longueur - 1 - i];
        mot[longueur - 1 - i] = passage;
    }

    std::printf("À l'envers : %s\n", mot);
    return 0;
}
