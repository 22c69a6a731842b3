// Les numéros des ressources de NOM : NOM.cpp et NOM.rc incluent tous deux
// ce fichier, pour parler des mêmes choses avec les mêmes numéros.
#define IDS_TITRE 1
#define IDI_PRINCIPALE 100
#define IDM_MENU 200
#define IDM_QUITTER 201
#define IDM_APROPOS 202
#define IDA_RACCOURCIS 300
#define IDD_APROPOS 400
