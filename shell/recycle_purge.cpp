// recycle_purge : vide les corbeilles de tous les lecteurs en un seul appel.
// Montre un appel au shell de Windows : SHEmptyRecycleBinA.

#include <windows.h>
#include <shellapi.h>

int main()
{
    // Aucune fenêtre propriétaire, toutes les corbeilles (pas de lecteur
    // précisé), aucun drapeau : le shell garde sa question de confirmation,
    // sa fenêtre de progression et son son.
    SHEmptyRecycleBinA(NULL, NULL, 0);
    // Le résultat n'est pas examiné : corbeilles déjà vides, refus ou échec,
    // le programme se termine de la même façon.
    return 0;
}
