// Icons and cursors: the stock ones, the program's ICON resources, and the
// table of icon handles (icons read from .ico files or from resources come
// from icon_file.cpp).
#include "layer.h"
#include "trace.h"

#include <cctype>
#include <map>

namespace win32 {

namespace {

std::map<HICON, GdkPixbuf*> icons;  // null image for the stock icons and cursors
HICON stockIcon = nullptr, stockCursor = nullptr;  // made at their first load
std::map<std::pair<WORD, std::string>, HICON> resourceIcons;  // by ordinal or upper-case name, made at their first load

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
// handle at every call; for the program's instance, its ICON resource
// lpIconName (a name or MAKEINTRESOURCEA), also the same handle at every
// call; NULL for any other icon.
HICON WINAPI LoadIconA(HINSTANCE hInstance, LPCSTR lpIconName)
{
    if (hInstance == nullptr || hInstance != ProgramInstance() || lpIconName == nullptr) {
        return LoadStock("LoadIconA", "lpIconName", stockIcon, hInstance, lpIconName, IDI_APPLICATION);
    }
    Trace trace("LoadIconA");
    trace.handle("hInstance", hInstance).text("lpIconName", lpIconName);
    ResourceId id = IdOf(lpIconName);
    std::string key = id.name;
    for (char& c : key) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    HICON& loaded = resourceIcons[{id.ordinal, key}];
    if (loaded == nullptr) loaded = LoadIconResource(id, 0, 0);
    return trace.returns(loaded);
}

// LoadCursorA: the stock arrow for (NULL, IDC_ARROW), the same handle at every
// call; NULL for any other cursor. The backend always shows its own arrow.
HCURSOR WINAPI LoadCursorA(HINSTANCE hInstance, LPCSTR lpCursorName)
{
    return LoadStock("LoadCursorA", "lpCursorName", stockCursor, hInstance, lpCursorName, IDC_ARROW);
}
