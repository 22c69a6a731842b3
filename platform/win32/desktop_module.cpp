// The entry points of the desktop module (libwin32_desktop.so) that console
// programs load on demand (desktop_loader.cpp): the GTK backend and the
// script's, with a copy of the layer of their own.
#include "backend.h"

extern "C" __attribute__((visibility("default"))) win32::Backend* win32_MakeDesktopBackend()
{
    return win32::MakeGtkBackendIfDisplay().release();
}

extern "C" __attribute__((visibility("default"))) win32::Backend* win32_MakeScriptBackend(const char* path)
{
    return win32::MakeScriptBackend(path).release();
}
