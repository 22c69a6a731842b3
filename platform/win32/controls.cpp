// Controls: the predefined classes "BUTTON", "EDIT" and "STATIC" as child
// windows of a top-level window, each with its own window procedure
// (ControlProc below) that keeps Windows' state of it and sends its
// notifications to the parent as WM_COMMAND; the keyboard focus among a
// window and its controls; the dialog functions that find controls by
// identifier, and IsDialogMessageA's keyboard (Tab, Shift+Tab, Return,
// Escape). The backends show each control (a GTK widget, or the script's
// picture of it) from the state kept here.
#include "layer.h"
#include "trace.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <strings.h>

namespace win32 {

namespace {

std::map<HWND, Control> controls;  // by handle: the creation order, Windows' Z order of siblings
HWND focused = nullptr;            // the control that has the keyboard, if one has
HWND captured = nullptr;           // a button pressed by the mouse takes it until the release

// The most text a user may type into an edit before EM_SETLIMITTEXT.
const DWORD kDefaultLimit = 32767;
// What EM_SETLIMITTEXT 0 sets for a single-line edit.
const DWORD kLargestLimit = 0x7FFFFFFE;

Control* Edit(HWND handle)
{
    auto found = controls.find(handle);
    return found == controls.end() ? nullptr : &found->second;
}

DWORD Type(const Control& c)
{
    return c.style & 0x0F;
}

bool IsPushButton(const Control& c)
{
    return c.kind == ControlKind::Button && (Type(c) == BS_PUSHBUTTON || Type(c) == BS_DEFPUSHBUTTON);
}

bool IsMultiline(const Control& c)
{
    return c.kind == ControlKind::Edit && (c.style & ES_MULTILINE) != 0;
}

bool Enabled(const Control& c)
{
    return (c.style & WS_DISABLED) == 0;
}

// Sends the parent a notification, as WM_COMMAND with the control's
// identifier, the code, and the control's handle.
void Notify(HWND hwnd, WORD code)
{
    const Control* c = FindControl(hwnd);
    if (c == nullptr) return;
    Deliver(c->parent, WM_COMMAND, MAKEWPARAM(c->id, code), reinterpret_cast<LPARAM>(hwnd));
}

void Show(HWND hwnd)
{
    const Control* c = FindControl(hwnd);
    if (c != nullptr) TheBackend().updateControl(*c);
}

// The siblings of a radio button's group: from the nearest one before it
// (itself included) that has WS_GROUP, up to the next that has it.
std::vector<HWND> GroupOf(const Control& c)
{
    std::vector<HWND> siblings;
    for (const auto& [handle, other] : controls) {
        if (other.parent == c.parent) siblings.push_back(handle);
    }
    auto at = std::find(siblings.begin(), siblings.end(), c.handle);
    auto first = at;
    while (first != siblings.begin() && (controls.at(*first).style & WS_GROUP) == 0) --first;
    auto last = at + 1;
    while (last != siblings.end() && (controls.at(*last).style & WS_GROUP) == 0) ++last;
    return {first, last};
}

void SetCheck(Control& c, int check)
{
    c.check = check;
}

// A button clicked by the mouse or the space bar: an automatic check box
// changes its check, an automatic radio button checks itself and clears the
// others of its group, and the parent gets BN_CLICKED.
void Click(HWND hwnd)
{
    Control* c = Edit(hwnd);
    if (c == nullptr || !Enabled(*c)) return;
    if (Type(*c) == BS_AUTOCHECKBOX) SetCheck(*c, c->check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED);
    if (Type(*c) == BS_AUTORADIOBUTTON) {
        for (HWND other : GroupOf(*c)) {
            Control& o = controls.at(other);
            if (o.kind == ControlKind::Button && Type(o) == BS_AUTORADIOBUTTON && other != hwnd && o.check != BST_UNCHECKED) {
                SetCheck(o, BST_UNCHECKED);
                Show(other);
            }
        }
        SetCheck(*c, BST_CHECKED);
    }
    Show(hwnd);
    Notify(hwnd, BN_CLICKED);
}

// ------------------------------------------------------------------ edits

DWORD Lower(const Control& c)
{
    return std::min(c.selStart, c.selEnd);
}

DWORD Upper(const Control& c)
{
    return std::max(c.selStart, c.selEnd);
}

// The edit's text changed: the parent hears of it before (EN_UPDATE) and
// after (EN_CHANGE) it shows, as Windows sends them.
void Changed(HWND hwnd)
{
    Notify(hwnd, EN_UPDATE);
    Show(hwnd);
    Notify(hwnd, EN_CHANGE);
}

// What the user may still type into the edit in place of its selection.
size_t Room(const Control& c)
{
    size_t kept = c.text.size() - (Upper(c) - Lower(c));
    return kept >= c.limit ? 0 : c.limit - kept;
}

// The selection replaced by `text`, the caret after it. A user's typing
// stops at the limit, and the parent is told with EN_MAXTEXT.
void ReplaceSelection(HWND hwnd, std::string text, bool byUser)
{
    Control* c = Edit(hwnd);
    if (!IsMultiline(*c)) text = text.substr(0, text.find_first_of("\r\n"));
    if (byUser && text.size() > Room(*c)) {
        // Told first; the text then changes by what fits, if anything, and
        // the parent hears of a change all the same, as under Wine. What
        // fits goes into the text as the parent left it, which may be another.
        text.resize(Room(*c));
        Notify(hwnd, EN_MAXTEXT);
        if ((c = Edit(hwnd)) == nullptr) return;
        text.resize(std::min(text.size(), Room(*c)));
    } else if (text.empty() && c->selStart == c->selEnd) {
        return;
    }
    DWORD from = Lower(*c);
    c->text.replace(from, Upper(*c) - from, text);
    c->selStart = c->selEnd = from + static_cast<DWORD>(text.size());
    Changed(hwnd);
}

// Backspace: the selection, or the character before the caret (both bytes of a line break).
void EraseBack(HWND hwnd)
{
    Control* c = Edit(hwnd);
    if (c->selStart == c->selEnd) {
        if (c->selEnd == 0) return;
        bool lineBreak = c->selEnd >= 2 && c->text.compare(c->selEnd - 2, 2, "\r\n") == 0;
        c->selStart = c->selEnd - (lineBreak ? 2 : 1);
    }
    ReplaceSelection(hwnd, "", false);
}

// A character typed into an edit: text, a line break (multi-line edits),
// a tab (multi-line edits) or Backspace; a read-only edit takes none, an
// ES_NUMBER edit only digits.
void Typed(HWND hwnd, unsigned char character)
{
    Control* c = Edit(hwnd);
    if ((c->style & ES_READONLY) != 0) return;
    if (character == '\b') {
        EraseBack(hwnd);
        return;
    }
    bool multiline = IsMultiline(*c);
    if (character == '\r' && multiline) {
        ReplaceSelection(hwnd, "\r\n", true);
        return;
    }
    if (character == '\t' && multiline) {
        ReplaceSelection(hwnd, "\t", true);
        return;
    }
    if (character < 0x20 || character == 0x7F) return;
    if ((c->style & ES_NUMBER) != 0 && (character < '0' || character > '9')) {
        MessageBeep(0);
        return;
    }
    ReplaceSelection(hwnd, std::string(1, static_cast<char>(character)), true);
}

// The caret keys of an edit: Left, Right, Home, End, and Delete.
void CaretKey(HWND hwnd, WPARAM key)
{
    Control* c = Edit(hwnd);
    DWORD size = static_cast<DWORD>(c->text.size());
    DWORD at = c->selEnd;
    switch (key) {
    case VK_LEFT: at = c->selStart != c->selEnd ? Lower(*c) : at > 0 ? at - 1 : 0; break;
    case VK_RIGHT: at = c->selStart != c->selEnd ? Upper(*c) : std::min(size, at + 1); break;
    case VK_HOME: at = 0; break;
    case VK_END: at = size; break;
    case VK_DELETE:
        if ((c->style & ES_READONLY) != 0) return;
        if (c->selStart == c->selEnd && at < size) c->selEnd = at + 1;
        ReplaceSelection(hwnd, "", false);
        return;
    default: return;
    }
    c->selStart = c->selEnd = at;
    Show(hwnd);
}

// EM_SETSEL: -1 as the start takes the selection away; an end of -1, or
// past the text, is the end of the text.
void SetSelection(Control& c, WPARAM start, LPARAM end)
{
    DWORD size = static_cast<DWORD>(c.text.size());
    if (static_cast<int>(start) == -1) {
        c.selStart = c.selEnd;
        return;
    }
    auto bounded = [size](long long value) { return value < 0 || value > size ? size : static_cast<DWORD>(value); };
    c.selStart = bounded(static_cast<int>(start));
    c.selEnd = bounded(static_cast<int>(end));
}

// EM_GETLINECOUNT: the lines ended by CR LF (a multi-line edit's own
// wrapping of long lines is the desktop's and is not counted).
LRESULT LineCount(const Control& c)
{
    if (!IsMultiline(c)) return 1;
    LRESULT lines = 1;
    for (size_t at = c.text.find("\r\n"); at != std::string::npos; at = c.text.find("\r\n", at + 2)) lines++;
    return lines;
}

LRESULT CopyText(const Control& c, WPARAM size, LPARAM buffer)
{
    char* out = reinterpret_cast<char*>(buffer);
    if (out == nullptr || size == 0) return 0;
    size_t copied = std::min(c.text.size(), static_cast<size_t>(size) - 1);
    std::memcpy(out, c.text.data(), copied);
    out[copied] = '\0';
    return static_cast<LRESULT>(copied);
}

// ------------------------------------------------------------------ focus

HWND TopOf(HWND hwnd)
{
    const Control* c = FindControl(hwnd);
    return c != nullptr ? c->parent : hwnd;
}

// The keyboard goes from one window to another: WM_KILLFOCUS to the one
// that had it, naming the other, then WM_SETFOCUS to the other.
void MoveFocus(HWND from, HWND to)
{
    if (from != nullptr) {
        if (from == focused) {
            focused = nullptr;
        } else if (Window* window = EditWindow(from)) {
            window->focused = false;
        }
        Deliver(from, WM_KILLFOCUS, reinterpret_cast<WPARAM>(to), 0);
    }
    if (to == nullptr) return;
    const Control* c = FindControl(to);
    if (c != nullptr) {
        focused = to;
        TheBackend().focusControl(c->parent, c);
    } else if (Window* window = EditWindow(to)) {
        window->focused = true;
        TheBackend().focusControl(to, nullptr);
    }
    Deliver(to, WM_SETFOCUS, reinterpret_cast<WPARAM>(from), 0);
}

// The window or control that has the keyboard, if one has.
HWND Focus()
{
    if (focused != nullptr) return focused;
    for (HWND hwnd : LiveWindows()) {
        if (FindWindow(hwnd)->focused) return hwnd;
    }
    return nullptr;
}

// The window procedure of every control.
LRESULT ControlProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    Control* c = Edit(hwnd);
    bool edit = c->kind == ControlKind::Edit;
    bool button = c->kind == ControlKind::Button && Type(*c) != BS_GROUPBOX;
    switch (message) {
    case WM_SETTEXT: {
        c->text = lParam != 0 ? reinterpret_cast<const char*>(lParam) : "";
        c->selStart = c->selEnd = 0;
        // EN_CHANGE: not sent for a multi-line edit's WM_SETTEXT, as Windows documents.
        if (edit && !IsMultiline(*c)) {
            Changed(hwnd);
        } else {
            Show(hwnd);
        }
        return TRUE;
    }
    case WM_GETTEXT: return CopyText(*c, wParam, lParam);
    case WM_GETTEXTLENGTH: return static_cast<LRESULT>(c->text.size());
    case WM_SETFONT:
        c->font = FontIndex(reinterpret_cast<HGDIOBJ>(wParam)) == 1 ? 1 : 0;
        Show(hwnd);
        return 0;
    case WM_SETFOCUS:
        if (edit) Notify(hwnd, EN_SETFOCUS);
        return 0;
    case WM_KILLFOCUS:
        c->pushed = false;
        if (captured == hwnd) captured = nullptr;
        if (edit) Notify(hwnd, EN_KILLFOCUS);
        return 0;
    case WM_LBUTTONDOWN:
        if (edit || button) SetFocus(hwnd);
        if (edit && (c = Edit(hwnd)) != nullptr) {
            c->selStart = c->selEnd = static_cast<DWORD>(c->text.size());
            Show(hwnd);
        }
        if (button && (c = Edit(hwnd)) != nullptr) {
            c->pushed = true;
            captured = hwnd;
        }
        return 0;
    case WM_LBUTTONUP:
        if (captured == hwnd) captured = nullptr;
        if (button && c->pushed) {
            c->pushed = false;
            int x = static_cast<short>(LOWORD(lParam)), y = static_cast<short>(HIWORD(lParam));
            if (x >= 0 && y >= 0 && x < c->place.right - c->place.left && y < c->place.bottom - c->place.top) Click(hwnd);
        }
        return 0;
    case WM_KEYDOWN:
        if (button && wParam == VK_SPACE) c->pushed = true;
        if (edit) CaretKey(hwnd, wParam);
        return 0;
    case WM_KEYUP:
        if (button && wParam == VK_SPACE && c->pushed) {
            c->pushed = false;
            Click(hwnd);
        }
        return 0;
    case WM_CHAR:
        if (edit) Typed(hwnd, static_cast<unsigned char>(wParam));
        return 0;
    case BM_GETCHECK: return button ? c->check : 0;
    case BM_SETCHECK:
        if (button && Type(*c) != BS_PUSHBUTTON && Type(*c) != BS_DEFPUSHBUTTON) {
            SetCheck(*c, wParam == BST_CHECKED ? BST_CHECKED : BST_UNCHECKED);
            Show(hwnd);
        }
        return 0;
    case EM_SETSEL:
        if (edit) {
            SetSelection(*c, wParam, lParam);
            Show(hwnd);
        }
        return 0;
    case EM_REPLACESEL:
        if (edit) ReplaceSelection(hwnd, lParam != 0 ? reinterpret_cast<const char*>(lParam) : "", false);
        return 0;
    case EM_GETLINECOUNT: return edit ? LineCount(*c) : 0;
    case EM_SETLIMITTEXT:
        if (edit) c->limit = wParam != 0 ? static_cast<DWORD>(wParam) : kLargestLimit;
        return 0;
    }
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

bool ParseKind(LPCSTR name, ControlKind& kind)
{
    if (name == nullptr || IS_INTRESOURCE(name)) return false;
    static const std::pair<const char*, ControlKind> kClasses[] = {
        {"BUTTON", ControlKind::Button}, {"EDIT", ControlKind::Edit}, {"STATIC", ControlKind::Static}};
    for (const auto& [className, k] : kClasses) {
        if (::strcasecmp(name, className) == 0) {  // class names are not case-sensitive on Windows
            kind = k;
            return true;
        }
    }
    return false;
}

// The next control that Tab (or Shift+Tab, backwards) reaches among the
// window's controls: visible, enabled and with WS_TABSTOP, wrapping round.
HWND NextTabStop(HWND window, HWND from, bool backwards)
{
    std::vector<HWND> stops;
    for (const Control* c : ControlsOf(window)) {
        if ((c->style & WS_TABSTOP) && (c->style & WS_VISIBLE) && Enabled(*c)) stops.push_back(c->handle);
    }
    if (stops.empty()) return nullptr;
    auto at = std::find(stops.begin(), stops.end(), from);
    if (at == stops.end()) return backwards ? stops.back() : stops.front();
    size_t i = static_cast<size_t>(at - stops.begin());
    return stops[backwards ? (i + stops.size() - 1) % stops.size() : (i + 1) % stops.size()];
}

// Return in a dialog: the focused push button, else the window's
// BS_DEFPUSHBUTTON; IDOK when there is neither.
void PressDefault(HWND window)
{
    const Control* pressed = FindControl(focused);
    if (pressed == nullptr || pressed->parent != window || !IsPushButton(*pressed)) {
        pressed = nullptr;
        for (const Control* c : ControlsOf(window)) {
            if (c->kind == ControlKind::Button && Type(*c) == BS_DEFPUSHBUTTON) pressed = c;
        }
    }
    if (pressed != nullptr && !Enabled(*pressed)) return;
    int id = pressed != nullptr ? pressed->id : IDOK;
    Deliver(window, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(window, id)));
}

}  // namespace

