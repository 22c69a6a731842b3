// Keyboard accelerators: tables of keys that stand for commands, made by
// CreateAcceleratorTableA, and TranslateAcceleratorA, which the program's
// loop calls before TranslateMessage: a key pressed as an entry says (or,
// for an entry without FVIRTKEY, the character it typed) becomes the
// WM_COMMAND of the entry's command, sent at once; a command of the
// window's menu first gets WM_INITMENU and WM_INITMENUPOPUP, as if the user
// opened the menu, and nothing more when its item is grayed or disabled.
// LoadAcceleratorsA makes a table of the program's ACCELERATORS resource.
#include "layer.h"
#include "trace.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <string>
#include <vector>

namespace win32 {

namespace {

std::map<HACCEL, std::vector<ACCEL>> tables;
std::map<std::pair<WORD, std::string>, HACCEL> loadedTables;  // by ordinal or upper-case name

const WORD kAcceleratorType = 9;
const WORD kLastEntry = 0x80;

const BYTE kModifiers = FSHIFT | FCONTROL | FALT;

BYTE ModifiersHeld()
{
    return (KeyHeld(VK_SHIFT) ? FSHIFT : 0) | (KeyHeld(VK_CONTROL) ? FCONTROL : 0) | (KeyHeld(VK_MENU) ? FALT : 0);
}

// Whether the message is the entry's key: a virtual key pressed with
// exactly the entry's modifiers, or the entry's character typed (with Alt
// as the entry says).
bool Matches(const ACCEL& entry, const MSG& msg)
{
    BYTE held = ModifiersHeld();
    if (entry.fVirt & FVIRTKEY) {
        bool pressed = msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN;
        return pressed && msg.wParam == entry.key && (entry.fVirt & kModifiers) == held;
    }
    return msg.message == WM_CHAR && msg.wParam == entry.key && (entry.fVirt & FALT) == (held & FALT);
}

// The command of the entry, given to the window; a command of its menu only
// when its item, once the menu has been initialised, is neither grayed nor
// disabled.
void Command(HWND hwnd, WORD command)
{
    const Window* window = FindWindow(hwnd);
    HMENU menu = window != nullptr ? window->menu : nullptr;
    UINT position = 0;
    HMENU dropDown = menu != nullptr ? DropDownHolding(menu, command, position) : nullptr;
    if (dropDown != nullptr) {
        Deliver(hwnd, WM_INITMENU, reinterpret_cast<WPARAM>(menu), 0);
        Deliver(hwnd, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(dropDown), MAKELPARAM(position, FALSE));
        const MenuItem* item = FindMenuItem(menu, command);
        if (item == nullptr || (item->flags & (MF_GRAYED | MF_DISABLED)) != 0) return;
    }
    Deliver(hwnd, WM_COMMAND, MAKEWPARAM(command, 1), 0);
}

// The entries of an ACCELERATORS resource (ACCELTABLEENTRY: flags, key,
// command, a padding word, the last entry flagged 0x80), up to the flagged
// one or to the end of the data, an entry cut short left out.
std::vector<ACCEL> ReadAcceleratorResource(std::span<const unsigned char> data)
{
    std::vector<ACCEL> entries;
    for (size_t at = 0; at + 8 <= data.size(); at += 8) {
        auto word = [&](size_t offset) { return static_cast<WORD>(data[at + offset] | (data[at + offset + 1] << 8)); };
        WORD flags = word(0);
        entries.push_back({static_cast<BYTE>(flags & ~kLastEntry), word(2), word(4)});
        if (flags & kLastEntry) break;
    }
    return entries;
}

}  // namespace

}  // namespace win32

using namespace win32;

