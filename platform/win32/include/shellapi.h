// The part of the Windows shell API that the shell example uses, with the
// real names, values and signature, so that a program that builds against
// this header builds unchanged against the Windows SDK. Implemented by
// platform/win32/shell/shell.cpp.
#pragma once

#include <windows.h>

#ifdef __cplusplus
extern "C" {
#endif

// SHEmptyRecycleBinA flags.
#define SHERB_NOCONFIRMATION 0x00000001
#define SHERB_NOPROGRESSUI 0x00000002
#define SHERB_NOSOUND 0x00000004

HRESULT WINAPI SHEmptyRecycleBinA(HWND hwnd, LPCSTR pszRootPath, DWORD dwFlags);

#ifdef __cplusplus
}
#endif
