// The common dialog boxes a course uses (« Ouvrir », « Enregistrer sous »,
// the colours),
// with the real names, values and signatures; windows.h includes this
// header, as the SDK's does. Implemented by platform/win32/commdlg.cpp.
#pragma once

#include <windows.h>

#ifdef __cplusplus
extern "C" {
#endif

// ------------------------------------------------- Open and Save As (COMDLG32)

typedef UINT_PTR(CALLBACK* LPOFNHOOKPROC)(HWND, UINT, WPARAM, LPARAM);

// Clear the structure before filling it, since an unset member of a local variable holds garbage.
// lStructSize takes sizeof(OPENFILENAMEA); lpstrFile is read as well as written, so it must start
// as a terminated string, and nMaxFile counts the terminating null.
typedef struct tagOFNA {
    DWORD lStructSize;
    HWND hwndOwner;
    HINSTANCE hInstance;
    LPCSTR lpstrFilter;
    LPSTR lpstrCustomFilter;
    DWORD nMaxCustFilter;
    DWORD nFilterIndex;
    LPSTR lpstrFile;
    DWORD nMaxFile;
    LPSTR lpstrFileTitle;
    DWORD nMaxFileTitle;
    LPCSTR lpstrInitialDir;
    LPCSTR lpstrTitle;
    // Takes the OFN_ values below, distinct bits joined with |: OFN_PATHMUSTEXIST |
    // OFN_FILEMUSTEXIST is 0x00001800.
    DWORD Flags;
    WORD nFileOffset;
    WORD nFileExtension;
    LPCSTR lpstrDefExt;
    LPARAM lCustData;
    LPOFNHOOKPROC lpfnHook;
    LPCSTR lpTemplateName;
    void* pvReserved;
    DWORD dwReserved;
    DWORD FlagsEx;
} OPENFILENAMEA, *LPOPENFILENAMEA;

#define OFN_OVERWRITEPROMPT 0x00000002
#define OFN_HIDEREADONLY 0x00000004
#define OFN_NOCHANGEDIR 0x00000008
#define OFN_PATHMUSTEXIST 0x00000800
#define OFN_FILEMUSTEXIST 0x00001000

BOOL WINAPI GetOpenFileNameA(LPOPENFILENAMEA unnamedParam1);
BOOL WINAPI GetSaveFileNameA(LPOPENFILENAMEA unnamedParam1);

// --------------------------------------------------------------- Color (COMDLG32)

typedef UINT_PTR(CALLBACK* LPCCHOOKPROC)(HWND, UINT, WPARAM, LPARAM);

typedef struct tagCHOOSECOLORA {
    DWORD lStructSize;
    HWND hwndOwner;
    HWND hInstance;
    COLORREF rgbResult;
    // Points to an array of 16 colours that belongs to the caller; the dialog box may write the
    // user's custom colours back there, so the array must outlive the call.
    COLORREF* lpCustColors;
    DWORD Flags;
    LPARAM lCustData;
    LPCCHOOKPROC lpfnHook;
    LPCSTR lpTemplateName;
} CHOOSECOLORA, *LPCHOOSECOLORA;

#define CC_RGBINIT 0x00000001
#define CC_FULLOPEN 0x00000002
#define CC_ENABLEHOOK 0x00000010

BOOL WINAPI ChooseColorA(LPCHOOSECOLORA unnamedParam1);

// ---------------------------------------------------------------------- errors

#define CDERR_STRUCTSIZE 0x0001
#define CDERR_INITIALIZATION 0x0002
#define CDERR_NOHOOK 0x000B
#define CDERR_DIALOGFAILURE 0xFFFF
#define FNERR_INVALIDFILENAME 0x3002
#define FNERR_BUFFERTOOSMALL 0x3003

// A FALSE from the dialog functions above means either that the user cancelled or that the call
// failed. This tells them apart: 0 for a cancel, else one of the codes above.
DWORD WINAPI CommDlgExtendedError(void);

#ifdef __cplusplus
}
#endif
