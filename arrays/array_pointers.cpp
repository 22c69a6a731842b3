// array_pointers : le nom d'un tableau est l'adresse de sa première case.
// Montre la lecture des cases par pointeur : un octet à la fois, puis une
// case entière à la fois.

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
    std::int32_t tablox[5] = {10, 21, 32, 43, 54};

    std::printf("\nValeur du nom tableau : %d\n", Adresse32(tablox));
    std::printf("\nAdresse de tablox[0]  : %d\n", Adresse32(&tablox[0]));

    // pOctet avance d'un octet par pas : la case 1 commence 4 pas plus loin.
    // Le premier octet d'une case est celui des unités (petit-boutiste) ;
    // les valeurs, toutes sous 128, y tiennent entières.
    const signed char* pOctet = reinterpret_cast<const signed char*>(tablox);
    std::printf("\nElement suivant du tableau par pointeur : %d", static_cast<int>(*(pOctet + 4)));
    std::printf("\nElement suivant du tableau par pointeur : %d\n", static_cast<int>(*(pOctet + 12)));

    // pEntier avance d'une case entière (4 octets) par pas.
    const std::int32_t* pEntier = tablox;
    std::printf("\nElement suivant du tableau par pointeur : %d", *(pEntier + 1));
    std::printf("\nElement suivant du tableau par pointeur : %d\n", *(pEntier + 3));
    return 0;
}
