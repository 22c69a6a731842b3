// The entry point of the desktop module (libwin32_desktop.so) that console
// programs load on demand (desktop_loader.cpp): the GTK backend, with a copy
// of the layer of its own.
#include "backend.h"

extern "C" __attribute__((visibility("default"))) win32::Backend* win32_MakeDesktopBackend()
{
    return win32::MakeGtkBackendIfDisplay().release();
}
