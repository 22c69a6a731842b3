// poem_file : lister un fichier texte puis lui ajouter une ligne.
// Montre fgets et fputs sur un seul flux ouvert en lecture et en écriture.

#include <cstdint>
#include <cstdio>

int main()
{
    char ligne[81] = {0};
    std::int16_t compteur = 0;

    // "r+" : lecture et écriture d'un fichier qui doit déjà exister.
    std::FILE* fichier = std::fopen("poem_file.txt", "r+");
    if (fichier == NULL) {
        std::puts("Ouverture impossible !");
        return 1;
    }

    // fgets s'arrête après 49 signes ou après un saut de ligne, qu'il garde :
    // une longue ligne du fichier donne donc plusieurs morceaux.
    while (std::fgets(ligne, 50, fichier) != NULL) {
        std::printf("%3d: %s \n", compteur, ligne);
        compteur++;
    }

    std::printf("\n\nOserons-nous ajouter une ligne : ");

    // La lecture du fichier a atteint sa fin : l'écriture se fait donc au bout.
    // Si le clavier ne donne plus rien, on n'écrit rien.
    bool ecrit = true;
    if (std::fgets(ligne, 80, stdin) != NULL) {
        ecrit = std::fputs(ligne, fichier) != EOF;
    }

    // fputs ne fait souvent que remplir une mémoire tampon : c'est fclose qui
    // écrit vraiment sur le disque, et qui peut donc échouer aussi (disque plein).
    if (std::fclose(fichier) == EOF) {
        ecrit = false;
    }
    if (!ecrit) {
        std::puts("Ecriture impossible !");
        return 1;
    }
    return 0;
}
