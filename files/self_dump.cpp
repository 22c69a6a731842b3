// self_dump : lire un fichier caractère par caractère avec fgetc.
// Le programme ouvre son propre exécutable, "self_dump.exe", comme un simple
// fichier de données et en affiche les 200 premiers caractères.

#include <cstdio>

int main()
{
    std::FILE* fichier = std::fopen("self_dump.exe", "r");
    if (fichier == NULL) {
        std::puts("Ouverture impossible !");
        return 1;
    }

    for (int pas = 0; pas < 200; pas++) {
        // On garde les 8 bits de poids faible : EOF (-1) devient l'octet 0xFF.
        unsigned char octet = static_cast<unsigned char>(std::fgetc(fichier));
        if (octet == 0) {
            octet = ' ';
        }
        std::printf("%c", octet);
    }

    std::fclose(fichier);
    return 0;
}
