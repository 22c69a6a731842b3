// Icons and cursors: the stock ones, and icons read from .ico files with
// gdk-pixbuf. Executables carry no resources here, so names other than the
// stock identifiers give NULL.
#include "backend.h"
#include "trace.h"

#include <cstdio>
#include <gdk-pixbuf/gdk-pixbuf.h>
#include <map>

namespace win32 {

namespace {

std::map<HICON, GdkPixbuf*> icons;  // null image for the stock icons and cursors
HICON stockIcon = nullptr, stockCursor = nullptr;  // made at their first load

HICON NewIcon(GdkPixbuf* image)
{
    HICON handle = reinterpret_cast<HICON>(NewHandle());
    icons[handle] = image;
    return handle;
}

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
    trace.resultHandle(handle);
    return handle;
}

// An icon file starts with a reserved zero word and the type 1.
bool IsIconFile(const char* path)
{
    std::FILE* file = std::fopen(path, "rb");
    if (file == nullptr) return false;
    unsigned char head[4] = {1, 1, 1, 1};
    size_t got = std::fread(head, 1, sizeof head, file);
    std::fclose(file);
    return got == sizeof head && head[0] == 0 && head[1] == 0 && head[2] == 1 && head[3] == 0;
}

}  // namespace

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

// LoadImageA: only IMAGE_ICON with LR_LOADFROMFILE: reads the .ico file at
// the asked size (0 for its own size); NULL when the file is missing, is no
// icon file or cannot be decoded. No bitmaps, cursors or resources.
HANDLE WINAPI LoadImageA(HINSTANCE hInst, LPCSTR name, UINT type, int cx, int cy, UINT fuLoad)
{
    Trace trace("LoadImageA");
    trace.handle("hInst", hInst).text("name", name).number("type", type).number("cx", cx).number("cy", cy).number("fuLoad", fuLoad);
    HICON icon = nullptr;
    if (type == IMAGE_ICON && (fuLoad & LR_LOADFROMFILE) != 0 && !IS_INTRESOURCE(name) && IsIconFile(name)) {
        GdkPixbuf* image = gdk_pixbuf_new_from_file_at_size(name, cx > 0 ? cx : -1, cy > 0 ? cy : -1, nullptr);
        if (image != nullptr) icon = NewIcon(image);
    }
    trace.resultHandle(icon);
    return icon;
}
