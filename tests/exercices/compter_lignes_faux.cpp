// compter_lignes : une solution fausse : seuls les retours à la ligne sont comptés.

#include <cstdio>

int main()
{
    std::FILE* fichier = std::fopen("texte.txt", "w");
    if (fichier == NULL) {
        std::puts("Ouverture impossible");
        return 1;
    }
    // fgetc rend un int : EOF (la fin de l'entrée) n'est aucun caractère.
    int c = std::fgetc(stdin);
    while (c != EOF) {
        std::fputc(c, fichier);
        c = std::fgetc(stdin);
    }
    std::fclose(fichier);

    fichier = std::fopen("texte.txt", "r");
    if (fichier == NULL) {
        std::puts("Ouverture impossible");
        return 1;
    }
    int lignes = 0;
    c = std::fgetc(fichier);
    while (c != EOF) {
        if (c == '\n') {
            lignes++;
        }
        c = std::fgetc(fichier);
    }
    std::fclose(fichier);
    std::printf("Lignes : %d\n", lignes);

    return 0;
}
