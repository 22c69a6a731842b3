// The identifiers about_dialog.cpp and about_dialog.rc share.
#define IDM_MAIN 100
#define IDM_ABOUT 101
#define IDM_QUIT 102
#define IDS_TITLE 1
#define IDI_MAIN 200
#define IDD_ABOUT 300
#define IDC_LABEL 301
#define IDC_NAME 302
#define IDC_MORE 303
#define IDC_ONE 304
#define IDC_TWO 305
