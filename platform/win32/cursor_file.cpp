// Cursors read with gdk-pixbuf: .cur files and the program's CURSOR
// resources (a GROUP_CURSOR directory whose entries name CURSOR resources,
// each its hot spot and then its image as a .cur file holds it), decoded as
// a .cur file of one image made in memory. Data that is not what the
// format says gives null, never a guess.
#include "layer.h"

#include <fstream>
#include <iterator>
#include <vector>
#include <gdk-pixbuf/gdk-pixbuf.h>

namespace win32 {

namespace {

const WORD kCursorType = 1, kGroupCursorType = 12;
// The largest .cur file read: far more than any cursor needs.
const std::streamoff kLargestFile = 16 << 20;
// A .cur file's head, one entry and an image's BITMAPINFOHEADER.
const size_t kHead = 6, kEntry = 16, kInfoHeader = 40;

DWORD Little(const unsigned char* bytes, int count)
{
    DWORD value = 0;
    for (int i = count - 1; i >= 0; i--) value = value << 8 | bytes[i];
    return value;
}

void Append(std::vector<unsigned char>& out, DWORD value, int count)
{
    for (int i = 0; i < count; i++) out.push_back(static_cast<unsigned char>(value >> (8 * i)));
}

// A .cur file of one image: its hot spot and its bytes (a BITMAPINFOHEADER
// and what follows, or a PNG).
std::vector<unsigned char> OneImageFile(POINT hotspot, std::span<const unsigned char> image)
{
    std::vector<unsigned char> file;
    for (DWORD word : {0u, 2u, 1u}) Append(file, word, 2);
    // Width and height from the image's header, the height less the AND mask.
    bool bitmap = Little(image.data(), 4) == kInfoHeader;
    file.push_back(bitmap ? static_cast<unsigned char>(Little(image.data() + 4, 4)) : 0);
    file.push_back(bitmap ? static_cast<unsigned char>(Little(image.data() + 8, 4) / 2) : 0);
    file.push_back(0);
    file.push_back(0);
    Append(file, static_cast<DWORD>(hotspot.x), 2);
    Append(file, static_cast<DWORD>(hotspot.y), 2);
    Append(file, static_cast<DWORD>(image.size()), 4);
    Append(file, static_cast<DWORD>(kHead + kEntry), 4);
    file.insert(file.end(), image.begin(), image.end());
    return file;
}

// The cursor of a .cur file of one image, at cx x cy (0: its own size).
HCURSOR Decode(const std::vector<unsigned char>& file, POINT hotspot, int cx, int cy)
{
    GdkPixbufLoader* loader = gdk_pixbuf_loader_new_with_type("ico", nullptr);
    if (loader == nullptr) return nullptr;
    bool read = gdk_pixbuf_loader_write(loader, file.data(), file.size(), nullptr);
    bool closed = gdk_pixbuf_loader_close(loader, nullptr);
    GdkPixbuf* picture = read && closed ? gdk_pixbuf_loader_get_pixbuf(loader) : nullptr;
    if (picture != nullptr) g_object_ref(picture);
    g_object_unref(loader);
    if (picture == nullptr) return nullptr;
    int width = gdk_pixbuf_get_width(picture), height = gdk_pixbuf_get_height(picture);
    if (cx > 0 && cy > 0 && (cx != width || cy != height)) {
        GdkPixbuf* scaled = gdk_pixbuf_scale_simple(picture, cx, cy, GDK_INTERP_BILINEAR);
        g_object_unref(picture);
        if (scaled == nullptr) return nullptr;
        picture = scaled;
        hotspot = {hotspot.x * cx / width, hotspot.y * cy / height};
    }
    return NewCursor(picture, hotspot);
}

// The first image of a .cur file: reserved 0, type 2, a count, then entries
// of 16 bytes (the hot spot at 4, the image's size and offset at 8 and 12).
HCURSOR FromCursorFile(std::span<const unsigned char> file, int cx, int cy)
{
    if (file.size() < kHead + kEntry || Little(file.data(), 2) != 0 || Little(file.data() + 2, 2) != 2 ||
        Little(file.data() + 4, 2) == 0) {
        return nullptr;
    }
    const unsigned char* entry = file.data() + kHead;
    DWORD size = Little(entry + 8, 4), offset = Little(entry + 12, 4);
    if (offset < kHead + kEntry || offset > file.size() || size > file.size() - offset || size < kInfoHeader) return nullptr;
    POINT hotspot = {static_cast<LONG>(Little(entry + 4, 2)), static_cast<LONG>(Little(entry + 6, 2))};
    return Decode(OneImageFile(hotspot, file.subspan(offset, size)), hotspot, cx, cy);
}

// The group's first entry (reserved 0, type 2, a count, then entries of 14
// bytes whose last word is the CURSOR resource's ordinal); the CURSOR
// resource holds the hot spot's two words, then the image.
HCURSOR FromResource(const ResourceId& name, int cx, int cy)
{
    std::span<const unsigned char> group = FindResourceData(kGroupCursorType, name);
    if (group.size() < kHead + 14 || Little(group.data(), 2) != 0 || Little(group.data() + 2, 2) != 2 ||
        Little(group.data() + 4, 2) == 0) {
        return nullptr;
    }
    auto ordinal = static_cast<WORD>(Little(group.data() + kHead + 12, 2));
    std::span<const unsigned char> data = FindResourceData(kCursorType, {ordinal, {}});
    if (data.size() < 4 + kInfoHeader) return nullptr;
    POINT hotspot = {static_cast<LONG>(Little(data.data(), 2)), static_cast<LONG>(Little(data.data() + 2, 2))};
    return Decode(OneImageFile(hotspot, data.subspan(4)), hotspot, cx, cy);
}

std::vector<unsigned char> ReadSmallFile(const char* path)
{
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file || file.tellg() > kLargestFile) return {};
    file.seekg(0);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(file), {});
}

}  // namespace

HCURSOR LoadCursorResource(const ResourceId& name)
{
    return FromResource(name, 0, 0);
}

HCURSOR LoadCursorImage(HINSTANCE instance, LPCSTR name, int cx, int cy, UINT load)
{
    if (name == nullptr) return nullptr;
    if ((load & LR_LOADFROMFILE) != 0) {
        if (IS_INTRESOURCE(name)) return nullptr;
        std::vector<unsigned char> file = ReadSmallFile(name);
        return FromCursorFile(file, cx, cy);
    }
    if (instance == nullptr || instance != ProgramInstance()) return nullptr;
    return FromResource(IdOf(name), cx, cy);
}

}  // namespace win32
