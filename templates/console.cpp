// NOM : mon programme.
// (Écrivez ici, en une phrase, ce que montre votre programme.)

#include <cstdio>

int main()
{
    std::printf("Bonjour !\n");
    return 0;
}
