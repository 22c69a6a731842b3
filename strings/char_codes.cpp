// char_codes : la table des codes de caractères.
// Montre qu'un caractère est un nombre : %d l'affiche comme code, %c comme
// signe. Puis une chaîne rangée dans un tableau de caractères.

#include <cstdio>

int main()
{
    // 22 signes et le zéro final remplissent juste les 23 octets.
    char sAnglaise[23] = "Je n'ai pas d'accents!";

    // De 49 (le chiffre 1) à 122 (la lettre z) : rien que des signes visibles.
    for (int code = 49; code <= 122; code++) {
        std::printf("%d=%c\t", code, code);
    }
    std::printf("\n");

    std::printf("\n\n sAnglaise contient : %s \n", sAnglaise);
    return 0;
}
