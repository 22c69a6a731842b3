// Windows: the class table (the system classes BUTTON, EDIT, STATIC,
// SCROLLBAR and the dialog class registered at start-up beside the
// program's), the one table of windows, the message boxes included,
// top-level or children, their geometry, text and window longs, default
// processing, and the sequences of messages Windows sends when a window is
// created, shown, moved, sized, minimised, maximised, restored and
// destroyed: each sequence is one function below, in the order Windows
// sends its messages. A class's own state and messages are its file's
// (button.cpp, edit.cpp, static.cpp).
#include "layer.h"
#include "trace.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <strings.h>

namespace win32 {

namespace {

struct WindowClass {
    ATOM atom;
    std::string name;
    UINT style;
    WNDPROC proc;
    HBRUSH background;
    std::optional<ControlKind> shown;  // a system class the backends show as a control
    std::optional<ResourceId> menu;    // the MENU resource of its windows' bar (lpszMenuName)
    HCURSOR cursor = nullptr;          // hCursor
    LPCSTR standardCursor = nullptr;   // a system class's IDC_ cursor, made at its first use
};

// The system classes, with the atoms Windows documents for them. The
// dialog class's windows are filled with the colour of dialogs.
std::vector<WindowClass> SystemClasses()
{
    return {{0x0080, "Button", 0, ButtonProc, nullptr, ControlKind::Button, std::nullopt, nullptr, IDC_ARROW},
            {0x0081, "Edit", 0, EditProc, nullptr, ControlKind::Edit, std::nullopt, nullptr, IDC_IBEAM},
            {0x0082, "Static", 0, StaticProc, nullptr, ControlKind::Static, std::nullopt, nullptr, IDC_ARROW},
            {0x0083, "ListBox", CS_DBLCLKS, ListBoxProc, nullptr, ControlKind::ListBox, std::nullopt, nullptr, IDC_ARROW},
            {0x0084, "ScrollBar", 0, ScrollBarProc, nullptr, std::nullopt, std::nullopt, nullptr, IDC_ARROW},
            {0x0085, "ComboBox", CS_DBLCLKS, ComboBoxProc, nullptr, ControlKind::ComboBox, std::nullopt, nullptr, IDC_ARROW},
            {0x8002, kDialogClass, 0, DialogClassProc, reinterpret_cast<HBRUSH>(COLOR_3DFACE + 1), std::nullopt,
             std::nullopt, nullptr, IDC_ARROW},
            {0x8000, kMenuClass, 0, PopupMenuProc, nullptr, std::nullopt, std::nullopt, nullptr, IDC_ARROW}};
}

const size_t kSystemClasses = SystemClasses().size();

std::vector<WindowClass> classes = SystemClasses();
std::map<HWND, Window> windows;  // by handle: the creation order
std::set<HWND> destroying;  // the windows whose destruction has begun
std::uintptr_t lastHandle = 0;

// Where Windows keeps a minimised window, off the screen.
const int kMinimizedPosition = -32000;
// The largest frame, as Windows' maximum tracking size bounds it (for a
// large screen): its image stays within 64 MiB.
const int kLargestFrame = 4096;

int Bounded(int size)
{
    return std::min(std::max(size, 0), kLargestFrame);
}

const WindowClass* FindClass(LPCSTR name)
{
    for (const WindowClass& c : classes) {
        bool same = IS_INTRESOURCE(name) ? c.atom == reinterpret_cast<std::uintptr_t>(name)
                                         : ::strcasecmp(c.name.c_str(), name) == 0;  // as on Windows
        if (same) return &c;
    }
    return nullptr;
}

ATOM AddClass(UINT style, WNDPROC proc, HBRUSH background, LPCSTR menu, LPCSTR name, HCURSOR cursor)
{
    if (proc == nullptr || name == nullptr || IS_INTRESOURCE(name) || FindClass(name) != nullptr) return 0;
    ATOM atom = static_cast<ATOM>(0xC000 + classes.size() - kSystemClasses);
    std::optional<ResourceId> menuName;
    if (menu != nullptr) menuName = IdOf(menu);
    classes.push_back({atom, name, style, proc, background, std::nullopt, menuName, cursor});
    return atom;
}

int MenuBar(const Window& window)
{
    return window.menu != nullptr ? kMenuBarHeight : 0;
}

// The frame around a client area of that size.
void SetFrameFor(Window& window, SIZE client)
{
    SIZE bars = ScrollBarsOf(window);
    window.width = Bounded(client.cx + 2 * kFrameSide + bars.cx);
    window.height = Bounded(client.cy + kFrameTop + kFrameSide + MenuBar(window) + bars.cy);
}

// The client sizes the user may give a top-level window, as its procedure
// answers WM_GETMINMAXINFO: Windows' defaults filled in first, each
// tracking size then brought within 0 .. kLargestFrame, the smallest winning
// over a largest below it.
struct Limits {
    SIZE smallest, largest;
};

SIZE ClientOfFrame(const Window& window, POINT frame)
{
    Window sized = window;
    sized.placement = Placement::Normal;
    sized.width = Bounded(frame.x);
    sized.height = Bounded(frame.y);
    return ClientSize(sized);
}

Limits AskLimits(HWND hwnd)
{
    SIZE screen = TheBackend().screenSize();
    MINMAXINFO info{};
    info.ptMaxSize = {screen.cx + 2 * kFrameSide, screen.cy + 2 * kFrameSide};
    info.ptMaxPosition = {-kFrameSide, -kFrameSide};
    info.ptMinTrackSize = {kMinTrackWidth, kMinTrackHeight};
    info.ptMaxTrackSize = {std::min(kLargestFrame, screen.cx + 2 * kFrameSide),
                           std::min(kLargestFrame, screen.cy + 2 * kFrameSide)};
    Deliver(hwnd, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    const Window* window = FindWindow(hwnd);
    if (window == nullptr) return {};
    POINT smallest = info.ptMinTrackSize;
    POINT largest = {std::max(info.ptMaxTrackSize.x, smallest.x), std::max(info.ptMaxTrackSize.y, smallest.y)};
    Limits limits = {ClientOfFrame(*window, smallest), ClientOfFrame(*window, largest)};
    TheBackend().limitSize(*window, limits.smallest, limits.largest);
    return limits;
}

SIZE WithinLimits(SIZE client, const Limits& limits)
{
    return {std::min(std::max(client.cx, limits.smallest.cx), limits.largest.cx),
            std::min(std::max(client.cy, limits.smallest.cy), limits.largest.cy)};
}

LPARAM PointParam(int x, int y)
{
    // As Windows passes it: the 32-bit value, sign-extended.
    return static_cast<LPARAM>(static_cast<LONG>(MAKELONG(x, y)));
}

LPARAM SizeParam(SIZE size)
{
    return MAKELPARAM(size.cx, size.cy);
}

// A top-level window hears of its client area's place on the screen, a
// child of its place in its parent's client area.
void SendMove(const Window& window)
{
    POINT origin = ClientOrigin(window);
    if (const Window* parent = FindWindow(window.parent)) {
        POINT within = ClientOrigin(*parent);
        origin = {origin.x - within.x, origin.y - within.y};
    }
    Deliver(window.handle, WM_MOVE, 0, PointParam(origin.x, origin.y));
}

void SendSize(const Window& window, WPARAM kind)
{
    Deliver(window.handle, WM_SIZE, kind, SizeParam(ClientSize(window)));
}

// The client area takes a new size (or stays): the image keeps what stays,
// the new strips are to be painted, and WM_SIZE tells the procedure.
void Resize(HWND hwnd, SIZE before, bool repaint)
{
    Window* window = EditWindow(hwnd);
    SIZE after = ClientSize(*window);
    ResizeImage(*window, after);
    if (repaint) InvalidateResize(*window, before, after);
}

// What a child covered of its parent is to be painted again, erased at
// once, as Windows does when it hides or moves a child.
void UncoverParent(const Window& child)
{
    Window* parent = EditWindow(child.parent);
    if (parent == nullptr) return;
    AddToUpdate(*parent, {child.x, child.y, child.x + child.width, child.y + child.height}, true);
    EraseNow(parent->handle);
}

// A child's frame, in its parent's client coordinates.
RECT ChildFrame(const Window& child)
{
    return {child.x, child.y, child.x + child.width, child.y + child.height};
}

// The control's view follows its window, and the backend shows it.
void SyncView(Window& window)
{
    Control& view = *window.control;
    view.style = window.style;
    view.id = window.id;
    view.place = ChildFrame(window);
    view.text = window.title;
}

// The message a control asks its parent for its colours with, as under
// Wine: a push button WM_CTLCOLORBTN, an edit that takes typing and a
// combo box's field WM_CTLCOLOREDIT, a list box WM_CTLCOLORLISTBOX, the
// others (a label, a read-only or disabled edit, a check box, a radio
// button, a group box) WM_CTLCOLORSTATIC.
UINT ColourMessage(const Window& window)
{
    switch (window.control->kind) {
    case ControlKind::Button:
        return (window.style & 0x0F) <= BS_DEFPUSHBUTTON ? WM_CTLCOLORBTN : WM_CTLCOLORSTATIC;
    case ControlKind::Edit:
        return (window.style & (ES_READONLY | WS_DISABLED)) ? WM_CTLCOLORSTATIC : WM_CTLCOLOREDIT;
    case ControlKind::Static: return WM_CTLCOLORSTATIC;
    case ControlKind::ListBox: return WM_CTLCOLORLISTBOX;
    case ControlKind::ComboBox: return WM_CTLCOLOREDIT;
    }
    return WM_CTLCOLORSTATIC;
}

// The background colour DefWindowProcA answers a WM_CTLCOLOR* message with,
// as under Wine: an edit's and a list box's the window's, the others' the
// buttons' face.
int DefaultBackground(UINT message)
{
    return message == WM_CTLCOLOREDIT || message == WM_CTLCOLORLISTBOX ? COLOR_WINDOW : COLOR_BTNFACE;
}

// The colours a control is drawn with: the parent's answer (brush, text
// and background colours, mode) where the control takes it. A push button
// is always drawn in the system's colours, as Windows documents; a disabled
// edit's text is always COLOR_GRAYTEXT; a group box shows its parent
// through it.
void KeepColours(Control& c, const Window& window, std::optional<COLORREF> brush, COLORREF text, COLORREF back,
                 bool opaque)
{
    bool push = c.kind == ControlKind::Button && (window.style & 0x0F) <= BS_DEFPUSHBUTTON;
    if (push) {
        brush = back = SystemColor(COLOR_BTNFACE);
        text = SystemColor(COLOR_BTNTEXT);
        opaque = false;
    }
    if (c.kind == ControlKind::Edit && (window.style & WS_DISABLED)) text = SystemColor(COLOR_GRAYTEXT);
    if (c.kind == ControlKind::Button && (window.style & 0x0F) == BS_GROUPBOX) brush.reset();
    c.brush = brush;
    c.textColor = text;
    c.textBack = back;
    c.opaqueText = opaque;
}

// A control's colours before it is first drawn: nothing of its background
// shows yet, its text in the default colours.
void DefaultColours(Window& window)
{
    KeepColours(*window.control, window, std::nullopt, SystemColor(COLOR_WINDOWTEXT),
                SystemColor(DefaultBackground(ColourMessage(window))), false);
}

// The first show tells the procedure its size and place.
void FirstPlace(HWND hwnd)
{
    Window* window = EditWindow(hwnd);
    if (window == nullptr || window->placed) return;
    window->placed = true;
    SendSize(*window, SIZE_RESTORED);
    window = EditWindow(hwnd);
    if (window != nullptr) SendMove(*window);
}

// Showing: the whole client area is to be painted; a top-level window gets
// the keyboard; the background is erased; the first show tells the
// procedure its size and place.
void ShowSequence(HWND hwnd)
{
    Window* window = EditWindow(hwnd);
    window->style |= WS_VISIBLE;
    if (window->control) {
        ShowControl(hwnd);
        FirstPlace(hwnd);
        return;
    }
    if (window->framed) TheBackend().showWindow(*window, true);
    window = EditWindow(hwnd);
    if (window == nullptr) return;
    ResizeImage(*window, ClientSize(*window));
    AddToUpdate(*window, {0, 0, ClientSize(*window).cx, ClientSize(*window).cy}, true);
    if (window->parent == nullptr) UserFocus(hwnd, true);
    EraseNow(hwnd);
    FirstPlace(hwnd);
}

// Hiding: a child's keyboard goes to its parent, a top-level's to the desktop.
void HideSequence(HWND hwnd)
{
    Window* window = EditWindow(hwnd);
    HWND parent = window->parent;
    window->style &= ~static_cast<DWORD>(WS_VISIBLE);
    if (window->control) {
        ShowControl(hwnd);
    } else if (window->framed) {
        TheBackend().showWindow(*window, false);
    } else {
        UncoverParent(*window);
    }
    FocusLeaves(hwnd, parent);
}

// Minimising: the keyboard goes, the window moves off the screen, and its
// client area is empty (the image is kept for the restore).
void MinimizeSequence(HWND hwnd)
{
    UserFocus(hwnd, false);
    Window* window = EditWindow(hwnd);
    if (window == nullptr) return;
    window->placement = Placement::Minimized;
    Deliver(hwnd, WM_MOVE, 0, PointParam(kMinimizedPosition, kMinimizedPosition));
    window = EditWindow(hwnd);
    if (window != nullptr) SendSize(*window, SIZE_MINIMIZED);
}

// Restoring, maximising or sizing: the client area comes back (all of it to
// be painted after a minimise, the new strips otherwise) and is erased, then
// WM_MOVE if it moved (always after a minimise: it comes back from off the
// screen) and WM_SIZE if its size or placement changed (a window only moved
// hears no WM_SIZE); a window restored from the task bar gets the keyboard.
void PlaceSequence(HWND hwnd, Placement placement, POINT origin, SIZE client)
{
    Window* window = EditWindow(hwnd);
    bool wasMinimized = window->placement == Placement::Minimized;
    bool newPlacement = window->placement != placement;
    SIZE before = ClientSize(*window);
    POINT originBefore = ClientOrigin(*window);
    window->placement = placement;
    window->x += origin.x - originBefore.x;
    window->y += origin.y - originBefore.y;
    SetFrameFor(*window, client);
    Resize(hwnd, before, true);
    EraseNow(hwnd);
    window = EditWindow(hwnd);
    bool moved = origin.x != originBefore.x || origin.y != originBefore.y;
    if (window != nullptr && (wasMinimized || moved)) SendMove(*window);
    window = EditWindow(hwnd);
    if (window == nullptr) return;
    if (newPlacement || client.cx != before.cx || client.cy != before.cy) {
        SendSize(*window, placement == Placement::Maximized ? SIZE_MAXIMIZED : SIZE_RESTORED);
    }
    if (wasMinimized) UserFocus(hwnd, true);
}

// Moving and sizing the frame (a child's within its parent's client area):
// the new strips are to be painted and are erased, then WM_MOVE if the
// client area moved, WM_SIZE if it changed size.
void RepositionSequence(HWND hwnd, int x, int y, int width, int height, bool repaint)
{
    Window* window = EditWindow(hwnd);
    POINT originBefore = ClientOrigin(*window);
    SIZE before = ClientSize(*window);
    if (!window->control && window->parent != nullptr && (window->style & WS_VISIBLE)) UncoverParent(*window);
    window->x = x;
    window->y = y;
    window->width = width;
    window->height = height;
    if (window->control) {
        ShowControl(hwnd);
    } else if (window->framed) {
        TheBackend().moveWindow(*window);
    }
    window = EditWindow(hwnd);
    POINT originAfter = ClientOrigin(*window);
    SIZE after = ClientSize(*window);
    bool sized = after.cx != before.cx || after.cy != before.cy;
    if (!window->control) {
        Resize(hwnd, before, repaint);
        EraseNow(hwnd);
        window = EditWindow(hwnd);
        // A child shows what it had drawn in its new place.
        if (window != nullptr) MarkDrawn(*window, {0, 0, after.cx, after.cy});
    }
    window = EditWindow(hwnd);
    if (window != nullptr && (originAfter.x != originBefore.x || originAfter.y != originBefore.y)) SendMove(*window);
    window = EditWindow(hwnd);
    if (window != nullptr && sized) SendSize(*window, SIZE_RESTORED);
}

// WM_DESTROY to the window, then to its children, which still exist.
void SendDestroy(HWND hwnd)
{
    Deliver(hwnd, WM_DESTROY, 0, 0);
    for (HWND child : ChildrenOf(hwnd)) SendDestroy(child);
}

// WM_NCDESTROY to the children before the window itself; each then goes
// with its timers, queued messages and state.
void SendNcDestroy(HWND hwnd)
{
    for (HWND child : ChildrenOf(hwnd)) SendNcDestroy(child);
    Deliver(hwnd, WM_NCDESTROY, 0, 0);
    auto found = windows.find(hwnd);
    if (found == windows.end()) return;
    if (found->second.control) {
        TheBackend().destroyControl(*found->second.control);
    } else if (found->second.framed) {
        TheBackend().destroyWindow(found->second);
    }
    windows.erase(found);
    destroying.erase(hwnd);
    DropMessagesOf(hwnd);
    KillTimersOf(hwnd);
}

void MarkDestroying(HWND hwnd)
{
    destroying.insert(hwnd);
    for (HWND child : ChildrenOf(hwnd)) MarkDestroying(child);
}

// The framed windows that the window owns (its dialog boxes; a message box
// ends its own loop when its owner goes).
std::vector<HWND> OwnedBy(HWND owner)
{
    std::vector<HWND> owned;
    for (const auto& entry : windows) {
        if (entry.second.owner == owner && entry.second.framed) owned.push_back(entry.first);
    }
    return owned;
}

// Destroying, in Windows' order: the windows it owns first, then the window
// hidden (the keyboard leaves it), WM_DESTROY to it and then to its
// children, WM_NCDESTROY to the children before the window itself. Once
// begun, it is not begun again.
void DestroySequence(HWND hwnd)
{
    const Window* window = FindWindow(hwnd);
    if (window == nullptr || destroying.count(hwnd) != 0) return;
    MarkDestroying(hwnd);
    for (HWND owned : OwnedBy(hwnd)) DestroySequence(owned);
    window = FindWindow(hwnd);
    if (window == nullptr) return;
    if (window->style & WS_VISIBLE) {
        HideSequence(hwnd);
    } else {
        FocusLeaves(hwnd, window->parent);
    }
    SendDestroy(hwnd);
    SendNcDestroy(hwnd);
}

// The text of a window, WM_SETTEXT's default processing: a control shows it,
// a top-level window's frame shows it as its title.
void SetText(HWND hwnd, LPCSTR text)
{
    Window* window = EditWindow(hwnd);
    window->title = text != nullptr ? text : "";
    if (window->control) {
        ShowControl(hwnd);
    } else if (window->framed) {
        TheBackend().setTitle(*window);
    }
}

LRESULT CopyText(const Window& window, WPARAM size, LPARAM buffer)
{
    char* out = reinterpret_cast<char*>(buffer);
    if (out == nullptr || size == 0) return 0;
    size_t copied = std::min(window.title.size(), static_cast<size_t>(size) - 1);
    std::memcpy(out, window.title.data(), copied);
    out[copied] = '\0';
    return static_cast<LRESULT>(copied);
}

// The value of a window long, and where SetWindowLongPtrA writes it; false
// for an index the layer does not keep.
bool WindowLong(Window& window, int index, LONG_PTR& value)
{
    switch (index) {
    case GWLP_WNDPROC: value = reinterpret_cast<LONG_PTR>(window.proc); return true;
    case GWLP_ID: value = window.id; return true;
    case GWL_STYLE: value = static_cast<LONG_PTR>(window.style); return true;
    case GWL_EXSTYLE: value = static_cast<LONG_PTR>(window.exStyle); return true;
    case GWLP_USERDATA: value = window.userData; return true;
    }
    LONG_PTR* dialogLong = DialogLong(window.handle, index);
    if (dialogLong != nullptr) value = *dialogLong;
    return dialogLong != nullptr;
}

void SetWindowLong(HWND hwnd, int index, LONG_PTR value)
{
    Window& window = *EditWindow(hwnd);
    switch (index) {
    case GWLP_WNDPROC: window.proc = reinterpret_cast<WNDPROC>(value); break;
    case GWLP_ID: window.id = static_cast<int>(value); break;
    case GWL_STYLE: window.style = static_cast<DWORD>(value); break;
    case GWL_EXSTYLE: window.exStyle = static_cast<DWORD>(value); break;
    case GWLP_USERDATA: window.userData = value; break;
    default:
        if (LONG_PTR* dialogLong = DialogLong(hwnd, index)) *dialogLong = value;
    }
    if (window.control && (index == GWL_STYLE || index == GWLP_ID)) ShowControl(hwnd);
}

// SetWindowLongPtrA and SetWindowLongA: the previous value, 0 for an
// unknown window or index.
LONG_PTR ExchangeWindowLong(HWND hwnd, int index, LONG_PTR value)
{
    Window* window = EditWindow(hwnd);
    LONG_PTR previous = 0;
    if (window == nullptr || !WindowLong(*window, index, previous)) return 0;
    SetWindowLong(hwnd, index, value);
    return previous;
}

LONG_PTR ReadWindowLong(HWND hwnd, int index)
{
    Window* window = EditWindow(hwnd);
    LONG_PTR value = 0;
    if (window == nullptr || !WindowLong(*window, index, value)) return 0;
    return value;
}

// WM_CONTEXTMENU's lParam for a menu asked for from the keyboard: x = y = -1.
const LPARAM kFromKeyboard = -1;

// The point moved by the window's client origin on the screen, `sign` times.
// The frame on the screen (a minimised window has none here).
RECT FrameOnScreen(const Window& window)
{
    POINT corner = {window.x, window.y};
    if (const Window* parent = FindWindow(window.parent)) {
        POINT within = ClientOrigin(*parent);
        corner = {within.x + window.x, within.y + window.y};
    }
    if (window.placement == Placement::Minimized) return {0, 0, 0, 0};
    return {corner.x, corner.y, corner.x + window.width, corner.y + window.height};
}

// WM_NCHITTEST's default: the client area, a child's border, a top-level
// window's sizing edges (WS_THICKFRAME, its corners too), caption and menu
// bar, or nowhere.
LRESULT HitTest(const Window& window, POINT at)
{
    RECT frame = FrameOnScreen(window);
    bool inFrame = at.x >= frame.left && at.y >= frame.top && at.x < frame.right && at.y < frame.bottom;
    if (!inFrame) return HTNOWHERE;
    POINT client = ClientOrigin(window);
    SIZE size = ClientSize(window);
    if (at.x >= client.x && at.y >= client.y && at.x < client.x + size.cx && at.y < client.y + size.cy) return HTCLIENT;
    if (window.parent != nullptr || (window.style & WS_THICKFRAME) == 0) {
        if (window.parent == nullptr && at.y >= frame.top + kFrameSide && at.y < client.y - MenuBar(window)) return HTCAPTION;
        return HTBORDER;
    }
    bool left = at.x < frame.left + kFrameSide, right = at.x >= frame.right - kFrameSide;
    bool top = at.y < frame.top + kFrameSide, bottom = at.y >= frame.bottom - kFrameSide;
    if (top) return left ? HTTOPLEFT : right ? HTTOPRIGHT : HTTOP;
    if (bottom) return left ? HTBOTTOMLEFT : right ? HTBOTTOMRIGHT : HTBOTTOM;
    if (left) return HTLEFT;
    if (right) return HTRIGHT;
    return at.y < client.y - MenuBar(window) ? HTCAPTION : HTMENU;
}

// The cursor DefWindowProc shows for a hit-test code: the class cursor
// over the client area (none: the cursor stays), the sizing arrows over
// the edges, the arrow elsewhere.
HCURSOR DefaultCursor(const Window& window, LRESULT hit)
{
    switch (hit) {
    case HTCLIENT: {
        const WindowClass* c = FindClass(window.className.c_str());
        if (c == nullptr) return nullptr;
        return c->cursor != nullptr ? c->cursor : c->standardCursor != nullptr ? StandardCursorOf(c->standardCursor) : nullptr;
    }
    case HTLEFT: case HTRIGHT: return StandardCursorOf(IDC_SIZEWE);
    case HTTOP: case HTBOTTOM: return StandardCursorOf(IDC_SIZENS);
    case HTTOPLEFT: case HTBOTTOMRIGHT: return StandardCursorOf(IDC_SIZENWSE);
    case HTTOPRIGHT: case HTBOTTOMLEFT: return StandardCursorOf(IDC_SIZENESW);
    }
    return StandardCursorOf(IDC_ARROW);
}

// WM_SETCURSOR's default: the parent is asked first (TRUE from it ends
// there, TRUE); a click where nothing is (HTERROR) beeps; the cursor is set
// for the hit-test code, and FALSE returned, as under Wine (the
// documentation does not say).
LRESULT DefaultSetCursor(HWND hwnd, WPARAM wParam, LPARAM lParam)
{
    const Window* window = FindWindow(hwnd);
    if (window->parent != nullptr && Deliver(window->parent, WM_SETCURSOR, wParam, lParam) != FALSE) return TRUE;
    if ((window = FindWindow(hwnd)) == nullptr) return FALSE;
    auto hit = static_cast<short>(LOWORD(lParam));
    UINT mouse = HIWORD(lParam);
    if (hit == HTERROR) {
        bool press = mouse == WM_LBUTTONDOWN || mouse == WM_RBUTTONDOWN || mouse == WM_MBUTTONDOWN;
        LayerCall layer;
        if (press) MessageBeep(0);
        return FALSE;
    }
    HCURSOR cursor = DefaultCursor(*window, hit);
    if (cursor != nullptr) ShowCursorImage(cursor);
    return FALSE;
}

BOOL MovePoint(HWND hwnd, LPPOINT point, int sign)
{
    const Window* window = FindWindow(hwnd);
    if (window == nullptr || point == nullptr) return FALSE;
    POINT origin = ClientOrigin(*window);
    *point = {point->x + sign * origin.x, point->y + sign * origin.y};
    return TRUE;
}

}  // namespace

std::uintptr_t NewHandle()
{
    return ++lastHandle;
}

SIZE ScrollBarsOf(const Window& window)
{
    if (window.control) return {0, 0};  // a list box or an edit draws its bar within its own picture
    return {(window.style & WS_VSCROLL) ? kScrollBarSize : 0, (window.style & WS_HSCROLL) ? kScrollBarSize : 0};
}

SIZE ClientSize(const Window& window)
{
    SIZE bars = ScrollBarsOf(window);
    if (window.parent != nullptr) {
        LONG edge = FrameEdge(window);
        return {std::max<LONG>(0, window.width - 2 * edge - bars.cx), std::max<LONG>(0, window.height - 2 * edge - bars.cy)};
    }
    if (window.placement == Placement::Minimized) return {0, 0};
    LONG width = window.width - 2 * kFrameSide - bars.cx;
    LONG height = window.height - kFrameTop - kFrameSide - MenuBar(window) - bars.cy;
    return {std::max<LONG>(0, width), std::max<LONG>(0, height)};
}

POINT ClientOrigin(const Window& window)
{
    if (const Window* parent = FindWindow(window.parent)) {
        POINT within = ClientOrigin(*parent);
        LONG edge = FrameEdge(window);
        return {within.x + window.x + edge, within.y + window.y + edge};
    }
    return {window.x + kFrameSide, window.y + kFrameTop + MenuBar(window)};
}

const Window* FindWindow(HWND handle)
{
    return EditWindow(handle);
}

LONG FrameEdge(const Window& child)
{
    return ((child.style & WS_BORDER) ? 1 : 0) + ((child.exStyle & WS_EX_CLIENTEDGE) ? kClientEdge : 0);
}

Window* EditWindow(HWND handle)
{
    auto found = windows.find(handle);
    return found == windows.end() ? nullptr : &found->second;
}

std::vector<HWND> LiveWindows()
{
    std::vector<HWND> live;
    for (const auto& entry : windows) {
        if (entry.second.framed) live.push_back(entry.first);
    }
    return live;
}

std::vector<HWND> AllWindows()
{
    std::vector<HWND> all;
    for (const auto& entry : windows) all.push_back(entry.first);
    return all;
}

bool IsShown(HWND hwnd)
{
    for (const Window* w = FindWindow(hwnd); w != nullptr; w = FindWindow(w->parent)) {
        if ((w->style & WS_VISIBLE) == 0 || w->placement == Placement::Minimized) return false;
        if (w->parent == nullptr) return true;
    }
    return false;
}

RECT ClientInTop(const Window& window)
{
    POINT origin = ClientOrigin(window), top = ClientOrigin(*FindWindow(TopOf(window.handle)));
    SIZE size = ClientSize(window);
    LONG x = origin.x - top.x, y = origin.y - top.y;
    return {x, y, x + size.cx, y + size.cy};
}

std::vector<HWND> ChildrenOf(HWND parent)
{
    std::vector<HWND> children;
    for (const auto& entry : windows) {
        if (entry.second.parent == parent && parent != nullptr) children.push_back(entry.first);
    }
    return children;
}

HWND TopOf(HWND hwnd)
{
    const Window* window = FindWindow(hwnd);
    while (window != nullptr && window->parent != nullptr) window = FindWindow(window->parent);
    return window != nullptr ? window->handle : nullptr;
}

bool IsWithin(HWND hwnd, HWND ancestor)
{
    for (const Window* w = FindWindow(hwnd); w != nullptr; w = FindWindow(w->parent)) {
        if (w->handle == ancestor) return true;
    }
    return false;
}

const Control* FindControl(HWND handle)
{
    return ControlView(handle);
}

Control* ControlView(HWND hwnd)
{
    Window* window = EditWindow(hwnd);
    return window != nullptr && window->control ? &*window->control : nullptr;
}

std::vector<const Control*> ControlsOf(HWND parent)
{
    std::vector<const Control*> found;
    for (HWND child : ChildrenOf(parent)) {
        if (const Control* c = FindControl(child)) found.push_back(c);
    }
    return found;
}

void ShowControl(HWND hwnd)
{
    Window* window = EditWindow(hwnd);
    if (window == nullptr || !window->control) return;
    SyncView(*window);
    TheBackend().updateControl(*window->control);
    // Drawn anew: its WM_PAINT asks its parent for its colours again.
    if (window->style & WS_VISIBLE) AddToUpdate(*window, {0, 0, ClientSize(*window).cx, ClientSize(*window).cy}, false);
}

namespace {

// The brush of the parent's answer to the control's WM_CTLCOLOR* message:
// DefWindowProcA's default for 0 (its colours put in the DC too), none for
// a handle that is no brush (it paints nothing, as under Wine).
std::optional<COLORREF> AskedBrush(const Window& control, HDC dc, UINT message)
{
    LRESULT answer = Deliver(control.parent, message, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(control.handle));
    std::optional<COLORREF> brush;
    if (answer == 0) {
        brush = SystemColor(DefaultBackground(message));
        SetDcColors(dc, SystemColor(COLOR_WINDOWTEXT), SystemColor(DefaultBackground(message)));
    } else if (!PaintOfBrush(reinterpret_cast<HBRUSH>(answer), brush)) {
        brush.reset();
    }
    return brush;
}

// A combo box's list, once shown, asks WM_CTLCOLORLISTBOX with the DC's
// colours as its own DC starts (black on white); false once the control
// or the DC is gone.
bool AskListColours(HWND hwnd, HDC dc)
{
    SetDcColors(dc, RGB(0, 0, 0), RGB(255, 255, 255));
    std::optional<COLORREF> brush = AskedBrush(*FindWindow(hwnd), dc, WM_CTLCOLORLISTBOX);
    Control* c = ControlView(hwnd);
    const DeviceContext* state = OpenedDc(dc);
    if (c == nullptr || state == nullptr) return false;
    c->listBrush = brush;
    c->listText = state->textColor;
    return true;
}

}  // namespace

void AskColours(HWND hwnd, HDC dc)
{
    const Window* window = FindWindow(hwnd);
    if (window == nullptr || !window->control) return;
    std::optional<COLORREF> brush = AskedBrush(*window, dc, ColourMessage(*window));
    Window* shown = EditWindow(hwnd);
    const DeviceContext* state = OpenedDc(dc);
    if (shown == nullptr || !shown->control || state == nullptr) return;  // destroyed, or its DC released meanwhile
    bool hadBrush = shown->control->brush.has_value();
    KeepColours(*shown->control, *shown, brush, state->textColor, state->backColor, state->backMode == OPAQUE);
    if (shown->control->kind == ControlKind::ComboBox && shown->control->dropped) {
        if (!AskListColours(hwnd, dc)) return;
        shown = EditWindow(hwnd);
    }
    TheBackend().updateControl(*shown->control);
    // The parent's picture shows its background; without a brush, what the
    // parent paints there, painted again once the brush has gone.
    Window* parent = EditWindow(shown->parent);
    if (hadBrush && !shown->control->brush && parent != nullptr) AddToUpdate(*parent, ChildFrame(*shown), true);
    if (Window* top = EditWindow(TopOf(hwnd))) MarkDrawn(*top, ClientInTop(*shown));
}

void SetControlFont(HWND hwnd, HGDIOBJ font)
{
    Control* c = ControlView(hwnd);
    if (c == nullptr) return;
    c->fontObject = font;
    c->font = FontIndex(font);
    ShowControl(hwnd);
}

void NotifyParent(HWND control, WORD code)
{
    const Window* window = FindWindow(control);
    if (window == nullptr || window->parent == nullptr) return;
    Deliver(window->parent, WM_COMMAND, MAKEWPARAM(window->id, code), reinterpret_cast<LPARAM>(control));
}

LRESULT Deliver(HWND hwnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    const Window* window = FindWindow(hwnd);
    if (window == nullptr) return 0;
    WNDPROC proc = window->proc;  // the window may be gone when proc returns
    Trace("WndProc").handle("hwnd", hwnd).number("uMsg", uMsg).params(uMsg, wParam, lParam);
    return proc(hwnd, uMsg, wParam, lParam);
}

void ClientResized(HWND hwnd, SIZE before)
{
    Window* window = EditWindow(hwnd);
    SIZE after = ClientSize(*window);
    ResizeImage(*window, after);
    window->update.clear();  // all of it, within the new size
    AddToUpdate(*window, {0, 0, after.cx, after.cy}, true);
    EraseNow(hwnd);
    window = EditWindow(hwnd);
    if (window == nullptr || (after.cx == before.cx && after.cy == before.cy)) return;
    SendSize(*window, window->placement == Placement::Maximized ? SIZE_MAXIMIZED : SIZE_RESTORED);
}

void UserMoved(HWND hwnd, POINT origin)
{
    Window* window = EditWindow(hwnd);
    if (window == nullptr || window->placement == Placement::Minimized) return;
    POINT now = ClientOrigin(*window);
    if (now.x == origin.x && now.y == origin.y) return;
    window->x += origin.x - now.x;
    window->y += origin.y - now.y;
    if (window->placed) SendMove(*window);
}

void UserSized(HWND hwnd, Placement placement, SIZE client)
{
    const Window* window = FindWindow(hwnd);
    if (window != nullptr) UserPlaced(hwnd, placement, ClientOrigin(*window), client);
}

namespace {

void PlaceAsUser(HWND hwnd, Placement placement, POINT origin, SIZE client)
{
    Window* window = EditWindow(hwnd);
    if (window == nullptr) return;
    SIZE now = ClientSize(*window);
    POINT at = ClientOrigin(*window);
    bool same = placement == window->placement && now.cx == client.cx && now.cy == client.cy &&
                (placement == Placement::Minimized || (at.x == origin.x && at.y == origin.y));
    if (same) return;
    if (!window->placed) {  // placed by the desktop before the first show tells it
        window->x += origin.x - at.x;
        window->y += origin.y - at.y;
        SetFrameFor(*window, client);
        return;
    }
    if (placement == Placement::Minimized) {
        MinimizeSequence(hwnd);
    } else {
        PlaceSequence(hwnd, placement, origin, client);
    }
}

}  // namespace

// Sized by the user in its normal placement, the window is asked for its
// limits (WM_GETMINMAXINFO) and kept within them; the desktop is told when
// it went past them.
void UserPlaced(HWND hwnd, Placement placement, POINT origin, SIZE client)
{
    const Window* window = FindWindow(hwnd);
    if (window == nullptr) return;
    SIZE now = ClientSize(*window);
    bool sized = placement == Placement::Normal && window->placement == Placement::Normal && window->placed &&
                 (now.cx != client.cx || now.cy != client.cy);
    SIZE kept = sized ? WithinLimits(client, AskLimits(hwnd)) : client;
    PlaceAsUser(hwnd, placement, origin, kept);
    bool past = kept.cx != client.cx || kept.cy != client.cy;
    if (past && (window = FindWindow(hwnd)) != nullptr) TheBackend().moveWindow(*window);
}

HWND CreateOwnedWindow(LPCSTR className, HWND owner, const std::string& text, DWORD style)
{
    const WindowClass* windowClass = FindClass(className);
    HWND hwnd = reinterpret_cast<HWND>(NewHandle());
    Window window{};
    window.handle = hwnd;
    window.owner = owner;
    window.proc = windowClass->proc;
    window.className = windowClass->name;
    window.classStyle = windowClass->style;
    window.background = windowClass->background;
    window.style = style;
    window.title = text;
    window.placement = Placement::Normal;
    windows.emplace(hwnd, window);
    return hwnd;
}


bool Enable(HWND hwnd, bool enable)
{
    Window* window = EditWindow(hwnd);
    if (window == nullptr) return false;
    bool wasDisabled = (window->style & WS_DISABLED) != 0;
    window->style = enable ? window->style & ~static_cast<DWORD>(WS_DISABLED) : window->style | WS_DISABLED;
    ShowControl(hwnd);
    if (!enable) FocusLeaves(hwnd, nullptr);
    return wasDisabled;
}

void Show(HWND hwnd)
{
    const Window* window = FindWindow(hwnd);
    if (window != nullptr && (window->style & WS_VISIBLE) == 0) ShowSequence(hwnd);
}

void Destroy(HWND hwnd)
{
    DestroySequence(hwnd);
}

void DestroyFromUser(HWND window)
{
    DestroySequence(window);
}

void SetWindowMenu(HWND hWnd, HMENU menu)
{
    Window* window = EditWindow(hWnd);
    if (window == nullptr) return;
    window->menu = menu;
    TheBackend().setMenu(*window, FindMenu(menu));
}

}  // namespace win32

using namespace win32;

// RegisterClassA: as RegisterClassExA without the small icon.
ATOM WINAPI RegisterClassA(const WNDCLASSA* lpWndClass)
{
    Trace trace("RegisterClassA");
    trace.pointer("lpWndClass", lpWndClass);
    ATOM atom = lpWndClass == nullptr ? 0
                                      : AddClass(lpWndClass->style, lpWndClass->lpfnWndProc, lpWndClass->hbrBackground,
                                                 lpWndClass->lpszMenuName, lpWndClass->lpszClassName, lpWndClass->hCursor);
    return trace.returns(atom);
}

// RegisterClassExA: registers a class by name and returns its atom. The
// style, procedure, background brush, menu (lpszMenuName, a MENU resource),
// cursor and name are used; the icons are the backend's own.
ATOM WINAPI RegisterClassExA(const WNDCLASSEXA* lpwcx)
{
    Trace trace("RegisterClassExA");
    trace.record("lpwcx", lpwcx);
    ATOM atom = 0;
    if (lpwcx != nullptr && lpwcx->cbSize == sizeof(WNDCLASSEXA)) {
        atom = AddClass(lpwcx->style, lpwcx->lpfnWndProc, lpwcx->hbrBackground, lpwcx->lpszMenuName,
                        lpwcx->lpszClassName, lpwcx->hCursor);
    }
    return trace.returns(atom);
}

HWND win32::MakeWindow(DWORD dwExStyle, LPCSTR lpClassName, LPCSTR lpWindowName, DWORD dwStyle, int X, int Y, int nWidth,
                       int nHeight, HWND hWndParent, HMENU hMenu, HINSTANCE hInstance, LPVOID lpParam, bool owned)
{
    const WindowClass* windowClass = FindClass(lpClassName);
    bool child = (dwStyle & WS_CHILD) != 0;
    if (windowClass == nullptr || (child && hWndParent == nullptr) || (!child && hWndParent != nullptr && !owned)) return nullptr;
    if (child && (FindWindow(hWndParent) == nullptr || destroying.count(hWndParent) != 0)) return nullptr;
    // A top-level window without a menu of its own gets its class's.
    if (!child && hMenu == nullptr && windowClass->menu) hMenu = LoadMenuResource(*windowClass->menu);

    HWND hwnd = reinterpret_cast<HWND>(NewHandle());
    Window window{};
    window.handle = hwnd;
    window.parent = child ? hWndParent : nullptr;
    window.owner = child ? nullptr : hWndParent;
    window.framed = !child;
    // A control's picture is the backend's: its device context comes when asked for.
    window.dc = windowClass->shown ? nullptr : reinterpret_cast<HDC>(NewHandle());
    window.proc = windowClass->proc;
    window.className = windowClass->name;
    window.classStyle = windowClass->style;
    window.background = windowClass->background;
    window.style = dwStyle & ~static_cast<DWORD>(WS_VISIBLE);
    window.exStyle = dwExStyle;
    window.title = lpWindowName != nullptr && !IS_INTRESOURCE(lpWindowName) ? lpWindowName : "";
    bool defaultPlace = X == CW_USEDEFAULT;
    bool defaultSize = nWidth == CW_USEDEFAULT;
    window.x = defaultPlace ? 0 : X;
    window.y = defaultPlace ? 0 : Y;
    window.width = defaultSize ? (child ? 0 : 640) : Bounded(nWidth);
    window.height = defaultSize ? (child ? 0 : 480) : Bounded(nHeight);
    window.placement = Placement::Normal;
    if (child) window.id = static_cast<int>(reinterpret_cast<std::uintptr_t>(hMenu));
    if (windowClass->shown) {
        window.control = Control{};
        window.control->handle = hwnd;
        window.control->parent = hWndParent;
        window.control->kind = *windowClass->shown;
        window.control->bordered = (dwStyle & WS_BORDER) != 0;
        window.control->edge = (dwExStyle & WS_EX_CLIENTEDGE) ? kClientEdge : 0;
        DefaultColours(window);
        SyncView(window);
    }
    Window& added = windows.emplace(hwnd, window).first->second;
    if (added.control) {
        TheBackend().createControl(*added.control);
    } else if (!child) {
        TheBackend().createWindow(added);
        if (hMenu != nullptr) SetWindowMenu(hwnd, hMenu);
        AskLimits(hwnd);  // the first message a top-level window hears
        if (FindWindow(hwnd) == nullptr) return nullptr;
    }
    CREATESTRUCTA create = {lpParam, hInstance, hMenu, hWndParent, window.height, window.width, window.y, window.x,
                            static_cast<LONG>(dwStyle), lpWindowName, lpClassName, dwExStyle};
    if (Deliver(hwnd, WM_CREATE, 0, reinterpret_cast<LPARAM>(&create)) == -1) {
        DestroySequence(hwnd);
        return nullptr;
    }
    if (FindWindow(hwnd) == nullptr) return nullptr;
    if ((dwStyle & WS_VISIBLE) != 0) ShowSequence(hwnd);
    return FindWindow(hwnd) != nullptr ? hwnd : nullptr;
}

// CreateWindowExA: creates a window of any registered class (the system
// classes BUTTON, EDIT and STATIC included), top-level or, with WS_CHILD, a
// child of hWndParent placed in its client area with its identifier in
// hMenu, and sends it WM_CREATE with its CREATESTRUCTA; WS_VISIBLE shows it
// at once. A top-level window with an owner does not exist here (null).
// CW_USEDEFAULT places a top-level frame at 0, 0 with 640 x 480 (the
// desktop's window manager places it where it likes), a child at 0, 0
// with no size.
HWND WINAPI CreateWindowExA(DWORD dwExStyle, LPCSTR lpClassName, LPCSTR lpWindowName, DWORD dwStyle,
                            int X, int Y, int nWidth, int nHeight, HWND hWndParent, HMENU hMenu,
                            HINSTANCE hInstance, LPVOID lpParam)
{
    Trace("CreateWindowExA")
        .number("dwExStyle", dwExStyle)
        .text("lpClassName", lpClassName)
        .text("lpWindowName", lpWindowName)
        .number("dwStyle", dwStyle)
        .number("X", X)
        .number("Y", Y)
        .number("nWidth", nWidth)
        .number("nHeight", nHeight)
        .handle("hWndParent", hWndParent)
        .handle("hMenu", hMenu)
        .handle("hInstance", hInstance)
        .pointer("lpParam", lpParam);
    return MakeWindow(dwExStyle, lpClassName, lpWindowName, dwStyle, X, Y, nWidth, nHeight, hWndParent, hMenu,
                      hInstance, lpParam, false);
}

// ShowWindow: shows, hides, minimises, maximises or restores the window;
// returns whether it was visible. On a desktop, the window manager does it
// and the messages (WM_SIZE, WM_MOVE) come when it has. A child is shown or
// hidden only.
BOOL WINAPI ShowWindow(HWND hWnd, int nCmdShow)
{
    Trace("ShowWindow").handle("hWnd", hWnd).number("nCmdShow", nCmdShow);
    Window* window = EditWindow(hWnd);
    if (window == nullptr) return FALSE;
    BOOL wasVisible = (window->style & WS_VISIBLE) != 0;
    if (nCmdShow == SW_HIDE) {
        if (wasVisible) HideSequence(hWnd);
        return wasVisible;
    }
    if (!wasVisible) ShowSequence(hWnd);
    window = EditWindow(hWnd);
    if (window == nullptr || !window->framed) return wasVisible;
    Placement wanted = nCmdShow == SW_MINIMIZE || nCmdShow == SW_SHOWMINIMIZED ? Placement::Minimized
                       : nCmdShow == SW_MAXIMIZE                               ? Placement::Maximized
                       : nCmdShow == SW_RESTORE || nCmdShow == SW_SHOWNORMAL    ? Placement::Normal
                                                                               : window->placement;
    if (wanted != window->placement) TheBackend().placeWindow(*window, wanted);
    return wasVisible;
}

// DestroyWindow: the window hidden (WM_KILLFOCUS if it has the keyboard),
// WM_DESTROY to it and then to its children, WM_NCDESTROY to the children
// before the window itself. A window being destroyed (DestroyWindow from
// its WM_DESTROY) is not destroyed again.
BOOL WINAPI DestroyWindow(HWND hWnd)
{
    Trace("DestroyWindow").handle("hWnd", hWnd);
    if (FindWindow(hWnd) == nullptr) return FALSE;
    DestroySequence(hWnd);
    return TRUE;
}

// GetClientRect: 0, 0 and the client area's size (empty when minimised; a
// child's frame less its WS_BORDER line).
BOOL WINAPI GetClientRect(HWND hWnd, LPRECT lpRect)
{
    Trace trace("GetClientRect");
    trace.handle("hWnd", hWnd);
    const Window* window = FindWindow(hWnd);
    if (window == nullptr || lpRect == nullptr) return trace.returns(FALSE);
    SIZE size = ClientSize(*window);
    *lpRect = {0, 0, size.cx, size.cy};
    return trace.returns(TRUE);
}

// GetWindowRect: the frame on the screen (as the layer knows it: frame sizes
// are Windows 10's, not the desktop's).
BOOL WINAPI GetWindowRect(HWND hWnd, LPRECT lpRect)
{
    Trace("GetWindowRect").handle("hWnd", hWnd);
    const Window* window = FindWindow(hWnd);
    if (window == nullptr || lpRect == nullptr) return FALSE;
    if (const Window* parent = FindWindow(window->parent)) {
        POINT within = ClientOrigin(*parent);
        *lpRect = {within.x + window->x, within.y + window->y, within.x + window->x + window->width,
                   within.y + window->y + window->height};
    } else if (window->placement == Placement::Minimized) {
        *lpRect = {kMinimizedPosition, kMinimizedPosition, kMinimizedPosition + 160, kMinimizedPosition + 28};
    } else {
        *lpRect = {window->x, window->y, window->x + window->width, window->y + window->height};
    }
    return TRUE;
}

// AdjustWindowRectEx: the frame around a client rectangle, with the
// layer's borders: a top-level window's frame and caption (every
// top-level window has them here, whatever its style), a child's WS_BORDER
// line, and the menu bar's height when bMenu says there is one. FALSE
// without a rectangle.
BOOL WINAPI AdjustWindowRectEx(LPRECT lpRect, DWORD dwStyle, BOOL bMenu, DWORD dwExStyle)
{
    Trace trace("AdjustWindowRectEx");
    trace.rect("lpRect", lpRect).number("dwStyle", dwStyle).number("bMenu", bMenu).number("dwExStyle", dwExStyle);
    if (lpRect == nullptr) return trace.returns(FALSE);
    bool child = (dwStyle & WS_CHILD) != 0;
    LONG side = child ? ((dwStyle & WS_BORDER) ? 1 : 0) : kFrameSide;
    LONG top = child ? side : kFrameTop;
    LONG bar = bMenu ? kMenuBarHeight : 0;
    *lpRect = ClampedRect(static_cast<long long>(lpRect->left) - side, static_cast<long long>(lpRect->top) - top - bar,
                          static_cast<long long>(lpRect->right) + side, static_cast<long long>(lpRect->bottom) + side);
    return trace.returns(TRUE);
}

// AdjustWindowRect: AdjustWindowRectEx without extended styles.
BOOL WINAPI AdjustWindowRect(LPRECT lpRect, DWORD dwStyle, BOOL bMenu)
{
    Trace trace("AdjustWindowRect");
    trace.rect("lpRect", lpRect).number("dwStyle", dwStyle).number("bMenu", bMenu);
    LayerCall layer;
    return trace.returns(AdjustWindowRectEx(lpRect, dwStyle, bMenu, 0));
}

// MoveWindow: moves and sizes the frame (a child's in its parent's client
// area); WM_MOVE and WM_SIZE follow when they change. bRepaint FALSE leaves
// the update region as it is.
BOOL WINAPI MoveWindow(HWND hWnd, int X, int Y, int nWidth, int nHeight, BOOL bRepaint)
{
    Trace("MoveWindow").handle("hWnd", hWnd).number("X", X).number("Y", Y).number("nWidth", nWidth).number("nHeight", nHeight).number("bRepaint", bRepaint);
    if (FindWindow(hWnd) == nullptr) return FALSE;
    RepositionSequence(hWnd, X, Y, Bounded(nWidth), Bounded(nHeight), bRepaint != FALSE);
    return TRUE;
}

// SetWindowPos: moves and sizes as MoveWindow, SWP_NOMOVE and SWP_NOSIZE
// keeping either; the Z order is the desktop's (hWndInsertAfter is ignored).
BOOL WINAPI SetWindowPos(HWND hWnd, HWND hWndInsertAfter, int X, int Y, int cx, int cy, UINT uFlags)
{
    Trace("SetWindowPos").handle("hWnd", hWnd).handle("hWndInsertAfter", hWndInsertAfter).number("X", X).number("Y", Y).number("cx", cx).number("cy", cy).number("uFlags", uFlags);
    const Window* window = FindWindow(hWnd);
    if (window == nullptr) return FALSE;
    int x = (uFlags & SWP_NOMOVE) ? window->x : X, y = (uFlags & SWP_NOMOVE) ? window->y : Y;
    int width = (uFlags & SWP_NOSIZE) ? window->width : Bounded(cx);
    int height = (uFlags & SWP_NOSIZE) ? window->height : Bounded(cy);
    RepositionSequence(hWnd, x, y, width, height, true);
    return TRUE;
}

// SetWindowTextA: WM_SETTEXT to the window (Windows-1252).
BOOL WINAPI SetWindowTextA(HWND hWnd, LPCSTR lpString)
{
    Trace("SetWindowTextA").handle("hWnd", hWnd).text("lpString", lpString);
    if (FindWindow(hWnd) == nullptr) return FALSE;
    return static_cast<BOOL>(Deliver(hWnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(lpString)));
}

// GetWindowTextA: WM_GETTEXT: the text cut to nMaxCount - 1 bytes and
// terminated; returns the bytes copied.
int WINAPI GetWindowTextA(HWND hWnd, LPSTR lpString, int nMaxCount)
{
    int copied = 0;
    if (FindWindow(hWnd) != nullptr && lpString != nullptr && nMaxCount > 0) {
        copied = static_cast<int>(Deliver(hWnd, WM_GETTEXT, static_cast<WPARAM>(nMaxCount), reinterpret_cast<LPARAM>(lpString)));
    }
    Trace trace("GetWindowTextA");
    trace.handle("hWnd", hWnd).text("lpString", copied > 0 ? lpString : nullptr).number("nMaxCount", nMaxCount);
    return trace.returns(copied);
}

// GetWindowTextLengthA: WM_GETTEXTLENGTH: the text's length in bytes.
int WINAPI GetWindowTextLengthA(HWND hWnd)
{
    Trace trace("GetWindowTextLengthA");
    trace.handle("hWnd", hWnd);
    int length = FindWindow(hWnd) != nullptr ? static_cast<int>(Deliver(hWnd, WM_GETTEXTLENGTH, 0, 0)) : 0;
    return trace.returns(length);
}

// GetWindowLongPtrA: GWLP_WNDPROC, GWLP_ID, GWL_STYLE, GWL_EXSTYLE or
// GWLP_USERDATA of the window, DWLP_MSGRESULT or DWLP_USER of a dialog
// box; 0 for another index.
LONG_PTR WINAPI GetWindowLongPtrA(HWND hWnd, int nIndex)
{
    Trace trace("GetWindowLongPtrA");
    trace.handle("hWnd", hWnd).number("nIndex", nIndex);
    LONG_PTR value = ReadWindowLong(hWnd, nIndex);
    return trace.returns(value);
}

// SetWindowLongPtrA: sets one of those values and returns the previous one
// (GWLP_WNDPROC subclasses the window: its messages go to the new procedure).
LONG_PTR WINAPI SetWindowLongPtrA(HWND hWnd, int nIndex, LONG_PTR dwNewLong)
{
    Trace trace("SetWindowLongPtrA");
    trace.handle("hWnd", hWnd).number("nIndex", nIndex).number("dwNewLong", dwNewLong);
    LONG_PTR previous = ExchangeWindowLong(hWnd, nIndex, dwNewLong);
    return trace.returns(previous);
}

// GetWindowLongA: as GetWindowLongPtrA, the value cut to 32 bits; 0 for
// GWLP_WNDPROC, a pointer a LONG cannot hold on 64-bit Windows.
LONG WINAPI GetWindowLongA(HWND hWnd, int nIndex)
{
    Trace trace("GetWindowLongA");
    trace.handle("hWnd", hWnd).number("nIndex", nIndex);
    LONG value = nIndex == GWLP_WNDPROC ? 0 : static_cast<LONG>(ReadWindowLong(hWnd, nIndex));
    return trace.returns(value);
}

// SetWindowLongA: as SetWindowLongPtrA with a 32-bit value; GWLP_WNDPROC
// is refused (0, nothing changed): a LONG cannot hold a procedure's address
// on 64-bit Windows, and the window would call a cut one.
LONG WINAPI SetWindowLongA(HWND hWnd, int nIndex, LONG dwNewLong)
{
    Trace trace("SetWindowLongA");
    trace.handle("hWnd", hWnd).number("nIndex", nIndex).number("dwNewLong", dwNewLong);
    LONG previous = nIndex == GWLP_WNDPROC ? 0 : static_cast<LONG>(ExchangeWindowLong(hWnd, nIndex, dwNewLong));
    return trace.returns(previous);
}

// CallWindowProcA: hands the message to that procedure (the one a subclass
// replaced) and returns its result.
LRESULT WINAPI CallWindowProcA(WNDPROC lpPrevWndFunc, HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam)
{
    Trace("CallWindowProcA").pointer("lpPrevWndFunc", reinterpret_cast<const void*>(lpPrevWndFunc)).handle("hWnd", hWnd).number("Msg", Msg).params(Msg, wParam, lParam);
    return lpPrevWndFunc != nullptr ? lpPrevWndFunc(hWnd, Msg, wParam, lParam) : 0;
}

// IsWindow: whether the handle is a window that exists.
BOOL WINAPI IsWindow(HWND hWnd)
{
    Trace trace("IsWindow");
    trace.handle("hWnd", hWnd);
    BOOL exists = FindWindow(hWnd) != nullptr;
    return trace.returns(exists);
}

// IsWindowVisible: whether the window and all its parents have WS_VISIBLE.
BOOL WINAPI IsWindowVisible(HWND hWnd)
{
    Trace trace("IsWindowVisible");
    trace.handle("hWnd", hWnd);
    BOOL visible = FALSE;
    for (const Window* w = FindWindow(hWnd); w != nullptr && (w->style & WS_VISIBLE); w = FindWindow(w->parent)) {
        visible = w->parent == nullptr;
    }
    return trace.returns(visible);
}

// IsChild: whether hWnd is a child (or a child's child) of hWndParent.
BOOL WINAPI IsChild(HWND hWndParent, HWND hWnd)
{
    Trace trace("IsChild");
    trace.handle("hWndParent", hWndParent).handle("hWnd", hWnd);
    BOOL child = hWnd != hWndParent && IsWithin(hWnd, hWndParent);
    return trace.returns(child);
}

// ScreenToClient and ClientToScreen: a point of the screen in the window's
// client coordinates, and back.
BOOL WINAPI ScreenToClient(HWND hWnd, LPPOINT lpPoint)
{
    Trace("ScreenToClient").handle("hWnd", hWnd);
    return MovePoint(hWnd, lpPoint, -1);
}

BOOL WINAPI ClientToScreen(HWND hWnd, LPPOINT lpPoint)
{
    Trace("ClientToScreen").handle("hWnd", hWnd);
    return MovePoint(hWnd, lpPoint, 1);
}

// EnableWindow: the window takes the mouse and the keyboard again, or no
// longer (a disabled one loses the keyboard; its timers and painting go
// on); returns whether it was disabled.
BOOL WINAPI EnableWindow(HWND hWnd, BOOL bEnable)
{
    Trace trace("EnableWindow");
    trace.handle("hWnd", hWnd).number("bEnable", bEnable);
    BOOL wasDisabled = Enable(hWnd, bEnable != FALSE);
    return trace.returns(wasDisabled);
}

// IsWindowEnabled: whether the window takes the mouse and the keyboard.
BOOL WINAPI IsWindowEnabled(HWND hWnd)
{
    Trace trace("IsWindowEnabled");
    trace.handle("hWnd", hWnd);
    const Window* window = FindWindow(hWnd);
    BOOL enabled = window != nullptr && (window->style & WS_DISABLED) == 0;
    return trace.returns(enabled);
}

// GetParent: a child's parent window; a WS_POPUP top-level window's owner;
// null for another top-level window.
HWND WINAPI GetParent(HWND hWnd)
{
    Trace trace("GetParent");
    trace.handle("hWnd", hWnd);
    const Window* window = FindWindow(hWnd);
    HWND parent = window == nullptr ? nullptr : window->parent != nullptr ? window->parent
                                              : (window->style & WS_POPUP) ? window->owner : nullptr;
    return trace.returns(parent);
}

// GetDlgCtrlID: a child's identifier; 0 for a top-level window.
int WINAPI GetDlgCtrlID(HWND hWnd)
{
    Trace trace("GetDlgCtrlID");
    trace.handle("hWnd", hWnd);
    const Window* window = FindWindow(hWnd);
    int id = window != nullptr && window->parent != nullptr ? window->id : 0;
    return trace.returns(id);
}

// DefWindowProcA: WM_CLOSE destroys the window; WM_PAINT validates the
// update region (painting nothing); WM_ERASEBKGND fills it with the class
// brush and returns 1 (0 without a brush); WM_SETTEXT, WM_GETTEXT and
// WM_GETTEXTLENGTH set and read the window's text; WM_SETICON sets the icon
// and returns the previous one; WM_NCHITTEST says where the point is,
// WM_SETCURSOR sets the cursor (the class's over the client area), the
// parent asked first; Alt+F4 (WM_SYSKEYDOWN) closes the top-level window. A
// right-button release (WM_RBUTTONUP), Shift+F10 and the menu key (WM_KEYUP
// of VK_APPS) send the window WM_CONTEXTMENU, with the release's screen
// point or -1; a child's WM_CONTEXTMENU goes on to its parent. WM_SYSCHAR
// (Alt with a letter) opens no menu here: the desktop's menu bar opens the
// drop-down of that mnemonic itself. Every other message is ignored and
// gives 0.
LRESULT WINAPI DefWindowProcA(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam)
{
    Trace("DefWindowProcA").handle("hWnd", hWnd).number("Msg", Msg).params(Msg, wParam, lParam);
    Window* window = EditWindow(hWnd);
    if (window == nullptr) return 0;
    switch (Msg) {
    case WM_CLOSE:
        DestroySequence(hWnd);
        return 0;
    case WM_PAINT:
        DefaultPaint(hWnd);
        return 0;
    case WM_ERASEBKGND:
        return DefaultErase(hWnd, reinterpret_cast<HDC>(wParam));
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC: {
        int background = DefaultBackground(Msg);
        SetDcColors(reinterpret_cast<HDC>(wParam), SystemColor(COLOR_WINDOWTEXT), SystemColor(background));
        return reinterpret_cast<LRESULT>(SystemBrush(background));
    }
    case WM_SETTEXT:
        SetText(hWnd, reinterpret_cast<LPCSTR>(lParam));
        return TRUE;
    case WM_GETTEXT:
        return CopyText(*window, wParam, lParam);
    case WM_GETTEXTLENGTH:
        return static_cast<LRESULT>(window->title.size());
    case WM_NCHITTEST:
        return HitTest(*window, {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))});
    case WM_SETCURSOR:
        return DefaultSetCursor(hWnd, wParam, lParam);
    case WM_SYSKEYDOWN:
        if (wParam == VK_F4) Deliver(TopOf(hWnd), WM_CLOSE, 0, 0);  // as the system menu's Close does
        if (wParam == VK_F10 && KeyHeld(VK_SHIFT)) Deliver(hWnd, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(hWnd), kFromKeyboard);
        return 0;
    case WM_KEYUP:
        if (wParam == VK_APPS) Deliver(hWnd, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(hWnd), kFromKeyboard);
        return 0;
    case WM_RBUTTONUP: {
        POINT at = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
        MovePoint(hWnd, &at, 1);
        Deliver(hWnd, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(hWnd), MAKELPARAM(at.x, at.y));
        return 0;
    }
    case WM_CONTEXTMENU:
        if (window->parent != nullptr) Deliver(window->parent, WM_CONTEXTMENU, wParam, lParam);
        return 0;
    case WM_SETICON: {
        HICON icon = reinterpret_cast<HICON>(lParam);
        HICON& slot = wParam == ICON_BIG ? window->bigIcon : window->smallIcon;
        HICON previous = slot;
        slot = icon;
        if (wParam == ICON_BIG) TheBackend().setIcon(*window, FindIconImage(icon));
        return reinterpret_cast<LRESULT>(previous);
    }
    }
    return 0;
}
