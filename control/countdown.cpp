// countdown : un compte à rebours de 400 à 1 qui appelle une fonction à chaque tour.
// Montre une boucle while, l'appel d'une fonction et l'adresse du premier
// argument de la ligne de commande.

#include <cstdint>
#include <cstdio>

// Affiche sa ligne de lancement et rend la main aussitôt : aucune attente.
void perdtemps()
{
    std::int64_t valeur = -4;
    // On garde les 32 bits de poids faible, lus comme un entier non signé :
    // 4294967292. unsigned long fait 64 bits sous Linux et 32 sous Windows,
    // mais il peut porter ces 32 bits sur les deux, et %lu lui correspond.
    std::printf("\nLancement avec %lu !***\n",
                static_cast<unsigned long>(static_cast<std::uint32_t>(valeur)));
}

int main(int argc, char* argv[])
{
    // argv[1] est l'adresse du texte du premier argument, pas le texte :
    // lancé avec 25, le programme n'affiche pas 25. Sans argument, argv[1]
    // est le pointeur nul qui termine la liste, et la valeur vaut 0.
    // Une liste vide (argc == 0) n'a pas de case argv[1] : on ne la lit pas.
    int lancement = 0;
    if (argc > 0) {
        // L'adresse, réduite à 32 bits, s'affiche de la même façon sous Linux et sous Windows.
        lancement = static_cast<int>(
            static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(argv[1])));
    }
    std::printf("Lancement avec %d !***\n", lancement);

    int compteur = 400;
    while (compteur != 0) {
        std::printf("%d\t", compteur);
        compteur--;
        perdtemps();
    }
    std::printf("\n%d\n", compteur);
    return 0;
}
