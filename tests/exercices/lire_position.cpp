// lire_position : la solution de référence.

#include <cstdint>
#include <cstdio>

// Writes five fixed-size records to a binary file, then jumps straight to the one the user asks
// for and reads it back through the same stream.
int main()
{
    std::FILE* fichier = std::fopen("fiches.bin", "wb+");
    if (fichier == NULL) {
        std::puts("Ouverture impossible");
        return 1;
    }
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

    if (numero < 0 || numero >= 5) {
        std::printf("Pas de fiche %d : le fichier en a 5.\n", numero);
    } else {
        std::int32_t lu = 0;
        std::int32_t quantite = 0;
        // A record is two 4-byte integers, so record 3 starts at byte 24. The seek is also
        // required by the standard when a stream passes from writing to reading.
        std::fseek(fichier, numero * 8, SEEK_SET);
        std::fread(&lu, 4, 1, fichier);
        std::fread(&quantite, 4, 1, fichier);
        std::printf("Fiche %d : quantité %d\n", lu, quantite);
    }

    std::fclose(fichier);
    return 0;
}
