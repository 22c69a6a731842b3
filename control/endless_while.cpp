// endless_while : des boucles while sans fin, quittées par break.
// Montre qu'une condition toujours vraie n'empêche pas de sortir d'une boucle.

#include <cstdio>

int main()
{
    std::printf("Un avant-gout de l'infini !***\n");

    // 1 est toujours vrai : seul break fait sortir de la boucle.
    while (1) {
        std::printf("Je suis au bord du gouffre... Ahhhhhhhhhh");
        break;
    }

    std::printf("\n\nOuf ! De justesse...\n");

    // !0, l'inverse de 0 (faux), vaut 1 : toujours vrai, lui aussi.
    while (!0) {
        std::printf("Meme avec l'inverse de 0... Ahhhhhhhhhh");
        break;
    }
    return 0;
}
