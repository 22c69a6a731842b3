// Icons and cursors: the stock ones, the program's ICON resources, and the
// table of icon handles (icons read from .ico files or from resources come
// from icon_file.cpp); the standard cursors, each shown as the desktop's
// cursor of that name, the cursor shown (SetCursor, GetCursor) and its
// display counter (ShowCursor), where the pointer is (GetCursorPos).
#include "layer.h"
#include "trace.h"

#include <cctype>
#include <map>

namespace win32 {

namespace {

std::map<HICON, GdkPixbuf*> icons;  // null image for the stock icons and cursors
HICON stockIcon = nullptr;  // made at its first load
std::map<std::pair<WORD, std::string>, HICON> resourceIcons;  // by ordinal or upper-case name, made at their first load

// LoadIconA: the one stock icon it knows, traced.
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

// The standard cursors (IDC_), by their resource number, and the name of
// the desktop's cursor that shows each (CSS cursor names, as GDK knows them).
struct StandardCursor {
    WORD id;
    const char* shown;
};

const StandardCursor kStandardCursors[] = {
    {32512, "default"},    {32513, "text"},      {32514, "wait"},        {32515, "crosshair"},
    {32516, "n-resize"},   {32642, "nwse-resize"}, {32643, "nesw-resize"}, {32644, "ew-resize"},
    {32645, "ns-resize"},  {32646, "move"},      {32648, "not-allowed"}, {32649, "pointer"},
    {32650, "progress"},   {32651, "help"},
};

std::map<WORD, HCURSOR> standardCursors;  // made at their first load
std::map<HCURSOR, CursorView> cursors;  // every cursor handle, with how the backends show it
std::map<std::pair<WORD, std::string>, HCURSOR> resourceCursors;  // LoadCursorA's, as resourceIcons
HCURSOR shownCursor = nullptr;
int displayCount = 0;  // the cursor shows while it is 0 or more

void ShowCurrentCursor()
{
    bool visible = displayCount >= 0 && shownCursor != nullptr;
    TheBackend().showCursor(visible ? &cursors[shownCursor] : nullptr);
}

}  // namespace

HCURSOR StandardCursorOf(LPCSTR name)
{
    if (!IS_INTRESOURCE(name)) return nullptr;
    auto id = static_cast<WORD>(reinterpret_cast<std::uintptr_t>(name));
    for (const StandardCursor& standard : kStandardCursors) {
        if (standard.id != id) continue;
        HCURSOR& handle = standardCursors[id];
        if (handle == nullptr) {
            handle = reinterpret_cast<HCURSOR>(NewHandle());
            cursors[handle] = {standard.shown, nullptr, {0, 0}};
        }
        return handle;
    }
    return nullptr;
}

bool IsCursor(HCURSOR handle)
{
    return cursors.count(handle) != 0;
}

HCURSOR NewCursor(GdkPixbuf* image, POINT hotspot)
{
    HCURSOR handle = reinterpret_cast<HCURSOR>(NewHandle());
    cursors[handle] = {nullptr, image, hotspot};
    return handle;
}

HCURSOR ShowCursorImage(HCURSOR cursor)
{
    HCURSOR previous = shownCursor;
    shownCursor = cursor;
    if (previous != cursor) ShowCurrentCursor();
    return previous;
}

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

// LoadCursorA: a standard cursor for (NULL, IDC_...); for the program's
// instance, its CURSOR resource lpCursorName (a name or MAKEINTRESOURCEA);
// the same handle at every call. NULL for any other cursor, or a resource
// that cannot be decoded.
HCURSOR WINAPI LoadCursorA(HINSTANCE hInstance, LPCSTR lpCursorName)
{
    Trace trace("LoadCursorA");
    trace.handle("hInstance", hInstance).text("lpCursorName", lpCursorName);
    if (hInstance == nullptr) return trace.returns(StandardCursorOf(lpCursorName));
    if (hInstance != ProgramInstance() || lpCursorName == nullptr) return trace.returns(static_cast<HCURSOR>(nullptr));
    ResourceId id = IdOf(lpCursorName);
    std::string key = id.name;
    for (char& c : key) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    HCURSOR& loaded = resourceCursors[{id.ordinal, key}];
    if (loaded == nullptr) loaded = LoadCursorResource(id);
    return trace.returns(loaded);
}

// SetCursor: the cursor shown from now on (NULL: none); returns the one
// shown before. A handle that is not a cursor's changes nothing (NULL).
HCURSOR WINAPI SetCursor(HCURSOR hCursor)
{
    Trace trace("SetCursor");
    trace.handle("hCursor", hCursor);
    if (hCursor != nullptr && !IsCursor(hCursor)) return trace.returns(static_cast<HCURSOR>(nullptr));
    return trace.returns(ShowCursorImage(hCursor));
}

// GetCursor: the cursor shown, or NULL.
HCURSOR WINAPI GetCursor(void)
{
    Trace trace("GetCursor");
    return trace.returns(shownCursor);
}

// ShowCursor: the display counter one up (TRUE) or down; the cursor shows
// while it is 0 or more (it starts at 0: a mouse is there). Returns the new count.
int WINAPI ShowCursor(BOOL bShow)
{
    Trace trace("ShowCursor");
    trace.number("bShow", bShow);
    bool before = displayCount >= 0;
    displayCount += bShow ? 1 : -1;
    if (before != (displayCount >= 0)) ShowCurrentCursor();
    return trace.returns(displayCount);
}

// GetCursorPos: where the pointer is on the screen, as the last mouse
// message found it. FALSE without a point to fill.
BOOL WINAPI GetCursorPos(LPPOINT lpPoint)
{
    Trace trace("GetCursorPos");
    trace.pointer("lpPoint", lpPoint);
    if (lpPoint == nullptr) return trace.returns(FALSE);
    *lpPoint = PointerPosition();
    return trace.returns(TRUE);
}
