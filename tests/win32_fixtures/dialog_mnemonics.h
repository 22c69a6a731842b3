// The identifiers dialog_mnemonics.cpp and dialog_mnemonics.rc share.
#define IDD_FORM 100
#define IDC_LABEL 101
#define IDC_NAME 102
#define IDC_SMALL 103
#define IDC_BIG 104
