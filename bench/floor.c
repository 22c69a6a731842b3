/* The floor of every console example: the least a program can do. */
#include <stdio.h>

int main(void){puts("x");return 0;}
