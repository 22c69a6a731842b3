// deux_resultats : une fonction qui rend deux résultats par des pointeurs.
// Énoncé : complétez la fonction Diviser : elle range le quotient et le
// reste de a par b aux adresses qu'elle reçoit, et rend 1 ; si b vaut 0,
// elle ne divise pas et rend 0. main affiche « Quotient Q, reste R », ou
// « Division par zéro impossible. » quand Diviser rend 0.

#include <cstdio>

// Range a / b dans *quotient et a % b dans *reste ; rend 0 si b vaut 0.
int Diviser(int a, int b, int* quotient, int* reste)
{
    // À FAIRE : refuser b nul, puis écrire aux adresses reçues.
    (void) a;
    (void) b;
    (void) quotient;
    (void) reste;
    return 1;
}

int main()
{
    int a = 0;
    int b = 0;
    int quotient = 0;
    int reste = 0;

    std::printf("Deux entiers : ");
    if (std::scanf("%d %d", &a, &b) != 2) {
        std::printf("Il faut deux entiers.\n");
        return 1;
    }
    // &quotient est l'adresse de la variable : Diviser peut y écrire.
    if (Diviser(a, b, &quotient, &reste) == 0) {
        std::printf("Division par zéro impossible.\n");
        return 1;
    }
    std::printf("Quotient %d, reste %d\n", quotient, reste);
    return 0;
}
