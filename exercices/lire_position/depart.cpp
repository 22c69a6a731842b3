// lire_position : relire dans un fichier la fiche dont on tape le numéro.
// Énoncé : le programme écrit cinq fiches de 8 octets (un numéro, une
// quantité) dans fiches.bin, puis demande un numéro de fiche. Allez lire
// cette fiche avec fseek et fread, et affichez « Fiche N : quantité Q ».
// Un numéro qui n'est pas dans le fichier est refusé par le message
// « Pas de fiche N : le fichier en a 5. »

#include <cstdint>
#include <cstdio>

int main()
{
    // "wb+" : binaire, lecture et écriture ; le fichier est créé ou vidé.
    std::FILE* fichier = std::fopen("fiches.bin", "wb+");
    if (fichier == NULL) {
        std::puts("Ouverture impossible");
        return 1;
    }
    // Une fiche = deux entiers de 4 octets : son numéro, puis sa quantité.
    for (std::int32_t numero = 0; numero < 5; numero++) {
        std::int32_t quantite = (numero + 1) * 10;
        std::fwrite(&numero, 4, 1, fichier);
        std::fwrite(&quantite, 4, 1, fichier);
    }

    std::printf("Numéro de la fiche (0 à 4) : ");
    int numero = 0;
    if (std::scanf("%d", &numero) != 1) {
        std::puts("Ce n'est pas un numéro.");
        std::fclose(fichier);
        return 1;
    }

    // À FAIRE : refuser un numéro hors du fichier, puis lire la fiche
    // (elle commence numero * 8 octets après le début) et l'afficher.

    std::fclose(fichier);
    return 0;
}
