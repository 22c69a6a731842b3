// nombre_sur : la solution de référence.

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// Reads one line and accepts it only if it converts completely to a value that an int can hold.
int main()
{
    char ligne[40] = "";

    std::printf("Un entier : ");
    if (std::fgets(ligne, sizeof ligne, stdin) == NULL) {
        std::printf("Ce n'est pas un entier.\n");
        return 1;
    }
    ligne[std::strcspn(ligne, "\n")] = '\0';

    char* fin = NULL;
    // strtol sets errno on overflow but never clears it, so an older ERANGE would reject a good
    // number.
    errno = 0;
    long valeur = std::strtol(ligne, &fin, 10);
    if (fin == ligne || *fin != '\0' || errno == ERANGE || valeur < INT_MIN || valeur > INT_MAX) {
        std::printf("Ce n'est pas un entier.\n");
        return 1;
    }
    std::printf("Vous avez tapé %d.\n", static_cast<int>(valeur));
    return 0;
}