const Control* FindControl(HWND handle)
{
    return Edit(handle);
}

std::vector<const Control*> ControlsOf(HWND parent)
{
    std::vector<const Control*> found;
    for (const auto& entry : controls) {
        if (entry.second.parent == parent) found.push_back(&entry.second);
    }
    return found;
}

HWND CreateControl(LPCSTR className, LPCSTR text, DWORD style, int x, int y, int width, int height, HWND parent, HMENU id)
{
    ControlKind kind;
    if (!ParseKind(className, kind) || (style & WS_CHILD) == 0 || FindWindow(parent) == nullptr) return nullptr;
    HWND hwnd = reinterpret_cast<HWND>(NewHandle());
    Control c{};
    c.handle = hwnd;
    c.parent = parent;
    c.kind = kind;
    c.style = style;
    c.id = static_cast<int>(reinterpret_cast<std::uintptr_t>(id));
    c.place = {x, y, x + std::max(width, 0), y + std::max(height, 0)};
    c.text = text != nullptr && !IS_INTRESOURCE(text) ? text : "";
    if (kind == ControlKind::Edit && (style & ES_MULTILINE) == 0) c.text = c.text.substr(0, c.text.find_first_of("\r\n"));
    c.limit = kDefaultLimit;
    controls.emplace(hwnd, c);
    TheBackend().createControl(controls.at(hwnd));
    return hwnd;
}

