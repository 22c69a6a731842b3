// The identifiers broken_templates.cpp and broken_templates.rc share.
#define IDD_CUT_HEADER 400
#define IDD_NO_ITEMS 401
#define IDD_CUT_CLASS 402
#define IDD_CUT_EXTENDED 403
#define IDD_SOUND 404
