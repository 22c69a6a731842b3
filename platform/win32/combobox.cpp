// The system class COMBOBOX: a field above a list of items. CBS_SIMPLE
// shows the list always below an edit field; CBS_DROPDOWN drops it down
// from a button beside an edit field; CBS_DROPDOWNLIST drops it down from a
// field that shows the selected item and takes no typing. One procedure
// keeps it all (the items and the selection as a list box keeps them, the
// field's text as the window's text, the caret and limit of its typing) and
// tells the parent CBN_SELCHANGE, CBN_EDITUPDATE and CBN_EDITCHANGE (the
// user's changes only), CBN_DROPDOWN, CBN_CLOSEUP, CBN_SETFOCUS and
// CBN_KILLFOCUS. Windows builds it of a child edit and a list of its own;
// none of the functions the layer offers can tell the difference.
#include "layer.h"

#include <algorithm>
#include <cstring>

namespace win32 {

namespace {

// The width of the drop-down button (SM_CXVSCROLL).
const int kButton = 17;
// What the user may type into the field before CB_LIMITTEXT, and after CB_LIMITTEXT 0.
const DWORD kDefaultLimit = 30000;
const DWORD kLargestLimit = 0x7FFFFFFE;

DWORD Type(HWND hwnd)
{
    return FindWindow(hwnd)->style & 0x3;
}

bool Simple(HWND hwnd)
{
    return Type(hwnd) == CBS_SIMPLE;
}

bool ListOnly(HWND hwnd)
{
    return Type(hwnd) == CBS_DROPDOWNLIST;
}


// The items the shown list holds whole (at least one).
int PageSize(const Control& c)
{
    return std::max(1, (c.full - ComboField(c) - 2) / ItemHeight(c));
}

void SetTop(Control& c, int top)
{
    KeepTop(c, top, PageSize(c));
}

void ShowItem(Control& c, int index)
{
    ShowListItem(c, index, PageSize(c));
}

// The window's height follows its list: the field alone, or with the list.
void Fit(HWND hwnd)
{
    Window* window = EditWindow(hwnd);
    Control& c = *window->control;
    window->height = c.dropped ? c.full : std::min(c.full, ComboField(c));
    ShowControl(hwnd);
}

// The selection, and the field shows its item (nothing for -1).
void Select(HWND hwnd, int index)
{
    Control& c = *ControlView(hwnd);
    c.caret = index;
    EditWindow(hwnd)->title = index >= 0 ? c.items[static_cast<size_t>(index)].text : "";
    c.selStart = 0;
    c.selEnd = static_cast<DWORD>(EditWindow(hwnd)->title.size());
    ShowItem(c, index);
    ShowControl(hwnd);
}

void DropDown(HWND hwnd)
{
    Control* c = ControlView(hwnd);
    if (Simple(hwnd) || c->dropped) return;
    NotifyParent(hwnd, CBN_DROPDOWN);
    if ((c = ControlView(hwnd)) == nullptr) return;
    c->dropped = true;
    ShowItem(*c, c->caret);
    Fit(hwnd);
}

void CloseUp(HWND hwnd)
{
    Control* c = ControlView(hwnd);
    if (Simple(hwnd) || !c->dropped) return;
    c->dropped = false;
    Fit(hwnd);
    NotifyParent(hwnd, CBN_CLOSEUP);
}

// The user chose an item. The parent is told before the edit field shows
// it, after a list-only field does, as under Wine.
void Chosen(HWND hwnd, int index)
{
    Control* view = ControlView(hwnd);  // gone if the parent destroyed it on CBN_CLOSEUP
    if (view == nullptr || ItemCount(*view) == 0) return;
    Control& c = *view;
    index = std::max(0, std::min(index, ItemCount(c) - 1));
    if (ListOnly(hwnd)) {
        Select(hwnd, index);
        NotifyParent(hwnd, CBN_SELCHANGE);
        return;
    }
    c.caret = index;
    ShowItem(c, index);
    NotifyParent(hwnd, CBN_SELCHANGE);
    if (ControlView(hwnd) != nullptr && ControlView(hwnd)->caret == index) Select(hwnd, index);
}

LRESULT Delete(HWND hwnd, WPARAM index)
{
    Control& c = *ControlView(hwnd);
    if (!ValidItem(c, index)) return CB_ERR;
    int at = static_cast<int>(index);
    c.items.erase(static_cast<size_t>(at));
    if (c.caret == at) c.caret = -1;
    if (c.caret > at) c.caret--;
    SetTop(c, c.top);
    ShowControl(hwnd);
    return ItemCount(c);
}

LRESULT Find(const Control& c, WPARAM start, LPARAM text, bool exact)
{
    if (text == 0) return CB_ERR;
    return FindItem(c.items, static_cast<int>(start), reinterpret_cast<const char*>(text), exact);
}

// The field's typing: the selection replaced by `text` (up to the limit),
// the caret after it, and the parent told before and after it shows.
void Replace(HWND hwnd, const std::string& text)
{
    Control& c = *ControlView(hwnd);
    std::string& title = EditWindow(hwnd)->title;
    DWORD from = std::min(c.selStart, c.selEnd), to = std::max(c.selStart, c.selEnd);
    size_t kept = title.size() - (to - from);
    if (!text.empty() && kept + text.size() > c.limit) return;
    if (text.empty() && from == to) return;
    title.replace(from, to - from, text);
    c.selStart = c.selEnd = from + static_cast<DWORD>(text.size());
    NotifyParent(hwnd, CBN_EDITUPDATE);
    ShowControl(hwnd);
    NotifyParent(hwnd, CBN_EDITCHANGE);
}

void Typed(HWND hwnd, unsigned char character)
{
    Control& c = *ControlView(hwnd);
    if (ListOnly(hwnd)) {
        if (character < 0x20) return;
        int found = FindItem(c.items, c.caret, std::string(1, static_cast<char>(character)), false);
        if (found >= 0) Chosen(hwnd, found);
        return;
    }
    if (character == '\b') {
        if (c.selStart == c.selEnd && c.selEnd > 0) c.selStart = c.selEnd - 1;
        Replace(hwnd, "");
        return;
    }
    if (character < 0x20 || character == 0x7F) return;
    Replace(hwnd, std::string(1, static_cast<char>(character)));
}

void KeyDown(HWND hwnd, WPARAM key)
{
    Control& c = *ControlView(hwnd);
    switch (key) {
    case VK_F4:
        if (c.dropped) CloseUp(hwnd); else DropDown(hwnd);
        return;
    case VK_RETURN:
    case VK_ESCAPE: CloseUp(hwnd); return;
    case VK_DOWN: Chosen(hwnd, c.caret + 1); return;
    case VK_UP: Chosen(hwnd, c.caret < 0 ? 0 : c.caret - 1); return;
    }
}

// A press: on the field (or on the button of a CBS_DROPDOWN) the list drops
// down or closes up; on an item of the list shown, the item is chosen and a
// dropped list closes up.
void Pressed(HWND hwnd, LPARAM at)
{
    SetFocus(hwnd);
    Control* c = ControlView(hwnd);
    if (c == nullptr) return;
    int x = static_cast<short>(LOWORD(at)), y = static_cast<short>(HIWORD(at));
    int field = ComboField(*c), width = c->place.right - c->place.left;
    if (y < field) {
        bool onButton = ListOnly(hwnd) || (Type(hwnd) == CBS_DROPDOWN && x >= width - kButton);
        if (!onButton) {
            c->selStart = c->selEnd = static_cast<DWORD>(FindWindow(hwnd)->title.size());
            ShowControl(hwnd);
        } else if (c->dropped) {
            CloseUp(hwnd);
        } else {
            DropDown(hwnd);
        }
        return;
    }
    if (!c->dropped) return;
    int index = c->top + (y - field - 1) / ItemHeight(*c);
    if (y - field - 1 < 0 || index >= ItemCount(*c)) return;
    c->caret = index;  // the list's selection, then the close-up, then the parent told, as under Wine
    CloseUp(hwnd);
    Chosen(hwnd, index);
}

LRESULT SetText(HWND hwnd, LPARAM lParam)
{
    const char* text = lParam != 0 ? reinterpret_cast<const char*>(lParam) : "";
    // A list-only combo box has no edit field to take it, as documented.
    if (ListOnly(hwnd)) return CB_ERR;
    DefWindowProcA(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text));
    if (Control* now = ControlView(hwnd)) now->selStart = now->selEnd = 0;
    return TRUE;
}

LRESULT Message(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    Control& c = *ControlView(hwnd);
    switch (message) {
    case CB_ADDSTRING:
        if (lParam == 0) return CB_ERR;
        return InsertItem(hwnd, (FindWindow(hwnd)->style & CBS_SORT) ? SortedPlace(c.items, reinterpret_cast<const char*>(lParam)) : -1,
                      lParam);
    case CB_INSERTSTRING: return InsertItem(hwnd, static_cast<int>(wParam), lParam);
    case CB_DELETESTRING: return Delete(hwnd, wParam);
    case CB_RESETCONTENT:
        c.items.clear();
        c.top = 0;
        Select(hwnd, -1);
        return TRUE;  // documented as CB_OKAY; TRUE, as Microsoft's remark on it and Wine say
    case CB_GETCOUNT: return ItemCount(c);
    case CB_GETCURSEL: return c.caret;
    case CB_SETCURSEL:
        if (!ValidItem(c, wParam)) {
            Select(hwnd, -1);
            return CB_ERR;
        }
        Select(hwnd, static_cast<int>(wParam));
        return static_cast<LRESULT>(wParam);
    case CB_GETLBTEXT:
        if (!ValidItem(c, wParam) || lParam == 0) return CB_ERR;
        std::memcpy(reinterpret_cast<char*>(lParam), c.items[wParam].text.c_str(), c.items[wParam].text.size() + 1);
        return static_cast<LRESULT>(c.items[wParam].text.size());
    case CB_GETLBTEXTLEN: return ValidItem(c, wParam) ? static_cast<LRESULT>(c.items[wParam].text.size()) : CB_ERR;
    case CB_FINDSTRING: return Find(c, wParam, lParam, false);
    case CB_FINDSTRINGEXACT: return Find(c, wParam, lParam, true);
    case CB_SELECTSTRING: {
        LRESULT found = Find(c, wParam, lParam, false);
        if (found != CB_ERR) Select(hwnd, static_cast<int>(found));
        return found;
    }
    case CB_SETITEMDATA:
        if (!ValidItem(c, wParam)) return CB_ERR;
        c.items[wParam].data = static_cast<ULONG_PTR>(lParam);
        return TRUE;
    case CB_GETITEMDATA: return ValidItem(c, wParam) ? static_cast<LRESULT>(c.items[wParam].data) : CB_ERR;
    case CB_SHOWDROPDOWN:
        if (wParam != 0) DropDown(hwnd); else CloseUp(hwnd);
        return TRUE;
    case CB_GETDROPPEDSTATE: return !Simple(hwnd) && c.dropped ? TRUE : FALSE;
    case CB_LIMITTEXT:
        c.limit = wParam != 0 ? static_cast<DWORD>(wParam) : kLargestLimit;
        return TRUE;
    }
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

}  // namespace

LRESULT CALLBACK ComboBoxProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    Control* c = ControlView(hwnd);
    if (c == nullptr) return DefWindowProcA(hwnd, message, wParam, lParam);  // called for a window not of the class
    switch (message) {
    case WM_CREATE:
        c->brush = c->listBrush = SystemColor(COLOR_WINDOW);
        c->caret = -1;
        c->limit = kDefaultLimit;
        c->full = FindWindow(hwnd)->height;
        c->dropped = Simple(hwnd);
        if (ListOnly(hwnd)) EditWindow(hwnd)->title.clear();  // it shows the selected item only
        Fit(hwnd);
        return 0;
    case WM_PAINT:
        PaintControl(hwnd);
        return 0;
    case WM_SETFONT:
        c->font = FontIndex(reinterpret_cast<HGDIOBJ>(wParam));
        Fit(hwnd);
        return 0;
    case WM_SETFOCUS:
        c->selStart = 0;
        c->selEnd = static_cast<DWORD>(FindWindow(hwnd)->title.size());
        ShowControl(hwnd);
        NotifyParent(hwnd, CBN_SETFOCUS);
        return 0;
    case WM_KILLFOCUS:
        CloseUp(hwnd);
        NotifyParent(hwnd, CBN_KILLFOCUS);
        return 0;
    case WM_SETTEXT: return SetText(hwnd, lParam);
    case WM_LBUTTONDOWN:
        Pressed(hwnd, lParam);
        return 0;
    case WM_LBUTTONUP:
    case WM_KEYUP:
        return 0;
    case WM_KEYDOWN:
        KeyDown(hwnd, wParam);
        return 0;
    case WM_CHAR:
        Typed(hwnd, static_cast<unsigned char>(wParam));
        return 0;
    }
    return Message(hwnd, message, wParam, lParam);
}

}  // namespace win32
