// Icons and cursors: the stock ones, and the table of icon handles (icons
// read from .ico files come from icon_file.cpp). Executables carry no
// resources here, so names other than the stock identifiers give NULL.
#include "layer.h"
#include "trace.h"

#include <map>

namespace win32 {

namespace {

std::map<HICON, GdkPixbuf*> icons;  // null image for the stock icons and cursors
HICON stockIcon = nullptr, stockCursor = nullptr;  // made at their first load

// LoadIconA and LoadCursorA: the one stock object they know, traced.
HICON LoadStock(const char* function, const char* nameField, HICON& stock, HINSTANCE instance, LPCSTR name,
                LPCSTR known)
{
    Trace trace(function);
    trace.handle("hInstance", instance).text(nameField, name);
    HICON handle = nullptr;
    if (instance == nullptr && name == known) {
        if (stock == nullptr) stock = NewIcon(nullptr);
        handle = stock;
    }
    return trace.returns(handle);
}

}  // namespace

HICON NewIcon(GdkPixbuf* image)
{
    HICON handle = reinterpret_cast<HICON>(NewHandle());
    icons[handle] = image;
    return handle;
}

GdkPixbuf* FindIconImage(HICON handle)
{
    auto found = icons.find(handle);
    return found == icons.end() ? nullptr : found->second;
}

}  // namespace win32

using namespace win32;

// LoadIconA: the stock application icon for (NULL, IDI_APPLICATION), the same
// handle at every call; NULL for any other icon.
HICON WINAPI LoadIconA(HINSTANCE hInstance, LPCSTR lpIconName)
{
    return LoadStock("LoadIconA", "lpIconName", stockIcon, hInstance, lpIconName, IDI_APPLICATION);
}

// LoadCursorA: the stock arrow for (NULL, IDC_ARROW), the same handle at every
// call; NULL for any other cursor. The backend always shows its own arrow.
HCURSOR WINAPI LoadCursorA(HINSTANCE hInstance, LPCSTR lpCursorName)
{
    return LoadStock("LoadCursorA", "lpCursorName", stockCursor, hInstance, lpCursorName, IDC_ARROW);
}
