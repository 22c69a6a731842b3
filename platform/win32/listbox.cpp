// The system class LISTBOX: a list of text items, sorted or in the order
// given, with a single selection or several (LBS_MULTIPLESEL,
// LBS_EXTENDEDSEL), each item with a value of the program's (item data).
// Its procedure keeps the items, the selection, the caret item and the first
// item shown, answers the LB_ messages, takes the user's clicks, keys and
// wheel (its scroll bar is its own, drawn by the layer), and tells the
// parent LBN_SELCHANGE and LBN_DBLCLK (with LBS_NOTIFY, for the user's
// actions only), LBN_SETFOCUS and LBN_KILLFOCUS.
#include "layer.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace win32 {

namespace {

// The width of a vertical scroll bar (SM_CXVSCROLL) and of its arrows' boxes.
const int kScrollBar = 17;
// The lines a wheel's notch scrolls (SPI_GETWHEELSCROLLLINES' default).
const int kWheelLines = 3;

DWORD StyleOf(HWND hwnd)
{
    return FindWindow(hwnd)->style;
}

bool IsMultiple(HWND hwnd)
{
    return (StyleOf(hwnd) & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0;
}

bool Notifies(HWND hwnd)
{
    return (StyleOf(hwnd) & LBS_NOTIFY) != 0;
}


int Border(const Control& c)
{
    return c.bordered ? 1 : 0;
}

// The items that fit whole in the list (at least one).
int PageSize(const Control& c)
{
    int height = c.place.bottom - c.place.top - 2 * Border(c);
    return std::max(1, height / ItemHeight(c));
}

bool HasScrollBar(const Control& c)
{
    return (c.style & WS_VSCROLL) != 0 && ItemCount(c) > PageSize(c);
}

void SetTop(Control& c, int top)
{
    KeepTop(c, top, PageSize(c));
}

void ShowItem(Control& c, int index)
{
    ShowListItem(c, index, PageSize(c));
}

// Windows-1252's letters compared without their case (the accented ones too).
unsigned char Folded(char ch)
{
    auto byte = static_cast<unsigned char>(ch);
    if (byte >= 'A' && byte <= 'Z') return static_cast<unsigned char>(byte + 32);
    if (byte >= 0xC0 && byte <= 0xDE && byte != 0xD7) return static_cast<unsigned char>(byte + 32);
    if (byte == 0x8A || byte == 0x8C || byte == 0x8E) return static_cast<unsigned char>(byte + 16);  // Š Œ Ž
    if (byte == 0x9F) return 0xFF;  // Ÿ
    return byte;
}

int Compare(const std::string& a, const std::string& b)
{
    size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; i++) {
        if (Folded(a[i]) != Folded(b[i])) return Folded(a[i]) < Folded(b[i]) ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : a.size() < b.size() ? -1 : 1;
}

bool StartsWith(const std::string& text, const std::string& prefix)
{
    return text.size() >= prefix.size() && Compare(text.substr(0, prefix.size()), prefix) == 0;
}

LRESULT Add(HWND hwnd, LPARAM text)
{
    const Control& c = *ControlView(hwnd);
    if (text == 0) return LB_ERR;
    bool sorted = (StyleOf(hwnd) & LBS_SORT) != 0;
    return InsertItem(hwnd, sorted ? SortedPlace(c.items, reinterpret_cast<const char*>(text)) : -1, text);
}

// The item's removal: the number of items left.
LRESULT Delete(HWND hwnd, WPARAM index)
{
    Control& c = *ControlView(hwnd);
    if (!ValidItem(c, index)) return LB_ERR;
    int at = static_cast<int>(index);
    c.items.erase(static_cast<size_t>(at));
    if (c.caret > at || c.caret >= ItemCount(c)) c.caret--;
    SetTop(c, c.top);
    ShowControl(hwnd);
    return ItemCount(c);
}

int Selected(const Control& c)
{
    int first = LB_ERR;
    c.items.forEach([&](size_t i, const ListItem& item) {
        if (item.selected && first == LB_ERR) first = static_cast<int>(i);
    });
    return first;
}

void ClearSelection(Control& c)
{
    c.items.forEach([](size_t, ListItem& item) { item.selected = false; });
}

// A single-selection list's selection, which the caret follows (-1: none).
void Select(Control& c, int index)
{
    ClearSelection(c);
    if (index >= 0) c.items[static_cast<size_t>(index)].selected = true;
    c.caret = index;
    ShowItem(c, index);
}

LRESULT FindPrefix(const Control& c, WPARAM start, LPARAM text)
{
    return text == 0 ? LB_ERR : FindItem(c.items, static_cast<int>(start), reinterpret_cast<const char*>(text), false);
}

LRESULT FindExact(const Control& c, WPARAM start, LPARAM text)
{
    return text == 0 ? LB_ERR : FindItem(c.items, static_cast<int>(start), reinterpret_cast<const char*>(text), true);
}

// LB_SETSEL: the item (-1: all of them) selected or not. Meant for
// multiple-selection lists; a single-selection one selects the item as
// LB_SETCURSEL does, as under Wine.
LRESULT SetSel(HWND hwnd, WPARAM select, LPARAM index)
{
    Control& c = *ControlView(hwnd);
    int at = static_cast<int>(index);
    if (at < -1 || at >= ItemCount(c)) return LB_ERR;
    if (!IsMultiple(hwnd)) {
        if (select != 0 && at == -1) return LB_ERR;
        if (select != 0) Select(c, at);
        if (select == 0 && (at == -1 || c.items[static_cast<size_t>(at)].selected)) Select(c, -1);
        ShowControl(hwnd);
        return 0;
    }
    if (at == -1) {
        c.items.forEach([&](size_t, ListItem& item) { item.selected = select != 0; });
    } else {
        c.items[static_cast<size_t>(at)].selected = select != 0;
    }
    if (at >= 0) {
        c.caret = at;
        ShowItem(c, at);
    }
    ShowControl(hwnd);
    return 0;
}

LRESULT SelCount(HWND hwnd)
{
    const Control& c = *ControlView(hwnd);
    if (!IsMultiple(hwnd)) return LB_ERR;
    LRESULT count = 0;
    c.items.forEach([&](size_t, const ListItem& item) { count += item.selected ? 1 : 0; });
    return count;
}

// LB_GETSELITEMS: the indexes of up to `most` selected items, in order, into the program's array.
LRESULT SelItems(HWND hwnd, WPARAM most, LPARAM buffer)
{
    const Control& c = *ControlView(hwnd);
    if (!IsMultiple(hwnd) || buffer == 0) return LB_ERR;
    int* into = reinterpret_cast<int*>(buffer);
    int copied = 0;
    c.items.forEach([&](size_t i, const ListItem& item) {
        if (item.selected && copied < static_cast<int>(most)) into[copied++] = static_cast<int>(i);
    });
    return copied;
}

LRESULT GetText(const Control& c, WPARAM index, LPARAM buffer)
{
    if (!ValidItem(c, index) || buffer == 0) return LB_ERR;
    const std::string& text = c.items[index].text;
    std::memcpy(reinterpret_cast<char*>(buffer), text.c_str(), text.size() + 1);
    return static_cast<LRESULT>(text.size());
}

// ------------------------------------------------------------- the user

void SelectionChanged(HWND hwnd)
{
    ShowControl(hwnd);
    if (Notifies(hwnd)) NotifyParent(hwnd, LBN_SELCHANGE);
}

// Extended selection: the items from the anchor to `to` selected (with
// Control held, the others kept).
void SelectRange(Control& c, int anchor, int to, bool keep)
{
    if (!keep) ClearSelection(c);
    for (int i = std::min(anchor, to); i <= std::max(anchor, to); i++) c.items[static_cast<size_t>(i)].selected = true;
}

// The caret moved by the user to `to`: a single-selection list selects it,
// an extended one selects it alone (with Shift, from the anchor); a
// multiple one only moves its focus rectangle.
void MoveCaretTo(HWND hwnd, int to, bool shift)
{
    Control& c = *ControlView(hwnd);
    if (ItemCount(c) == 0) return;
    to = std::max(0, std::min(to, ItemCount(c) - 1));
    DWORD style = StyleOf(hwnd);
    if (style & LBS_EXTENDEDSEL) {
        if (!shift) c.anchor = to;
        SelectRange(c, c.anchor, to, false);
        c.caret = to;
        ShowItem(c, to);
    } else if (style & LBS_MULTIPLESEL) {
        c.caret = to;
        ShowItem(c, to);
        ShowControl(hwnd);
        return;
    } else {
        Select(c, to);
    }
    SelectionChanged(hwnd);
}

void KeyDown(HWND hwnd, WPARAM key)
{
    Control& c = *ControlView(hwnd);
    int page = PageSize(c), caret = std::max(c.caret, 0);
    bool shift = KeyHeld(VK_SHIFT);
    switch (key) {
    case VK_UP: MoveCaretTo(hwnd, c.caret < 0 ? 0 : caret - 1, shift); return;
    case VK_DOWN: MoveCaretTo(hwnd, c.caret < 0 ? 0 : caret + 1, shift); return;
    case VK_PRIOR: MoveCaretTo(hwnd, caret - (page - 1), shift); return;
    case VK_NEXT: MoveCaretTo(hwnd, caret + (page - 1), shift); return;
    case VK_HOME: MoveCaretTo(hwnd, 0, shift); return;
    case VK_END: MoveCaretTo(hwnd, ItemCount(c) - 1, shift); return;
    }
}

// A character typed: the next item after the caret that starts with it; in
// a multiple-selection list, the space bar turns the caret item's selection.
void Typed(HWND hwnd, char character)
{
    Control& c = *ControlView(hwnd);
    if (character == ' ' && (StyleOf(hwnd) & LBS_MULTIPLESEL) && c.caret >= 0) {
        ListItem& item = c.items[static_cast<size_t>(c.caret)];
        item.selected = !item.selected;
        SelectionChanged(hwnd);
        return;
    }
    if (static_cast<unsigned char>(character) < 0x20) return;
    int found = FindItem(c.items, c.caret, std::string(1, character), false);
    if (found != LB_ERR) MoveCaretTo(hwnd, found, false);
}

// A click on the scroll bar: its arrows move a line, above or below them a page.
void ScrollClick(HWND hwnd, int y)
{
    Control& c = *ControlView(hwnd);
    int height = c.place.bottom - c.place.top - 2 * Border(c);
    int page = PageSize(c);
    if (y < kScrollBar) {
        SetTop(c, c.top - 1);
    } else if (y >= height - kScrollBar) {
        SetTop(c, c.top + 1);
    } else {
        SetTop(c, y < height / 2 ? c.top - page : c.top + page);
    }
    ShowControl(hwnd);
}

// A press of the left button on an item: single selection selects it;
// multiple selection turns it; extended selection selects it alone, with
// Shift from the anchor, with Control turns it.
// The scroll bar is no part of the client area: a click on it scrolls
// without taking the keyboard.
void Pressed(HWND hwnd, WPARAM keys, LPARAM at)
{
    Control* c = ControlView(hwnd);
    int x = static_cast<short>(LOWORD(at)) - Border(*c), y = static_cast<short>(HIWORD(at)) - Border(*c);
    int width = c->place.right - c->place.left - 2 * Border(*c);
    if (HasScrollBar(*c) && x >= width - kScrollBar) {
        ScrollClick(hwnd, y);
        return;
    }
    SetFocus(hwnd);
    if ((c = ControlView(hwnd)) == nullptr) return;
    int index = c->top + (y < 0 ? -1 : y / ItemHeight(*c));
    if (index < 0 || index >= ItemCount(*c) || index >= c->top + PageSize(*c) + 1) return;
    DWORD style = StyleOf(hwnd);
    ListItem& item = c->items[static_cast<size_t>(index)];
    if ((style & LBS_EXTENDEDSEL) && (keys & MK_SHIFT)) {
        SelectRange(*c, c->anchor, index, (keys & MK_CONTROL) != 0);
    } else if ((style & LBS_MULTIPLESEL) || ((style & LBS_EXTENDEDSEL) && (keys & MK_CONTROL))) {
        item.selected = !item.selected;
        c->anchor = index;
    } else {
        Select(*c, index);
        c->anchor = index;
    }
    c->caret = index;
    ShowItem(*c, index);
    c->pushed = true;
    CaptureMouse(hwnd);
    ShowControl(hwnd);
}

// The release after a press on an item tells the parent of the selection.
void Released(HWND hwnd)
{
    Control& c = *ControlView(hwnd);
    ReleaseMouse(hwnd);
    if (!c.pushed) return;
    c.pushed = false;
    if (Notifies(hwnd)) NotifyParent(hwnd, LBN_SELCHANGE);
}

void Wheel(HWND hwnd, WPARAM wParam)
{
    Control& c = *ControlView(hwnd);
    int notches = static_cast<short>(HIWORD(wParam)) / WHEEL_DELTA;
    SetTop(c, c.top - notches * std::min(kWheelLines, PageSize(c)));
    ShowControl(hwnd);
}

LRESULT Message(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    Control& c = *ControlView(hwnd);
    switch (message) {
    case LB_ADDSTRING: return Add(hwnd, lParam);
    case LB_INSERTSTRING: return InsertItem(hwnd, static_cast<int>(wParam), lParam);
    case LB_DELETESTRING: return Delete(hwnd, wParam);
    case LB_RESETCONTENT:
        c.items.clear();
        c.caret = -1;
        c.top = 0;
        ShowControl(hwnd);
        return 0;
    case LB_GETCOUNT: return ItemCount(c);
    case LB_GETCURSEL: return IsMultiple(hwnd) ? c.caret : Selected(c);
    case LB_SETCURSEL:
        if (IsMultiple(hwnd) || (static_cast<int>(wParam) != -1 && !ValidItem(c, wParam))) return LB_ERR;
        Select(c, static_cast<int>(wParam));
        ShowControl(hwnd);
        return static_cast<int>(wParam) == -1 ? LB_ERR : static_cast<LRESULT>(wParam);
    case LB_GETSEL: return ValidItem(c, wParam) ? (c.items[wParam].selected ? 1 : 0) : LB_ERR;
    case LB_SETSEL: return SetSel(hwnd, wParam, lParam);
    case LB_GETSELCOUNT: return SelCount(hwnd);
    case LB_GETSELITEMS: return SelItems(hwnd, wParam, lParam);
    case LB_GETTEXT: return GetText(c, wParam, lParam);
    case LB_GETTEXTLEN: return ValidItem(c, wParam) ? static_cast<LRESULT>(c.items[wParam].text.size()) : LB_ERR;
    case LB_FINDSTRING: return FindPrefix(c, wParam, lParam);
    case LB_FINDSTRINGEXACT: return FindExact(c, wParam, lParam);
    case LB_SELECTSTRING: {
        // Meant for single-selection lists; a multiple-selection one moves
        // its caret there, and the index comes back all the same, as under Wine.
        LRESULT found = FindPrefix(c, wParam, lParam);
        if (found == LB_ERR) return LB_ERR;
        if (IsMultiple(hwnd)) {
            c.caret = static_cast<int>(found);
            ShowItem(c, c.caret);
        } else {
            Select(c, static_cast<int>(found));
        }
        ShowControl(hwnd);
        return found;
    }
    case LB_SETITEMDATA:
        if (!ValidItem(c, wParam)) return LB_ERR;
        c.items[wParam].data = static_cast<ULONG_PTR>(lParam);
        return TRUE;
    case LB_GETITEMDATA: return ValidItem(c, wParam) ? static_cast<LRESULT>(c.items[wParam].data) : LB_ERR;
    case LB_SETTOPINDEX:
        // Past the end, the last page is shown, as under Wine.
        if (static_cast<int>(wParam) < 0) return LB_ERR;
        SetTop(c, static_cast<int>(std::min<WPARAM>(wParam, static_cast<WPARAM>(ItemCount(c)))));
        ShowControl(hwnd);
        return 0;
    case LB_GETTOPINDEX: return c.top;
    }
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

}  // namespace

// Where a sorted list takes a new item: before the first that does not
// sort before it (an equal one included, as under Wine), found by halving.
int ItemCount(const Control& c)
{
    return static_cast<int>(c.items.size());
}

bool ValidItem(const Control& c, WPARAM index)
{
    return static_cast<int>(index) >= 0 && static_cast<int>(index) < ItemCount(c);
}

int ItemHeight(const Control& c)
{
    return FaceOf(c.font).cell;
}

LRESULT InsertItem(HWND hwnd, int index, LPARAM text)
{
    Control& c = *ControlView(hwnd);
    if (text == 0) return LB_ERR;
    if (index == -1) index = ItemCount(c);
    if (index < 0 || index > ItemCount(c)) return LB_ERR;
    try {
        c.items.insert(static_cast<size_t>(index), ListItem{reinterpret_cast<const char*>(text), 0, false});
    } catch (const std::bad_alloc&) {
        return LB_ERRSPACE;
    }
    if (c.caret >= index) c.caret++;
    ShowControl(hwnd);
    return index;
}

void KeepTop(Control& c, int top, int page)
{
    c.top = std::max(0, std::min(top, ItemCount(c) - page));
}

void ShowListItem(Control& c, int index, int page)
{
    if (index < 0) return;
    if (index < c.top) KeepTop(c, index, page);
    if (index >= c.top + page) KeepTop(c, index - page + 1, page);
}

int SortedPlace(const ListItems& items, const std::string& text)
{
    return static_cast<int>(items.countBefore([&](const ListItem& item) { return Compare(item.text, text) < 0; }));
}

// One pass in order: the first match after `start`, else the first of all.
int FindItem(const ListItems& items, int start, const std::string& text, bool exact)
{
    int count = static_cast<int>(items.size());
    if (start < -1 || start >= count) start = -1;
    int after = -1, first = -1;
    items.forEach([&](size_t i, const ListItem& item) {
        int at = static_cast<int>(i);
        if ((at > start ? after : first) != -1) return;
        if (exact ? Compare(item.text, text) == 0 : StartsWith(item.text, text)) (at > start ? after : first) = at;
    });
    return after != -1 ? after : first;
}

LRESULT CALLBACK ListBoxProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    Control* c = ControlView(hwnd);
    if (c == nullptr) return DefWindowProcA(hwnd, message, wParam, lParam);  // called for a window not of the class
    switch (message) {
    case WM_CREATE:
        c->brush = SystemColor(COLOR_WINDOW);
        c->caret = -1;
        c->anchor = 0;
        ShowControl(hwnd);
        return 0;
    case WM_PAINT:
        PaintControl(hwnd);
        return 0;
    case WM_SETFONT:
        c->font = FontIndex(reinterpret_cast<HGDIOBJ>(wParam));
        SetTop(*c, c->top);
        ShowControl(hwnd);
        return 0;
    case WM_SETFOCUS:
        NotifyParent(hwnd, LBN_SETFOCUS);
        return 0;
    case WM_KILLFOCUS:
        c->pushed = false;
        ReleaseMouse(hwnd);
        NotifyParent(hwnd, LBN_KILLFOCUS);
        return 0;
    case WM_LBUTTONDOWN:
        Pressed(hwnd, wParam, lParam);
        return 0;
    case WM_LBUTTONDBLCLK:
        if (Notifies(hwnd)) NotifyParent(hwnd, LBN_DBLCLK);
        return 0;
    case WM_LBUTTONUP:
        Released(hwnd);
        return 0;
    case WM_MOUSEWHEEL:
        Wheel(hwnd, wParam);
        return 0;
    case WM_KEYDOWN:
        KeyDown(hwnd, wParam);
        return 0;
    case WM_CHAR:
        Typed(hwnd, static_cast<char>(wParam));
        return 0;
    case WM_KEYUP:
        return 0;
    }
    return Message(hwnd, message, wParam, lParam);
}

}  // namespace win32
