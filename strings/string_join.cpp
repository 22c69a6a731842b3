// string_join : joindre deux chaînes et chercher un caractère.
// Montre strcat, qui ajoute une chaîne au bout d'une autre, et strchr, qui
// donne l'adresse de la première occurrence d'un caractère.

#include <cstdio>
#include <cstring>

int main()
{
    char sDebut[24] = "Mignonne, allons boire ";
    char sSuite[21] = "si le vin est frais.";
    // strcat écrit après le zéro final de la destination : elle doit donc
    // déjà contenir une chaîne, ici la chaîne vide, et avoir la place de la
    // suite (20 signes et le zéro final).
    char sResultat[30] = "";

    std::printf("%s", sDebut);
    std::printf("%s", sSuite);

    std::strcat(sResultat, sSuite);
    std::printf("\n\nResultat de strcat : %s", sResultat);

    // strchr rend l'adresse du premier v : %s affiche à partir de là. Le v de
    // vin est toujours trouvé.
    const char* pV = std::strchr(sResultat, 'v');
    std::printf("\n\nSous-chaine  a partir de v : \"%s\"", pV);
    return 0;
}
