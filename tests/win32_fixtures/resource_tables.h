// The identifiers resource_tables.cpp and resource_tables.rc share.
#define IDA_MAIN 300
#define IDI_MAIN 200
#define IDM_NEW 101
#define IDM_REFRESH 102
#define IDM_DELETE 103
#define IDM_EXIT 104
#define IDM_LETTER 105
#define IDM_QUIT 106
#define IDM_OTHER 107
#define IDM_CUT 108
#define IDA_CUT 310
#define IDA_HALF 311
