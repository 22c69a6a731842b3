// The identifiers dialog_colours.cpp and dialog_colours.rc share.
#define IDD_COLOURS 520
#define IDC_LIST 521
#define IDC_SIMPLE 522
#define IDC_DROPDOWN 523