void PlaceControl(HWND hwnd, const RECT& place)
{
    Control* c = Edit(hwnd);
    c->place = place;
    TheBackend().updateControl(*c);
}

bool IsControl(HWND hwnd)
{
    return FindControl(hwnd) != nullptr;
}

LRESULT DeliverToControl(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!IsControl(hwnd)) return 0;
    Trace("WndProc").handle("hwnd", hwnd).number("uMsg", message).number("wParam", static_cast<long long>(wParam)).number("lParam", lParam);
    return ControlProc(hwnd, message, wParam, lParam);
}

void DestroyControl(HWND hwnd)
{
    if (captured == hwnd) captured = nullptr;
    if (focused == hwnd) MoveFocus(hwnd, nullptr);
    DeliverToControl(hwnd, WM_DESTROY, 0, 0);
    auto found = controls.find(hwnd);
    if (found == controls.end()) return;  // destroyed again from its own WM_DESTROY
    TheBackend().destroyControl(found->second);
    controls.erase(found);
    DropMessagesOf(hwnd);
}

void DestroyControlsOf(HWND parent)
{
    for (const Control* c : ControlsOf(parent)) DestroyControl(c->handle);
}

void FocusFromUser(HWND control)
{
    const Control* c = FindControl(control);
    if (c != nullptr && Enabled(*c) && focused != control) MoveFocus(Focus(), control);
}

