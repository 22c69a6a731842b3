// date_banner : la date et l'heure locales, en français, entre deux lignes d'étoiles.
// Montre time et localtime, et deux tableaux de textes indexés par les
// champs de la date.

#include <cstdio>
#include <ctime>

int main()
{
    // tm_wday compte les jours depuis dimanche (0), tm_mon les mois depuis janvier (0).
    const char* jours[7] = {"dim", "lun", "mar", "mer", "jeu", "ven", "sam"};
    const char* mois[12] = {"jan", "fev", "mar", "avr", "mai", "jun",
                            "jul", "aou", "sep", "oct", "nov", "dec"};

    // time rend -1 et localtime le pointeur nul quand ils échouent : il n'y a
    // alors pas de date à afficher.
    std::time_t maintenant = std::time(NULL);
    std::tm* date = NULL;
    if (maintenant != static_cast<std::time_t>(-1)) {
        date = std::localtime(&maintenant);
    }
    if (date == NULL) {
        std::fputs("Impossible de lire la date et l'heure de l'horloge\n", stderr);
        return 1;
    }

    std::printf("\n* ** *** **** ***** ****** *******");
    std::printf("\nNous sommes le %d %s %d, un %s\n", date->tm_mday, mois[date->tm_mon],
                date->tm_year + 1900, jours[date->tm_wday]);
    // %02d complète par un zéro à gauche : 7 s'affiche 07.
    std::printf("Il est %02d:%02d:%02d\n", date->tm_hour, date->tm_min, date->tm_sec);
    std::printf("* ** *** **** ***** ****** *******\n");
    return 0;
}
