// The identifiers dialog_fonts.cpp and dialog_fonts.rc share.
#define IDD_SHELL 500
#define IDD_TIMES 501
#define IDD_BOLD_ITALIC 502
#define IDD_NO_FONT 503
#define IDC_LABEL 510