HWND KeyboardTarget(HWND window)
{
    return focused != nullptr && FindControl(focused)->parent == window ? focused : window;
}

bool ControlFocusLeaves(HWND window)
{
    if (focused == nullptr || FindControl(focused)->parent != window) return false;
    MoveFocus(focused, nullptr);
    TheBackend().focusControl(window, nullptr);
    return true;
}

HWND MouseTarget(HWND window, POINT& at)
{
    const Control* holder = FindControl(captured);
    if (holder != nullptr && holder->parent == window) {
        // Released off the button, the press is undone without a click, as on Windows.
        at = {at.x - holder->place.left, at.y - holder->place.top};
        return captured;
    }
    const std::vector<const Control*> children = ControlsOf(window);
    for (auto c = children.rbegin(); c != children.rend(); ++c) {
        const Control& k = **c;
        // A label, a group box and a disabled control let the click through to the window.
        bool takes = (k.style & WS_VISIBLE) && Enabled(k) && k.kind != ControlKind::Static &&
                     !(k.kind == ControlKind::Button && Type(k) == BS_GROUPBOX);
        if (takes && at.x >= k.place.left && at.x < k.place.right && at.y >= k.place.top && at.y < k.place.bottom) {
            at = {at.x - k.place.left, at.y - k.place.top};
            return k.handle;
        }
    }
    return window;
}

}  // namespace win32