// CreateAcceleratorTableA: a table of a copy of the cAccel entries; NULL
// for none or no entries.
HACCEL WINAPI CreateAcceleratorTableA(LPACCEL paccel, int cAccel)
{
    Trace trace("CreateAcceleratorTableA");
    trace.pointer("paccel", paccel).number("cAccel", cAccel);
    if (paccel == nullptr || cAccel <= 0) return trace.returns(static_cast<HACCEL>(nullptr));
    HACCEL table = reinterpret_cast<HACCEL>(NewHandle());
    tables[table].assign(paccel, paccel + cAccel);
    return trace.returns(table);
}

// CopyAcceleratorTableA: with lpAccelDst NULL, the number of entries of the
// table; else copies the first cAccelEntries of them and returns how many it
// copied. 0 for a table that is not one.
int WINAPI CopyAcceleratorTableA(HACCEL hAccelSrc, LPACCEL lpAccelDst, int cAccelEntries)
{
    Trace trace("CopyAcceleratorTableA");
    trace.handle("hAccelSrc", hAccelSrc).pointer("lpAccelDst", lpAccelDst).number("cAccelEntries", cAccelEntries);
    auto found = tables.find(hAccelSrc);
    if (found == tables.end()) return trace.returns(0);
    const std::vector<ACCEL>& entries = found->second;
    int count = static_cast<int>(entries.size());
    if (lpAccelDst == nullptr) return trace.returns(count);
    int copied = std::clamp(cAccelEntries, 0, count);
    std::copy(entries.begin(), entries.begin() + copied, lpAccelDst);
    return trace.returns(copied);
}

// LoadAcceleratorsA: a table of the program's ACCELERATORS resource
// lpTableName (a name or MAKEINTRESOURCEA), made at its first load, the same
// handle at the next ones; NULL when there is none or it holds no whole entry.
// hInstance is the program's (or NULL, for it too).
HACCEL WINAPI LoadAcceleratorsA(HINSTANCE hInstance, LPCSTR lpTableName)
{
    Trace trace("LoadAcceleratorsA");
    trace.handle("hInstance", hInstance).text("lpTableName", lpTableName);
    if (hInstance != nullptr && hInstance != ProgramInstance()) return trace.returns(static_cast<HACCEL>(nullptr));
    ResourceId id = IdOf(lpTableName);
    std::string key = id.name;
    for (char& c : key) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    HACCEL& loaded = loadedTables[{id.ordinal, key}];
    if (tables.find(loaded) == tables.end()) {
        std::vector<ACCEL> entries = ReadAcceleratorResource(FindResourceData(kAcceleratorType, id));
        loaded = entries.empty() ? nullptr : reinterpret_cast<HACCEL>(NewHandle());
        if (loaded != nullptr) tables[loaded] = std::move(entries);
    }
    return trace.returns(loaded);
}

// DestroyAcceleratorTable: frees the table; FALSE for one that is not one.
BOOL WINAPI DestroyAcceleratorTable(HACCEL hAccel)
{
    Trace trace("DestroyAcceleratorTable");
    trace.handle("hAccel", hAccel);
    BOOL destroyed = tables.erase(hAccel) != 0;
    return trace.returns(destroyed);
}

// TranslateAcceleratorA: for a key message of the table's first matching
// entry, sends hWnd the entry's WM_COMMAND (HIWORD(wParam) 1) at once and
// returns nonzero: the program dispatches no more of it. A grayed or
// disabled item's command is taken without WM_COMMAND. The window's own
// menu only: no window menu, no inverted menu title.
int WINAPI TranslateAcceleratorA(HWND hWnd, HACCEL hAccTable, LPMSG lpMsg)
{
    Trace trace("TranslateAcceleratorA");
    trace.handle("hWnd", hWnd).handle("hAccTable", hAccTable).message("lpMsg", lpMsg);
    auto found = tables.find(hAccTable);
    if (found == tables.end() || lpMsg == nullptr || FindWindow(hWnd) == nullptr) return trace.returns(0);
    for (const ACCEL& entry : found->second) {
        if (!Matches(entry, *lpMsg)) continue;
        Command(hWnd, entry.cmd);
        return trace.returns(1);
    }
    return trace.returns(0);
}
