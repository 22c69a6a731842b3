// The identifiers resource_script.cpp and resource_script.rc share.
#define IDM_MAIN 100
#define IDM_OPEN 101
#define IDM_MARK 102
#define IDM_GRAY 103
#define IDM_QUIT 104
#define IDM_ABOUT 105
#define IDM_EXTENDED 110
#define IDS_TITLE 1
#define IDS_LONG 2
#define IDS_SECOND_BLOCK 17
#define IDS_MISSING 3
#define IDI_MAIN 200