using namespace win32;

// GetDlgItem: the child of that identifier; null if there is none.
HWND WINAPI GetDlgItem(HWND hDlg, int nIDDlgItem)
{
    Trace trace("GetDlgItem");
    trace.handle("hDlg", hDlg).number("nIDDlgItem", nIDDlgItem);
    for (const Control* c : ControlsOf(hDlg)) {
        if (c->id == nIDDlgItem) {
            trace.resultHandle(c->handle);
            return c->handle;
        }
    }
    trace.resultHandle(nullptr);
    return nullptr;
}

// GetDlgCtrlID: a control's identifier; 0 for a top-level window.
int WINAPI GetDlgCtrlID(HWND hWnd)
{
    Trace trace("GetDlgCtrlID");
    trace.handle("hWnd", hWnd);
    const Control* c = FindControl(hWnd);
    int id = c != nullptr ? c->id : 0;
    trace.result(id);
    return id;
}

// SetDlgItemTextA: WM_SETTEXT to the child of that identifier.
BOOL WINAPI SetDlgItemTextA(HWND hDlg, int nIDDlgItem, LPCSTR lpString)
{
    Trace("SetDlgItemTextA").handle("hDlg", hDlg).number("nIDDlgItem", nIDDlgItem).text("lpString", lpString);
    HWND item = GetDlgItem(hDlg, nIDDlgItem);
    return item != nullptr ? static_cast<BOOL>(SendMessageA(item, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(lpString))) : FALSE;
}

