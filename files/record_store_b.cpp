// record_store_b : des enregistrements binaires de 12 octets dans un fichier.
// Montre fwrite, fseek et fread : cinq fiches sont écrites, puis deux fiches
// sont relues à partir d'un décalage tapé au clavier.

#include <cstdint>
#include <cstdio>
#include <cstdlib>

// La table du stock. std::int32_t est un entier de 4 octets sur toutes les
// plates-formes : chaque champ occupe exactement 4 octets dans le fichier.
float        Prix[5]    = {3.4f, 75.2f, 12.4f, 25.2f, 9.87f};
std::int32_t Article[5] = {2340, 87520, 124, 12520, 1987};
std::int32_t numelem[5] = {0, 0, 0, 0, 0};
std::int32_t ndx        = 0;

// Affiche la case s de la table en trois lignes.
void Visualiser(std::int32_t s)
{
    std::printf("\n\n Numelem = %d", numelem[s]);
    std::printf("\n Reference: %5d", Article[s]);
    std::printf("\n     Prix : %4.2f", Prix[s]);
}

int main()
{
    for (ndx = 0; ndx < 5; ndx++) {
        numelem[ndx] = ndx;
        Visualiser(ndx);
    }

    // "wb+" : binaire, lecture et écriture ; le fichier est créé ou vidé.
    std::FILE* fichier = std::fopen("record_store_b.bin", "wb+");
    if (fichier == NULL) {
        std::puts("Ouverture impossible");
        return 1;
    }

    for (ndx = 0; ndx < 5; ndx++) {
        numelem[ndx] = ndx;
        std::fwrite(&numelem[ndx], 4, 1, fichier);
        std::fwrite(&Article[ndx], 4, 1, fichier);
        std::fwrite(&Prix[ndx], 4, 1, fichier);
    }

    std::printf("\n\nSaisir 0, 12, 24 ou 36 :\n");

    // fgets lit au plus 9 signes (10 - 1 pour le zéro final). Le tableau
    // commence rempli de zéros : si rien n'est tapé, atoi y lit 0.
    char saisie[11] = {0};
    std::fgets(saisie, 10, stdin);
    int decalage = std::atoi(saisie);

    std::fseek(fichier, decalage, SEEK_SET);

    // Les lectures se suivent : les deux cases reçoivent 24 octets consécutifs.
    for (ndx = 0; ndx < 2; ndx++) {
        numelem[ndx] = ndx;
        std::fread(&numelem[ndx], 4, 1, fichier);
        std::fread(&Article[ndx], 4, 1, fichier);
        std::fread(&Prix[ndx], 4, 1, fichier);
        Visualiser(ndx);
    }

    std::fclose(fichier);
    return 0;
}
