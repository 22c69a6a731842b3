// The message crackers' point macros: the signed coordinates of a mouse
// message's lParam, negative ones too (outside the client area, captured).
#pragma once

#include <windows.h>

#define GET_X_LPARAM(lp) ((int)(short)LOWORD(lp))
#define GET_Y_LPARAM(lp) ((int)(short)HIWORD(lp))