// GetDlgItemTextA: WM_GETTEXT of the child of that identifier; the bytes copied.
UINT WINAPI GetDlgItemTextA(HWND hDlg, int nIDDlgItem, LPSTR lpString, int cchMax)
{
    Trace("GetDlgItemTextA").handle("hDlg", hDlg).number("nIDDlgItem", nIDDlgItem).number("cchMax", cchMax);
    HWND item = GetDlgItem(hDlg, nIDDlgItem);
    if (item == nullptr) {
        if (lpString != nullptr && cchMax > 0) lpString[0] = '\0';
        return 0;
    }
    return static_cast<UINT>(SendMessageA(item, WM_GETTEXT, static_cast<WPARAM>(std::max(cchMax, 0)), reinterpret_cast<LPARAM>(lpString)));
}

// GetDlgItemInt: the child's text read as a decimal number (blanks before
// it skipped, a minus sign with bSigned); *lpTranslated tells whether it
// was one, whole and within range.
UINT WINAPI GetDlgItemInt(HWND hDlg, int nIDDlgItem, BOOL* lpTranslated, BOOL bSigned)
{
    Trace("GetDlgItemInt").handle("hDlg", hDlg).number("nIDDlgItem", nIDDlgItem).number("bSigned", bSigned);
    if (lpTranslated != nullptr) *lpTranslated = FALSE;
    char text[64];
    HWND item = GetDlgItem(hDlg, nIDDlgItem);
    if (item == nullptr || SendMessageA(item, WM_GETTEXTLENGTH, 0, 0) >= static_cast<LRESULT>(sizeof text)) return 0;
    SendMessageA(item, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text));
    const char* p = text;
    while (*p == ' ' || *p == '\t') p++;
    bool negative = bSigned && *p == '-';
    if (negative) p++;
    if (*p < '0' || *p > '9') return 0;
    long long value = 0;
    for (; *p >= '0' && *p <= '9'; p++) {
        value = value * 10 + (*p - '0');
        if (value > 0xFFFFFFFFLL) return 0;
    }
    if (*p != '\0') return 0;
    if (negative) value = -value;
    if (bSigned && (value < INT_MIN || value > INT_MAX)) return 0;
    if (lpTranslated != nullptr) *lpTranslated = TRUE;
    return static_cast<UINT>(value);
}

// SetDlgItemInt: the number as the child's text, signed with bSigned.
BOOL WINAPI SetDlgItemInt(HWND hDlg, int nIDDlgItem, UINT uValue, BOOL bSigned)
{
    Trace("SetDlgItemInt").handle("hDlg", hDlg).number("nIDDlgItem", nIDDlgItem).number("uValue", uValue).number("bSigned", bSigned);
    char text[16];
    if (bSigned) {
        std::snprintf(text, sizeof text, "%d", static_cast<int>(uValue));
    } else {
        std::snprintf(text, sizeof text, "%u", uValue);
    }
    return SetDlgItemTextA(hDlg, nIDDlgItem, text);
}

// IsDlgButtonChecked: BM_GETCHECK of the button of that identifier.
UINT WINAPI IsDlgButtonChecked(HWND hDlg, int nIDButton)
{
    Trace("IsDlgButtonChecked").handle("hDlg", hDlg).number("nIDButton", nIDButton);
    HWND item = GetDlgItem(hDlg, nIDButton);
    return item != nullptr ? static_cast<UINT>(SendMessageA(item, BM_GETCHECK, 0, 0)) : 0;
}

// CheckDlgButton: BM_SETCHECK of the button of that identifier.
BOOL WINAPI CheckDlgButton(HWND hDlg, int nIDButton, UINT uCheck)
{
    Trace("CheckDlgButton").handle("hDlg", hDlg).number("nIDButton", nIDButton).number("uCheck", uCheck);
    HWND item = GetDlgItem(hDlg, nIDButton);
    if (item == nullptr) return FALSE;
    SendMessageA(item, BM_SETCHECK, uCheck, 0);
    return TRUE;
}

