// random_grid : une grille de 10 lignes de 5 nombres pseudo-aléatoires.
// Montre srand, qui amorce le générateur avec l'heure, et rand.

#include <cstdio>
#include <cstdlib>
#include <ctime>

int main()
{
    // L'heure change chaque seconde : deux lancements dans la même seconde
    // reçoivent la même amorce et affichent la même grille.
    std::time_t maintenant;
    std::srand(static_cast<unsigned int>(std::time(&maintenant)));

    // Le reste de la division par 50 va de 0 à 49 : 50 n'est jamais tiré.
    std::printf("Produit 50 valeurs entre 0 et 50:\n\n");
    for (int ligne = 0; ligne < 10; ligne++) {
        for (int colonne = 0; colonne < 5; colonne++) {
            std::printf("%2d \t", std::rand() % 50);
        }
        std::printf("\n");
    }
    return 0;
}
