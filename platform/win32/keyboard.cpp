// The keyboard: the keys the backends report turned into Windows' key
// messages (WM_KEYDOWN or WM_SYSKEYDOWN and their ups, whose lParam has the
// repeat count, scan code, extended key, Alt, previous state and
// transition), the scan codes of the virtual keys, and TranslateMessage,
// which posts WM_CHAR with the Windows-1252 characters a key press typed
// (as the desktop composed them: dead keys and AltGr included), and
// WM_SYSCHAR with those a key typed with Alt. Focus
// messages come from window.cpp.
#include "layer.h"
#include "trace.h"

#include <iterator>
#include <set>

namespace win32 {

namespace {

struct KeyCode {
    UINT key;
    int scan;
    bool extended;
};

// The scan codes of a PC keyboard (set 1) for the keys that are not letters
// or digits; letters and digits are in the tables below.
const KeyCode kScanCodes[] = {
    {VK_ESCAPE, 0x01, false},    {VK_OEM_MINUS, 0x0C, false}, {VK_OEM_PLUS, 0x0D, false},  {VK_BACK, 0x0E, false},
    {VK_TAB, 0x0F, false},       {VK_OEM_4, 0x1A, false},     {VK_OEM_6, 0x1B, false},     {VK_RETURN, 0x1C, false},
    {VK_CONTROL, 0x1D, false},   {VK_LCONTROL, 0x1D, false},  {VK_RCONTROL, 0x1D, true},   {VK_OEM_1, 0x27, false},
    {VK_OEM_7, 0x28, false},     {VK_OEM_3, 0x29, false},     {VK_SHIFT, 0x2A, false},     {VK_LSHIFT, 0x2A, false},
    {VK_OEM_5, 0x2B, false},     {VK_OEM_COMMA, 0x33, false}, {VK_OEM_PERIOD, 0x34, false}, {VK_OEM_2, 0x35, false},
    {VK_RSHIFT, 0x36, false},    {VK_MULTIPLY, 0x37, false},  {VK_MENU, 0x38, false},      {VK_LMENU, 0x38, false},
    {VK_RMENU, 0x38, true},      {VK_SPACE, 0x39, false},     {VK_CAPITAL, 0x3A, false},   {VK_F1, 0x3B, false},
    {VK_F2, 0x3C, false},        {VK_F3, 0x3D, false},        {VK_F4, 0x3E, false},        {VK_F5, 0x3F, false},
    {VK_F6, 0x40, false},        {VK_F7, 0x41, false},        {VK_F8, 0x42, false},        {VK_F9, 0x43, false},
    {VK_F10, 0x44, false},       {VK_NUMLOCK, 0x45, false},   {VK_SCROLL, 0x46, false},    {VK_NUMPAD7, 0x47, false},
    {VK_NUMPAD8, 0x48, false},   {VK_NUMPAD9, 0x49, false},   {VK_SUBTRACT, 0x4A, false},  {VK_NUMPAD4, 0x4B, false},
    {VK_NUMPAD5, 0x4C, false},   {VK_NUMPAD6, 0x4D, false},   {VK_ADD, 0x4E, false},       {VK_NUMPAD1, 0x4F, false},
    {VK_NUMPAD2, 0x50, false},   {VK_NUMPAD3, 0x51, false},   {VK_NUMPAD0, 0x52, false},   {VK_DECIMAL, 0x53, false},
    {VK_OEM_102, 0x56, false},   {VK_F11, 0x57, false},       {VK_F12, 0x58, false},       {VK_DIVIDE, 0x35, true},
    {VK_HOME, 0x47, true},       {VK_UP, 0x48, true},         {VK_PRIOR, 0x49, true},      {VK_LEFT, 0x4B, true},
    {VK_RIGHT, 0x4D, true},      {VK_END, 0x4F, true},        {VK_DOWN, 0x50, true},       {VK_NEXT, 0x51, true},
    {VK_INSERT, 0x52, true},     {VK_DELETE, 0x53, true},     {VK_LWIN, 0x5B, true},       {VK_RWIN, 0x5C, true},
    {VK_APPS, 0x5D, true},       {VK_PAUSE, 0x45, false},     {VK_SNAPSHOT, 0x37, true},
};

// Q W E R T Y ... by letter: the scan code of each letter's key on a US keyboard.
const int kLetterScans[26] = {0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17, 0x24, 0x25, 0x26, 0x32,
                              0x31, 0x18, 0x19, 0x10, 0x13, 0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C};

const KeyCode* Find(UINT key)
{
    for (const KeyCode& code : kScanCodes) {
        if (code.key == key) return &code;
    }
    return nullptr;
}

std::set<UINT> heldAsTaken;  // as the messages taken from the queue tell them

// As the user's keys come: those down, and whether another key went down
// while Alt was held since Alt went down.
std::set<UINT> reportedDown;
bool altCombined = false;

bool IsAlt(UINT key)
{
    return key == VK_MENU || key == VK_LMENU || key == VK_RMENU;
}

bool IsShift(UINT key)
{
    return key == VK_SHIFT || key == VK_LSHIFT || key == VK_RSHIFT;
}

bool IsControl(UINT key)
{
    return key == VK_CONTROL || key == VK_LCONTROL || key == VK_RCONTROL;
}

// The modifiers that the desktop says are up are up, whatever the layer was
// told: their release may have gone elsewhere (the desktop's menus, another
// window).
void ForgetReleased(const Held& held)
{
    for (auto key = reportedDown.begin(); key != reportedDown.end();) {
        bool up = (IsAlt(*key) && !held.alt) || (IsShift(*key) && !held.shift) || (IsControl(*key) && !held.control);
        key = up ? reportedDown.erase(key) : std::next(key);
    }
}

LPARAM KeyParam(UINT key, bool pressed, bool wasDown, bool alt)
{
    const KeyCode* code = Find(key);
    DWORD scan = key >= 'A' && key <= 'Z' ? kLetterScans[key - 'A']
                 : key >= '1' && key <= '9' ? 0x02 + (key - '1')
                 : key == '0'               ? 0x0B
                 : code != nullptr          ? code->scan
                                            : 0;
    DWORD bits = 1 | (scan << 16);
    if (code != nullptr && code->extended) bits |= 1u << 24;
    if (alt) bits |= 1u << 29;
    if (wasDown || !pressed) bits |= 1u << 30;
    if (!pressed) bits |= 1u << 31;
    return static_cast<LPARAM>(bits);
}

// The characters typed with Control held on a US keyboard, besides the
// letters': Return a line feed, Backspace its own, Escape and [ the escape,
// \ and ] theirs, the space bar a space; with Shift too, 2 NUL, 6 and -
// theirs. The other keys type nothing with Control (Tab among them).
struct ControlCharacter {
    UINT key;
    bool shift;
    char typed;
};

const ControlCharacter kControlCharacters[] = {
    {VK_RETURN, false, '\n'},  {VK_BACK, false, '\b'},  {VK_ESCAPE, false, '\x1B'}, {VK_OEM_4, false, '\x1B'},
    {VK_OEM_5, false, '\x1C'}, {VK_OEM_6, false, '\x1D'}, {VK_SPACE, false, ' '},    {'2', true, '\0'},
    {'6', true, '\x1E'},       {VK_OEM_MINUS, true, '\x1F'},
};

// What Control with a key types: a letter its control character, Shift held
// or not; the keys of the table theirs.
std::string TypedWithControl(UINT key, bool shift)
{
    if (key >= 'A' && key <= 'Z') return std::string(1, static_cast<char>(key - 'A' + 1));
    for (const ControlCharacter& c : kControlCharacters) {
        if (c.key == key && c.shift == shift) return std::string(1, c.typed);
    }
    return "";
}

// What a press types as Windows' keyboard layout has it: Control with a
// key the control character above; Return, Escape, Backspace and Tab,
// which the desktop's input methods leave alone, theirs.
std::string Typed(UINT key, const Held& held, const std::string& composed)
{
    if (held.control) return TypedWithControl(key, held.shift);
    if (!composed.empty()) return composed;
    switch (key) {
    case VK_RETURN: return "\r";
    case VK_ESCAPE: return "\x1B";
    case VK_BACK: return "\b";
    case VK_TAB: return "\t";
    default: return "";
    }
}

// What a key pressed with Alt types, which TranslateMessage posts as
// WM_SYSCHAR: a letter (a capital with Shift), a digit, the space bar's
// space; another key what the desktop composed; nothing with Control (AltGr's).
std::string TypedWithAlt(UINT key, const Held& held, const std::string& composed)
{
    if (held.control) return "";
    if (key >= 'A' && key <= 'Z') return std::string(1, static_cast<char>(held.shift ? key : key - 'A' + 'a'));
    if (key >= '0' && key <= '9' && !held.shift) return std::string(1, static_cast<char>(key));
    if (key == VK_SPACE) return " ";
    return IsAlt(key) ? "" : composed;
}

}  // namespace

void NoteKey(const MSG& msg)
{
    bool pressed = msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN;
    if (pressed) {
        heldAsTaken.insert(static_cast<UINT>(msg.wParam));
    } else {
        heldAsTaken.erase(static_cast<UINT>(msg.wParam));
    }
}

bool KeyHeld(UINT key)
{
    return heldAsTaken.count(key) != 0;
}

void PostTypedCharacters(const MSG& msg)
{
    if (msg.message != WM_KEYDOWN && msg.message != WM_SYSKEYDOWN) return;
    UINT character = msg.message == WM_KEYDOWN ? WM_CHAR : WM_SYSCHAR;
    for (char c : TypedBy(msg)) Post(msg.hwnd, character, static_cast<unsigned char>(c), msg.lParam);
}

// WM_SYSKEYDOWN for F10 and for a key pressed with Alt held (Alt itself
// included), its lParam's context bit set with Alt; WM_SYSKEYUP for a key
// released with Alt still held, for F10, and for Alt released alone. Alt
// released after a combination is WM_KEYUP, as Windows gives it; AltGr is
// never Alt.
bool KeyFromUser(HWND window, UINT key, bool pressed, const Held& held, const std::string& typed)
{
    if (FindWindow(window) == nullptr) return false;
    ForgetReleased(held);
    bool wasDown = reportedDown.count(key) != 0;
    bool alt = pressed ? held.alt || IsAlt(key) : held.alt && !IsAlt(key);
    if (pressed && IsAlt(key) && !held.alt) altCombined = false;
    if (pressed && !IsAlt(key) && alt) altCombined = true;
    bool system = alt || key == VK_F10 || (!pressed && IsAlt(key) && !altCombined);
    if (pressed) {
        reportedDown.insert(key);
    } else {
        reportedDown.erase(key);
    }
    UINT named = key == kAltGrKey ? VK_MENU : key;
    UINT message = pressed ? (system ? WM_SYSKEYDOWN : WM_KEYDOWN) : (system ? WM_SYSKEYUP : WM_KEYUP);
    std::string characters = !pressed ? "" : !system ? Typed(key, held, typed) : alt ? TypedWithAlt(key, held, typed) : "";
    PostKey(KeyboardTarget(window), message, named, KeyParam(named, pressed, wasDown, alt), characters);
    return system;
}

}  // namespace win32

using namespace win32;

// TranslateMessage: for a WM_KEYDOWN that typed characters, posts one
// WM_CHAR per Windows-1252 byte, with the key's lParam; for a WM_SYSKEYDOWN
// of a key pressed with Alt (a letter, a digit, the space bar), WM_SYSCHAR.
// Returns TRUE for every key message, as Windows does.
BOOL WINAPI TranslateMessage(const MSG* lpMsg)
{
    Trace("TranslateMessage").message("lpMsg", lpMsg);
    if (lpMsg == nullptr) return FALSE;
    UINT message = lpMsg->message;
    PostTypedCharacters(*lpMsg);
    return message == WM_KEYDOWN || message == WM_KEYUP || message == WM_SYSKEYDOWN || message == WM_SYSKEYUP;
}
