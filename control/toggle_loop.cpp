// toggle_loop : une fonction à deux états appelée vingt millions de fois.
// Montre une boucle for comptée, un if ... else et une variable globale.

#include <cstdio>

// volatile oblige le compilateur à faire chacune des vingt millions
// d'écritures : sans lui, il pourrait supprimer la boucle, puisque personne
// ne relit monchar.
volatile char monchar = 'd';

// Passe de l'état 7 à l'état 8, et de tout autre état à 7.
int sub(int etat)
{
    if (etat == 7) {
        monchar = 'A';
        return 8;
    } else {
        monchar = 'B';
        return 7;
    }
}

int main()
{
    int etat = 7;
    std::printf("##### MOVRALDIS ####\n");

    // De 0 à 19999999 inclus : 20000000 tours.
    for (int i = 0; i <= 19999999; i++) {
        etat = sub(etat);
    }
    return 0;
}