// EnableWindow: a control takes the mouse and the keyboard again, or no
// longer (a disabled one loses the keyboard); returns whether it was
// disabled. Top-level windows stay enabled.
BOOL WINAPI EnableWindow(HWND hWnd, BOOL bEnable)
{
    Trace trace("EnableWindow");
    trace.handle("hWnd", hWnd).number("bEnable", bEnable);
    Control* c = Edit(hWnd);
    if (c == nullptr) return FALSE;
    BOOL wasDisabled = !Enabled(*c);
    c->style = bEnable ? c->style & ~static_cast<DWORD>(WS_DISABLED) : c->style | WS_DISABLED;
    TheBackend().updateControl(*c);
    if (!bEnable && focused == hWnd) MoveFocus(hWnd, nullptr);
    trace.result(wasDisabled);
    return wasDisabled;
}

// IsWindowEnabled: whether the window takes the mouse and the keyboard.
BOOL WINAPI IsWindowEnabled(HWND hWnd)
{
    Trace trace("IsWindowEnabled");
    trace.handle("hWnd", hWnd);
    const Control* c = FindControl(hWnd);
    BOOL enabled = c != nullptr ? Enabled(*c) : FindWindow(hWnd) != nullptr;
    trace.result(enabled);
    return enabled;
}

// GetParent: a control's parent window; null for a top-level window.
HWND WINAPI GetParent(HWND hWnd)
{
    Trace trace("GetParent");
    trace.handle("hWnd", hWnd);
    const Control* c = FindControl(hWnd);
    HWND parent = c != nullptr ? c->parent : nullptr;
    trace.resultHandle(parent);
    return parent;
}

// SetFocus: gives the keyboard to a window or a control (WM_KILLFOCUS to
// the one that had it, WM_SETFOCUS to it); returns the one that had it.
// Null takes it from everyone.
HWND WINAPI SetFocus(HWND hWnd)
{
    Trace trace("SetFocus");
    trace.handle("hWnd", hWnd);
    HWND previous = Focus();
    if (hWnd != nullptr && FindControl(hWnd) == nullptr && FindWindow(hWnd) == nullptr) return nullptr;
    if (hWnd != previous) MoveFocus(previous, hWnd);
    trace.resultHandle(previous);
    return previous;
}

// GetFocus: the window or control that has the keyboard; null if none of the program's has.
HWND WINAPI GetFocus(void)
{
    Trace trace("GetFocus");
    HWND focus = Focus();
    trace.resultHandle(focus);
    return focus;
}

// IsDialogMessageA: for a message of the window or one of its controls,
// the keyboard of a dialog: Tab and Shift+Tab move the focus between
// WS_TABSTOP controls (an edit reached so has its text selected), Return
// presses the focused push button or else the BS_DEFPUSHBUTTON (IDOK when
// there is none), Escape sends IDCANCEL; every other message is translated
// and dispatched. Returns whether the message was the window's.
// No mnemonics, no arrow keys between radio buttons.
BOOL WINAPI IsDialogMessageA(HWND hDlg, LPMSG lpMsg)
{
    Trace("IsDialogMessageA").handle("hDlg", hDlg).message("lpMsg", lpMsg);
    if (lpMsg == nullptr || hDlg == nullptr || lpMsg->hwnd == nullptr || TopOf(lpMsg->hwnd) != hDlg) return FALSE;
    if (lpMsg->message == WM_KEYDOWN) {
        switch (lpMsg->wParam) {
        case VK_TAB: {
            HWND next = NextTabStop(hDlg, focused, KeyHeld(VK_SHIFT));
            if (next != nullptr) SetFocus(next);
            // The control (or the whole window) may have been destroyed on the way.
            const Control* reached = FindControl(next);
            if (reached != nullptr && reached->kind == ControlKind::Edit) SendMessageA(next, EM_SETSEL, 0, -1);
            return TRUE;
        }
        case VK_RETURN: PressDefault(hDlg); return TRUE;
        case VK_ESCAPE:
            Deliver(hDlg, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(hDlg, IDCANCEL)));
            return TRUE;
        }
    }
    TranslateMessage(lpMsg);
    DispatchMessageA(lpMsg);
    return TRUE;
}
