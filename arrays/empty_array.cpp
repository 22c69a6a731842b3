// empty_array : un tableau déclaré sans valeurs, puis rempli dans une boucle.
// Montre l'adresse de chaque case, le nom du tableau employé comme adresse
// et sizeof.

#include <cstdint>
#include <cstdio>

// L'adresse, réduite à 32 bits, s'affiche de la même façon sous Linux et
// sous Windows.
std::int32_t Adresse32(const void* adresse)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(adresse)));
}

int main()
{
    // Sans valeur de départ, une case locale contiendrait n'importe quoi :
    // {} la remplit de zéros.
    std::int32_t monEmpty_array[5] = {};

    for (int k = 0; k < 5; k++) {
        std::printf("&monEmpty_array[%d] %d\t", k, Adresse32(&monEmpty_array[k]));
        std::printf(" monEmpty_array[%d] %d\n", k, monEmpty_array[k]);
    }

    std::printf("\nRemplissage du tableau monEmpty_array");
    for (int k = 0; k < 5; k++) {
        monEmpty_array[k] = k * 2;
        std::printf("\n&monEmpty_array[%d] %d\t", k, Adresse32(&monEmpty_array[k]));
        std::printf(" monEmpty_array[%d] %d", k, monEmpty_array[k]);
    }

    // Le nom seul du tableau vaut l'adresse de sa première case, pas son contenu.
    std::printf("\nmonEmpty_array alors que rempli = %d\n", Adresse32(monEmpty_array));
    std::printf("Ce tableau occupe %d octets \n", static_cast<int>(sizeof monEmpty_array));
    return 0;
}
