// keyboard_reads : lectures bornées au clavier, puis conversions en nombres.
// Montre fgets et sa limite de taille, le contenu octet par octet du tableau
// lu, la purge de la fin de ligne avec getc, puis atoi et atof.

#include <cstdio>
#include <cstdlib>

int main()
{
    // Le tableau commence rempli de zéros : si le clavier ne donne rien,
    // atoi et atof y lisent un texte vide et rendent 0.
    char saisie[11] = {0};

    std::printf("\n*** Lectures clavier fgets() ***\n");
    std::printf("\nSaisir du texte (10 signes) et valider: ");

    // fgets garde au plus 10 signes (11 - 1 pour le zéro final). Le retour
    // à la ligne fait partie des signes gardés s'il arrive parmi les 10.
    if (std::fgets(saisie, 11, stdin) != NULL) {
        std::printf("Texte saisi tel quel :  %s\n", saisie);
    }

    // Les 11 octets comme nombres : un caractère accentué est négatif, car
    // il est lu comme un signed char (de -128 à 127).
    for (int i = 0; i < 11; i++) {
        std::printf("%d\t", static_cast<signed char>(saisie[i]));
    }
    std::printf("\n");

    // Les mêmes octets comme caractères : un zéro s'écrit comme un octet nul.
    for (int i = 0; i < 11; i++) {
        std::printf("%c\t", saisie[i]);
    }

    // Ce que fgets n'a pas pris attend encore : on le lit jusqu'au retour à
    // la ligne. getc rend le code de 0 à 255, ou EOF à la fin de l'entrée.
    std::printf("\nPurgeons stdin\n");
    int signe = std::getc(stdin);
    while (signe != '\n' && signe != EOF) {
        std::printf("%d ", signe);
        signe = std::getc(stdin);
    }

    // Si l'entrée est finie, fgets laisse le tableau tel quel : la conversion
    // relit alors la saisie précédente.
    std::printf("\nSaisir une valeur integer et valider: ");
    std::fgets(saisie, 11, stdin);
    int entier = std::atoi(saisie);
    if (entier == 0) {
        std::printf("Nulle ?\n");
    }
    std::printf("Valeur saisie :  %d\n", entier);

    // atof rend un double ; le float n'en garde que la valeur la plus proche.
    std::printf("\nSaisir une valeur float et valider: ");
    std::fgets(saisie, 11, stdin);
    float premier = static_cast<float>(std::atof(saisie));
    std::printf("Valeur saisie :  %f\n", premier);

    std::printf("\nSaisir une seconde valeur float et valider: ");
    std::fgets(saisie, 11, stdin);
    float second = static_cast<float>(std::atof(saisie));
    std::printf("Valeur saisie :  %f\n", second);

    // La somme de deux float est arrondie au float le plus proche.
    float somme = premier + second;
    std::printf("\nSomme des deux float :  %f\n", somme);
    return 0;
}
