// Icons read from .ico files with gdk-pixbuf: apart from the rest of the
// resources, so that a program that reads none does not load gdk-pixbuf.
#include "layer.h"
#include "trace.h"

#include <cstdio>
#include <vector>
#include <gdk-pixbuf/gdk-pixbuf.h>

namespace {

// The largest icon the layer makes, four times the largest image an .ico
// file holds: a larger one fails, as Windows fails for want of memory.
const int kLargestIcon = 1024;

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

// A new reference to the image at cx by cy pixels (0 for its own width or
// height).
GdkPixbuf* AtSize(GdkPixbuf* image, int cx, int cy)
{
    int width = cx > 0 ? cx : gdk_pixbuf_get_width(image), height = cy > 0 ? cy : gdk_pixbuf_get_height(image);
    if (width == gdk_pixbuf_get_width(image) && height == gdk_pixbuf_get_height(image)) {
        return static_cast<GdkPixbuf*>(g_object_ref(image));
    }
    return gdk_pixbuf_scale_simple(image, width, height, GDK_INTERP_BILINEAR);
}

// IMAGE_ICON from an .ico file at the asked size; null when the file is
// missing, is no icon file or cannot be decoded.
HICON IconFromFile(LPCSTR path, int cx, int cy)
{
    if (IS_INTRESOURCE(path) || !IsIconFile(path)) return nullptr;
    GdkPixbuf* image = gdk_pixbuf_new_from_file_at_size(path, cx > 0 ? cx : -1, cy > 0 ? cy : -1, nullptr);
    return image != nullptr ? win32::NewIcon(image) : nullptr;
}

// IMAGE_ICON from the program's ICON resource at the asked size, a new
// handle at each call; null for another module's or a missing one.
HICON IconFromResource(HINSTANCE instance, LPCSTR name, int cx, int cy)
{
    if (instance != win32::ProgramInstance()) return nullptr;
    return win32::LoadIconResource(win32::IdOf(name), cx, cy);
}

}  // namespace

namespace win32 {

HICON LoadIconResource(const ResourceId& name, int cx, int cy)
{
    const WORD kIconType = 3, kGroupIconType = 14;
    // The group (GRPICONDIR): reserved 0, type 1, count, then per image the
    // 12 bytes of an .ico file's entry and the ordinal of its ICON resource.
    // The .ico file: the same head, each entry with its image's offset.
    std::span<const unsigned char> group = FindResourceData(kGroupIconType, name);
    if (group.size() < 6 || group[2] != 1 || group[3] != 0) return nullptr;
    size_t count = group[4] | (group[5] << 8);
    if (group.size() < 6 + 14 * count) return nullptr;
    std::vector<unsigned char> file(group.begin(), group.begin() + 6), images;
    size_t offset = 6 + 16 * count;
    for (size_t i = 0; i < count; i++) {
        const unsigned char* entry = group.data() + 6 + 14 * i;
        std::span<const unsigned char> image = FindResourceData(kIconType, {static_cast<WORD>(entry[12] | (entry[13] << 8)), {}});
        if (image.empty()) return nullptr;
        file.insert(file.end(), entry, entry + 8);
        DWORD place = static_cast<DWORD>(offset + images.size()), size = static_cast<DWORD>(image.size());
        for (DWORD value : {size, place}) {
            for (int shift = 0; shift < 32; shift += 8) file.push_back(static_cast<unsigned char>(value >> shift));
        }
        images.insert(images.end(), image.begin(), image.end());
    }
    file.insert(file.end(), images.begin(), images.end());
    GdkPixbufLoader* loader = gdk_pixbuf_loader_new_with_type("ico", nullptr);
    if (loader == nullptr) return nullptr;
    bool read = gdk_pixbuf_loader_write(loader, file.data(), file.size(), nullptr);
    bool closed = gdk_pixbuf_loader_close(loader, nullptr);
    GdkPixbuf* picture = read && closed ? gdk_pixbuf_loader_get_pixbuf(loader) : nullptr;
    if (picture != nullptr) picture = AtSize(picture, cx, cy);
    g_object_unref(loader);
    return picture != nullptr ? NewIcon(picture) : nullptr;
}

}  // namespace win32

using namespace win32;

// LoadImageA: IMAGE_ICON at cx by cy pixels (0 for the image's own size):
// with LR_LOADFROMFILE, the .ico file `name`; else the ICON resource `name`
// (a name, "#N" or MAKEINTRESOURCEA) of hInst, the program (no system icons
// for NULL); a new handle at each call (no LR_SHARED); NULL for what cannot
// be read and sizes past 1024 pixels. IMAGE_BITMAP: a .bmp file or a BITMAP
// resource (bitmap_file.cpp). IMAGE_CURSOR: a .cur file or a CURSOR
// resource (cursor_file.cpp), a new handle each time.
HANDLE WINAPI LoadImageA(HINSTANCE hInst, LPCSTR name, UINT type, int cx, int cy, UINT fuLoad)
{
    Trace trace("LoadImageA");
    trace.handle("hInst", hInst).text("name", name).number("type", type).number("cx", cx).number("cy", cy).number("fuLoad", fuLoad);
    if (type == IMAGE_BITMAP) return trace.returns<HANDLE>(LoadBitmapImage(trace, hInst, name, cx, cy, fuLoad));
    if (type == IMAGE_CURSOR) return trace.returns(static_cast<HANDLE>(LoadCursorImage(hInst, name, cx, cy, fuLoad)));
    HANDLE image = nullptr;
    if (type == IMAGE_ICON && cx <= kLargestIcon && cy <= kLargestIcon) {
        image = (fuLoad & LR_LOADFROMFILE) != 0 ? IconFromFile(name, cx, cy) : IconFromResource(hInst, name, cx, cy);
    }
    return trace.returns(image);
}
