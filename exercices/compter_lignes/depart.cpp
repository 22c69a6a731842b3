// compter_lignes : relire un fichier texte caractère par caractère.
// Énoncé : le programme recopie dans texte.txt tout ce qui est tapé, puis
// ferme le fichier. Rouvrez-le en lecture, comptez ses lignes avec fgetc et
// affichez « Lignes : N ». Attention : la dernière ligne compte même si elle
// ne finit pas par un retour à la ligne ; un fichier vide a 0 ligne.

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

    // À FAIRE : rouvrir texte.txt en lecture et compter ses lignes.

    return 0;
}
