// leave_loop : une boucle do-while sans fin, quittée par break.
// Montre que break sort de la boucle avant même que sa condition soit testée.

#include <cstdio>

int main()
{
    do {
        std::printf("Repartons vite d'ici...\n");
        break;
    } while (1);
    return 0;
}
