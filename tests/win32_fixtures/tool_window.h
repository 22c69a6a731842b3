// The identifiers tool_window.cpp and tool_window.rc share.
#define IDD_TOOLS 100
#define IDD_BROKEN 101
#define IDC_RED 201
#define IDC_GREEN 202
#define IDC_GRID 203
#define IDC_CLOSE 204
#define IDD_PLAIN 102
#define IDC_CENTRE 205
#define IDC_RIGHT 206
#define IDC_BOX 207
#define IDC_GROUP 208
// The two templates need equal sizes but different positions, or comparing their window rectangles
// proves nothing about DS_CENTER.
#define IDD_CENTRED_A 103
#define IDD_CENTRED_B 104
