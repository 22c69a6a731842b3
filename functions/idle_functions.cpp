// idle_functions : des fonctions définies mais jamais appelées.
// Montre qu'une fonction n'agit que si on l'appelle : seule la ligne de
// main s'affiche.

#include <cstdio>

int F1()
{
    std::printf("// Traitement1 \n");
    return 0;
}

int F2()
{
    std::printf("// Traitement2 \n");
    return 0;
}

int F3()
{
    std::printf("// Traitement3 \n");
    return 0;
}

int main()
{
    std::printf("Je suis dans la principale main()\n");
    return 0;
}
