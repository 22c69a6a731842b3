// nested_branch : un if dans un autre if.
// Montre qu'à la sortie du if intérieur, on se retrouve dans le if extérieur.

#include <cstdio>

int main()
{
    if (1) {
        std::printf("// Dans le 1er if.\n");
        if (1) {
            std::printf("// Dans le sous-if.\n");
        }
        std::printf("// Encore dans le 1er if.\n");
    }
    return 0;
}
