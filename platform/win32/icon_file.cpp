// Icons read from .ico files with gdk-pixbuf: apart from the rest of the
// resources, so that a program that reads none does not load gdk-pixbuf.
#include "layer.h"
#include "trace.h"

#include <cstdio>
#include <gdk-pixbuf/gdk-pixbuf.h>

namespace {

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

using namespace win32;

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
    return trace.returns(icon);
}
