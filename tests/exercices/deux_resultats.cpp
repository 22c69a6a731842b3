// deux_resultats : la solution de référence.

#include <cstdio>

// Range a / b dans *quotient et a % b dans *reste ; rend 0 si b vaut 0.
int Diviser(int a, int b, int* quotient, int* reste)
{
    if (b == 0) {
        return 0;
    }
    *quotient = a / b;
    *reste = a % b;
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
