/* toggle_loop's work in plain C: the same twenty million calls of a
   two-state function that stores a letter in a global character. */
#include <stdio.h>

/* volatile, as in the example: every one of the stores is made. */
volatile char monchar = 'd';

int sub(int state)
{
    if (state == 7) {
        monchar = 'A';
        return 8;
    }
    monchar = 'B';
    return 7;
}

int main(void)
{
    int state = 7;
    printf("##### MOVRALDIS ####\n");
    for (int i = 0; i <= 19999999; i++) {
        state = sub(state);
    }
    return 0;
}
