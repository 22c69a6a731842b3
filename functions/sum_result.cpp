// sum_result : une fonction qui rend une somme sur 16 bits.
// Montre qu'un résultat trop grand pour son type « fait le tour » :
// 16384 + 16384 donne -32768 sur 16 bits signés.

#include <cstdint>
#include <cstdio>

// Rend a + b réduit à 16 bits signés.
std::int16_t LaMatheuse(int a, int b)
{
    std::printf("\n // LaMatheuse vous parle.\n");
    // Le type de retour ne garde que les 16 bits de poids faible de la somme.
    // Au-dessus de 32767, le bit de signe est mis : le nombre signé vaut alors
    // 65536 de moins (la norme le garantit depuis C++20).
    return static_cast<std::int16_t>(a + b);
}

int main()
{
    int resultat = LaMatheuse(16384, 16384);
    std::printf("// LaMatheuse a transmis %d \n", resultat);
    std::printf("// main() va renvoyer 0.\n");
    return 0;
}
