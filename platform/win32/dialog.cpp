// The dialog manager: dialog boxes made from their templates (modal, with
// their own loop, and modeless), the dialog class's default processing,
// dialog units, the modal loop of the layer's own windows (message boxes)
// too, the dialog functions that find a window's controls by identifier,
// and IsDialogMessageA's keyboard (Tab and Shift+Tab in the tab order,
// the arrow keys within a group, mnemonics, Return for the default button,
// Escape). What the dialog manager does for
// itself goes through untraced functions (MakeWindow, Deliver, MoveFocus,
// Enable, Show, Destroy): the trace shows the program's calls only.
#include "layer.h"
#include "shell/dialogue.h"
#include "trace.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <map>
#include <optional>

namespace win32 {

namespace {

// The windows whose modal loop runs, with their result once it is given.
std::map<HWND, std::optional<int>> modalResults;

const WORD kDialogType = 5;  // RT_DIALOG

// A dialog box made from a template, from its creation to its WM_NCDESTROY.
struct Dialog {
    DLGPROC proc;
    int font;         // the font of its dialog units (FontIndex's number)
    HGDIOBJ fontObject;  // the template's font, made for the box and deleted with it; null without one
    std::optional<INT_PTR> result;  // once EndDialog has given it
    HWND lastFocus = nullptr;       // its control that had the keyboard last
    LONG_PTR msgResult = 0, user = 0;  // DWLP_MSGRESULT, DWLP_USER
};
std::map<HWND, Dialog> dialogs;

const Dialog* FindDialog(HWND hwnd)
{
    auto found = dialogs.find(hwnd);
    return found == dialogs.end() ? nullptr : &found->second;
}

// The dialog base units of a stock font, as Windows computes them: the
// average width of the 52 letters, rounded, and the font's height.
SIZE BaseUnits(int font)
{
    int letters = TextWidth(font, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    return {(letters / 26 + 1) / 2, FaceOf(font).cell};
}

// MulDiv's rounding: to the nearest, halves away from zero.
LONG Scaled(LONG value, LONG units, LONG per)
{
    long long product = static_cast<long long>(value) * units;
    long long rounded = product >= 0 ? (product + per / 2) / per : -((-product + per / 2) / per);
    return static_cast<LONG>(rounded);
}

// The font a template names, as the dialog manager asks for it: its points
// as a character height at 96 pixels per inch, its weight, italic, charset
// and face.
LOGFONTA LogicalFont(const DialogFont& font)
{
    LOGFONTA logical = {};
    logical.lfHeight = -Scaled(font.points, 96, 72);
    logical.lfWeight = font.weight;
    logical.lfItalic = font.italic ? TRUE : FALSE;
    logical.lfCharSet = font.charset;
    font.face.copy(logical.lfFaceName, LF_FACESIZE - 1);
    return logical;
}

// A rectangle in dialog units in pixels: horizontal units are a quarter of
// the base width, vertical ones an eighth of the base height.
RECT InPixels(const RECT& area, SIZE base)
{
    return {Scaled(area.left, base.cx, 4), Scaled(area.top, base.cy, 8), Scaled(area.right, base.cx, 4),
            Scaled(area.bottom, base.cy, 8)};
}

// The frame of a dialog whose client area is `client` on the screen.
RECT FrameAround(const RECT& client, bool menu)
{
    return {client.left - kFrameSide, client.top - kFrameTop - (menu ? kMenuBarHeight : 0), client.right + kFrameSide,
            client.bottom + kFrameSide};
}

// Where the dialog's client area goes: the template's place from the
// owner's client origin (from the screen's without an owner); with
// DS_CENTER, the frame centred in the screen's work area.
RECT DialogPlace(const DialogTemplate& t, HWND owner, SIZE base, bool menu)
{
    RECT client = InPixels(t.area, base);
    const Window* o = FindWindow(owner);
    POINT origin = o != nullptr ? ClientOrigin(*o) : POINT{0, 0};
    client = {client.left + origin.x, client.top + origin.y, client.right + origin.x, client.bottom + origin.y};
    if (t.style & DS_CENTER) {
        RECT frame = FrameAround(client, menu), area = TheBackend().workArea();
        LONG dx = area.left + (area.right - area.left - (frame.right - frame.left)) / 2 - frame.left;
        LONG dy = area.top + (area.bottom - area.top - (frame.bottom - frame.top)) / 2 - frame.top;
        client = {client.left + dx, client.top + dy, client.right + dx, client.bottom + dy};
    }
    return client;
}

// A control of the template, of any registered class by atom or name; null
// when its class is not registered (or it refuses its WM_CREATE). The
// dialog's font, when the template gives one, goes to it with WM_SETFONT.
HWND CreateItem(HWND dialog, const DialogItem& item, SIZE base, HINSTANCE instance, HGDIOBJ font)
{
    LPCSTR windowClass = item.windowClass.name.empty() ? MAKEINTRESOURCEA(item.windowClass.ordinal)
                                                       : item.windowClass.name.c_str();
    LPCSTR title = item.title.ordinal != 0 ? MAKEINTRESOURCEA(item.title.ordinal) : item.title.name.c_str();
    RECT place = InPixels(item.area, base);
    void* data = item.creationData.empty() ? nullptr : const_cast<unsigned char*>(item.creationData.data());
    HWND control = MakeWindow(item.exStyle, windowClass, title, item.style | WS_CHILD, place.left, place.top,
                              place.right - place.left, place.bottom - place.top, dialog,
                              reinterpret_cast<HMENU>(static_cast<std::uintptr_t>(item.id)), instance, data, false);
    if (control != nullptr && font != nullptr) Deliver(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    return control;
}

HWND NextTabStop(HWND window, HWND from, bool backwards);

// The dialog box of the template, as CreateDialogParamA makes it: its
// window (hidden) and its procedure, its controls, WM_INITDIALOG, the
// focus to the control it names if the procedure returns TRUE, then shown
// if the template says WS_VISIBLE or the box is modal. Null for a template that cannot be read,
// of a child or a class of its own (not made here), or whose controls
// cannot all be made.
HWND MakeDialog(HINSTANCE instance, const DialogTemplate& t, HWND owner, DLGPROC proc, LPARAM param, bool modal)
{
    if ((t.style & WS_CHILD) || t.windowClass.ordinal != 0 || !t.windowClass.name.empty()) return nullptr;
    bool hasMenu = t.menu.ordinal != 0 || !t.menu.name.empty();
    HMENU menu = hasMenu ? LoadMenuResource(t.menu) : nullptr;
    if (hasMenu && menu == nullptr) return nullptr;
    // Without the font (past the quota of GDI objects), the system font's units.
    HGDIOBJ font = (t.style & DS_SETFONT) ? NewLayerFont(FontFor(LogicalFont(t.font))) : nullptr;
    int fontIndex = font != nullptr ? FontIndex(font) : 0;
    SIZE base = BaseUnits(fontIndex);
    RECT frame = FrameAround(DialogPlace(t, owner, base, hasMenu), hasMenu);
    HWND dialog = MakeWindow(t.exStyle, kDialogClass, t.title.c_str(), t.style & ~static_cast<DWORD>(WS_VISIBLE),
                             frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top, owner, menu,
                             instance, nullptr, true);
    if (dialog == nullptr) {
        DeleteLayerFont(font);
        return nullptr;
    }
    // The procedure is the box's before its controls are made: it hears of
    // the box's WM_DESTROY when one of them cannot be (as under Wine).
    dialogs[dialog] = {proc, fontIndex, font, std::nullopt, nullptr, 0, 0};
    for (const DialogItem& item : t.items) {
        if (CreateItem(dialog, item, base, instance, font) == nullptr) {
            Destroy(dialog);
            return nullptr;
        }
    }
    HWND first = NextTabStop(dialog, nullptr, false);
    LRESULT focusIt = Deliver(dialog, WM_INITDIALOG, reinterpret_cast<WPARAM>(first), param);
    if (FindDialog(dialog) == nullptr) return nullptr;  // destroyed by its procedure
    if (FindDialog(dialog)->result) return dialog;  // ended at once: neither the focus nor shown
    if (focusIt != FALSE && first != nullptr && FindWindow(first) != nullptr) MoveFocus(first);
    if (modal || (t.style & WS_VISIBLE)) Show(dialog);
    return FindWindow(dialog) != nullptr ? dialog : nullptr;
}

// The template of that name in the program's resources.
std::optional<DialogTemplate> TemplateNamed(LPCSTR name)
{
    if (name == nullptr) return std::nullopt;
    return ReadDialogTemplate(FindResourceData(kDialogType, IdOf(name)));
}

// WM_CLOSE in a dialog box: IDCANCEL posted as its button's BN_CLICKED
// (nothing but the beep if that button is disabled).
void PostCancel(HWND dialog)
{
    HWND cancel = nullptr;
    for (HWND child : ChildrenOf(dialog)) {
        if (FindWindow(child)->id == IDCANCEL) cancel = child;
    }
    if (cancel != nullptr && (FindWindow(cancel)->style & WS_DISABLED)) {
        TheShellDialogue().playSound();
        return;
    }
    Post(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), reinterpret_cast<LPARAM>(cancel));
}

// The result of the window's loop, if it is to end: the one given, or 0
// for a window or an owner destroyed.
std::optional<int> ModalEnd(HWND window)
{
    const std::optional<int>& result = modalResults[window];
    if (result) return result;
    const Window* w = FindWindow(window);
    if (w == nullptr || (w->owner != nullptr && FindWindow(w->owner) == nullptr)) return 0;
    return std::nullopt;
}

bool DialogKey(HWND dialog, const MSG& msg);

// The loop itself, for RunModalLoop, which keeps the result's entry; a
// dialog box's keyboard is IsDialogMessageA's.
int ModalLoop(HWND window, int onQuit)
{
    for (;;) {
        if (std::optional<int> end = ModalEnd(window)) return *end;
        MSG msg;
        if (!TakeMessage(msg)) {
            TheBackend().waitForUser(MillisecondsToNextTimer());
            continue;
        }
        if (msg.message == WM_QUIT) {
            PostQuit(static_cast<int>(msg.wParam));
            return onQuit;
        }
        if (FindDialog(window) != nullptr && IsWithin(msg.hwnd, window) && DialogKey(window, msg)) continue;
        PostTypedCharacters(msg);
        Dispatch(msg);
    }
}

// The child of that identifier, untraced GetDlgItem.
HWND ItemOf(HWND dialog, int id)
{
    for (HWND child : ChildrenOf(dialog)) {
        if (FindWindow(child)->id == id) return child;
    }
    return nullptr;
}

bool TabStop(HWND hwnd)
{
    const Window* w = FindWindow(hwnd);
    return (w->style & WS_TABSTOP) && (w->style & WS_VISIBLE) && (w->style & WS_DISABLED) == 0;
}

// The next control that Tab (or Shift+Tab, backwards) reaches among the
// window's children after `from`: visible, enabled and with WS_TABSTOP,
// wrapping round, as GetNextDlgTabItem documents; from a child that is not
// a tab stop itself (a radio button clicked), the search starts at it all
// the same.
HWND NextTabStop(HWND window, HWND from, bool backwards)
{
    std::vector<HWND> children = ChildrenOf(window);
    if (backwards) std::reverse(children.begin(), children.end());
    auto at = std::find(children.begin(), children.end(), from);
    size_t start = at == children.end() ? children.size() - 1 : static_cast<size_t>(at - children.begin());
    for (size_t step = 1; step <= children.size(); step++) {
        HWND candidate = children[(start + step) % children.size()];
        if (TabStop(candidate)) return candidate;
    }
    return nullptr;
}

// Return in a dialog: the focused push button, else the window's
// BS_DEFPUSHBUTTON; IDOK when there is neither.
void PressDefault(HWND window)
{
    HWND focus = FocusedWindow();
    const Window* pressed = IsPushButton(focus) && FindWindow(focus)->parent == window ? FindWindow(focus) : nullptr;
    if (pressed == nullptr) {
        for (HWND child : ChildrenOf(window)) {
            if (IsDefaultButton(child)) pressed = FindWindow(child);
        }
    }
    if (pressed != nullptr && (pressed->style & WS_DISABLED)) return;
    int id = pressed != nullptr ? pressed->id : IDOK;
    Deliver(window, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(ItemOf(window, id)));
}

// The keyboard goes to a control of the dialog's; an edit reached so has its text selected.
void FocusControl(HWND control)
{
    MoveFocus(control);
    // The control (or the whole window) may have been destroyed on the way.
    const Control* reached = FindControl(control);
    if (reached != nullptr && reached->kind == ControlKind::Edit) Deliver(control, EM_SETSEL, 0, -1);
}

// The controls that take the arrow keys and the characters typed
// themselves (WM_GETDLGCODE's DLGC_WANTARROWS and DLGC_WANTCHARS): edits,
// list boxes and combo boxes.
bool TakesTyping(HWND hwnd)
{
    const Control* c = FindControl(hwnd);
    return c != nullptr && (c->kind == ControlKind::Edit || c->kind == ControlKind::ListBox ||
                            c->kind == ControlKind::ComboBox);
}

bool Reachable(HWND hwnd)
{
    const Window* w = FindWindow(hwnd);
    return (w->style & WS_VISIBLE) && (w->style & WS_DISABLED) == 0;
}

// Up and Left (backwards), Down and Right: the previous or next control of
// the focused one's group that is visible and enabled, round within the
// group, as GetNextDlgGroupItem documents; an automatic radio button
// reached so is clicked (checked), as under Wine.
void MoveInGroup(HWND focus, bool backwards)
{
    std::vector<HWND> group = GroupOf(focus);
    if (backwards) std::reverse(group.begin(), group.end());
    size_t at = static_cast<size_t>(std::find(group.begin(), group.end(), focus) - group.begin());
    for (size_t step = 1; step < group.size(); step++) {
        HWND candidate = group[(at + step) % group.size()];
        if (!Reachable(candidate)) continue;
        FocusControl(candidate);
        const Control* c = FindControl(candidate);
        if (c != nullptr && c->kind == ControlKind::Button && (c->style & 0x0F) == BS_AUTORADIOBUTTON) {
            ClickButton(candidate);
        }
        return;
    }
}

// A Windows-1252 letter in lower case (A to Z and the accented capitals).
unsigned char Folded(unsigned char c)
{
    bool capital = (c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7);
    return capital ? static_cast<unsigned char>(c + 0x20) : c;
}

// Whether the control shows `typed` as its mnemonic: a button's (not a
// group box's) or a static's text, its character after a lone &.
bool HasMnemonic(HWND hwnd, unsigned char typed)
{
    const Control* c = FindControl(hwnd);
    bool labelled = c != nullptr && (c->kind == ControlKind::Static ||
                                     (c->kind == ControlKind::Button && (c->style & 0x0F) != BS_GROUPBOX));
    if (!labelled) return false;
    const std::string& text = c->text;
    for (size_t i = 0; i + 1 < text.size(); i++) {
        if (text[i] != '&') continue;
        if (text[i + 1] != '&') return Folded(static_cast<unsigned char>(text[i + 1])) == Folded(typed);
        i++;
    }
    return false;
}

// A character typed (WM_CHAR) or typed with Alt (WM_SYSCHAR), as the
// dialog boxes' Mnemonics documentation says: unless the focused control
// takes characters itself (WM_CHAR only), the controls after it, round to
// it, are searched for that mnemonic; a static's gives the keyboard to the
// first tab stop after it, a button's gives it the keyboard and clicks it.
// False when no enabled, visible control has it.
bool Mnemonic(HWND dialog, const MSG& msg)
{
    HWND focus = FocusedWindow();
    if (msg.message == WM_CHAR && TakesTyping(focus)) return false;
    std::vector<HWND> children = ChildrenOf(dialog);
    auto at = std::find(children.begin(), children.end(), focus);
    size_t start = at == children.end() ? children.size() - 1 : static_cast<size_t>(at - children.begin());
    for (size_t step = 1; step <= children.size(); step++) {
        HWND candidate = children[(start + step) % children.size()];
        if (!Reachable(candidate) || !HasMnemonic(candidate, static_cast<unsigned char>(msg.wParam))) continue;
        if (FindControl(candidate)->kind == ControlKind::Static) {
            HWND next = NextTabStop(dialog, candidate, false);
            if (next != nullptr) FocusControl(next);
            return true;
        }
        FocusControl(candidate);
        ClickButton(candidate);
        return true;
    }
    return false;
}

// The keys of a dialog box, as IsDialogMessageA takes them: Tab and
// Shift+Tab move the focus between WS_TABSTOP controls (an edit reached so
// has its text selected), Return presses the focused push button or else
// the BS_DEFPUSHBUTTON (IDOK when there is none), Escape sends IDCANCEL;
// the arrow keys move within a group (unless the focused control takes
// them), and the mnemonics. False for any other message.
bool DialogKey(HWND dialog, const MSG& msg)
{
    if (msg.message == WM_CHAR || msg.message == WM_SYSCHAR) return Mnemonic(dialog, msg);
    if (msg.message != WM_KEYDOWN) return false;
    switch (msg.wParam) {
    case VK_TAB: {
        HWND next = NextTabStop(dialog, FocusedWindow(), KeyHeld(VK_SHIFT));
        if (next != nullptr) FocusControl(next);
        return true;
    }
    case VK_LEFT: case VK_UP: case VK_RIGHT: case VK_DOWN: {
        HWND focus = FocusedWindow();
        if (focus == nullptr || FindWindow(focus)->parent != dialog || TakesTyping(focus)) return false;
        MoveInGroup(focus, msg.wParam == VK_LEFT || msg.wParam == VK_UP);
        return true;
    }
    case VK_RETURN: PressDefault(dialog); return true;
    case VK_ESCAPE:
        Deliver(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), reinterpret_cast<LPARAM>(ItemOf(dialog, IDCANCEL)));
        return true;
    }
    return false;
}

}  // namespace

std::vector<HWND> GroupOf(HWND control)
{
    std::vector<HWND> siblings = ChildrenOf(FindWindow(control)->parent);
    auto grouped = [](HWND h) { return (FindWindow(h)->style & WS_GROUP) != 0; };
    auto at = std::find(siblings.begin(), siblings.end(), control);
    auto first = at;
    while (first != siblings.begin() && !grouped(*first)) --first;
    auto last = at + 1;
    while (last != siblings.end() && !grouped(*last)) ++last;
    return {first, last};
}

int RunModalLoop(HWND window, int onQuit)
{
    modalResults[window] = std::nullopt;
    int result = ModalLoop(window, onQuit);
    modalResults.erase(window);
    return result;
}

void EndModalLoop(HWND window, int result)
{
    auto found = modalResults.find(window);
    if (found != modalResults.end() && !found->second) found->second = result;
}

LONG_PTR* DialogLong(HWND hwnd, int index)
{
    auto found = dialogs.find(hwnd);
    if (found == dialogs.end()) return nullptr;
    if (index == DWLP_MSGRESULT) return &found->second.msgResult;
    if (index == DWLP_USER) return &found->second.user;
    return nullptr;
}

void FocusLeaving(HWND control)
{
    auto found = dialogs.find(TopOf(control));
    if (found != dialogs.end() && control != found->first) found->second.lastFocus = control;
}

namespace {

// The messages whose result a dialog procedure returns itself, as Windows
// documents, rather than through DWLP_MSGRESULT.
bool ResultReturned(UINT message)
{
    switch (message) {
    case WM_INITDIALOG:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC: return true;
    }
    return false;
}

// The dialog's background, as DefDlgProc erases it: with the brush its
// WM_CTLCOLORDLG gives, COLOR_3DFACE's when that is 0.
LRESULT EraseDialog(HWND hwnd, HDC dc)
{
    LRESULT brush = Deliver(hwnd, WM_CTLCOLORDLG, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(hwnd));
    return EraseWith(hwnd, dc, brush != 0 ? reinterpret_cast<HBRUSH>(brush) : SystemBrush(COLOR_3DFACE));
}

}  // namespace

// DefDlgProc's part: the dialog procedure sees each message first, its
// TRUE meaning done, with DWLP_MSGRESULT as the result (WM_INITDIALOG's and
// WM_CTLCOLOR*'s results are its own, a brush or 0 for the default); else
// WM_ERASEBKGND paints the background WM_CTLCOLORDLG asks for,
// WM_GETFONT gives the template's font (deleted with the box), WM_CLOSE
// posts IDCANCEL, the keyboard given to the box goes on to the control
// that had it last (at first its first tab stop), and the rest is
// DefWindowProcA's. Once the box is gone, its owner
// takes the keyboard back if no window has it.
LRESULT CALLBACK DialogClassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    const Dialog* dialog = FindDialog(hwnd);
    if (dialog != nullptr && dialog->proc != nullptr) {
        INT_PTR done = dialog->proc(hwnd, message, wParam, lParam);
        if (ResultReturned(message) && (message == WM_INITDIALOG || done != FALSE)) return done;
        dialog = FindDialog(hwnd);  // the procedure may have destroyed the box
        if (done != FALSE) return dialog != nullptr ? dialog->msgResult : 0;
    }
    switch (message) {
    case WM_ERASEBKGND: return EraseDialog(hwnd, reinterpret_cast<HDC>(wParam));
    case WM_GETFONT: return reinterpret_cast<LRESULT>(dialog != nullptr ? dialog->fontObject : nullptr);
    case WM_CLOSE:
        if (FindWindow(hwnd) != nullptr) PostCancel(hwnd);
        return 0;
    case WM_SETFOCUS: {
        HWND last = dialog != nullptr ? dialog->lastFocus : nullptr;
        HWND to = last != nullptr && IsWithin(last, hwnd) && TabStop(last) ? last : NextTabStop(hwnd, nullptr, false);
        if (to != nullptr) MoveFocus(to);
        return 0;
    }
    case WM_NCDESTROY: {
        if (dialog != nullptr) DeleteLayerFont(dialog->fontObject);
        dialogs.erase(hwnd);
        const Window* window = FindWindow(hwnd);
        HWND owner = window != nullptr ? window->owner : nullptr;
        if (owner != nullptr && FocusedWindow() == nullptr) UserFocus(owner, true);
        break;
    }
    }
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

}  // namespace win32

using namespace win32;

// DialogBoxParamA: the modal dialog box of the template: its owner (the
// top-level window of hWndParent) disabled as it is made, WM_INITDIALOG
// with dwInitParam, then its own loop (IsDialogMessageA's keyboard in it)
// until EndDialog, whose result it returns; the owner is enabled again
// before the box is destroyed. 0 for an hWndParent that is not a window, -1
// when the box cannot be made (no such template, a malformed one, a
// control of a class not registered); WM_QUIT ends it with 0, posted again.
INT_PTR WINAPI DialogBoxParamA(HINSTANCE hInstance, LPCSTR lpTemplateName, HWND hWndParent, DLGPROC lpDialogFunc,
                               LPARAM dwInitParam)
{
    Trace trace("DialogBoxParamA");
    trace.handle("hInstance", hInstance).text("lpTemplateName", lpTemplateName).handle("hWndParent", hWndParent)
        .pointer("lpDialogFunc", reinterpret_cast<const void*>(lpDialogFunc)).number("dwInitParam", dwInitParam);
    if (hWndParent != nullptr && FindWindow(hWndParent) == nullptr) return trace.returns(0);
    std::optional<DialogTemplate> t = TemplateNamed(lpTemplateName);
    if (!t) return trace.returns(-1);
    HWND owner = hWndParent != nullptr ? TopOf(hWndParent) : nullptr;
    bool disabled = owner != nullptr && !Enable(owner, false);
    HWND dialog = MakeDialog(hInstance, *t, owner, lpDialogFunc, dwInitParam, true);
    INT_PTR result = -1;
    if (dialog != nullptr) {
        const Dialog* ended = FindDialog(dialog);
        result = ended != nullptr && ended->result ? *ended->result : RunModalLoop(dialog, 0);
        if ((ended = FindDialog(dialog)) != nullptr && ended->result) result = *ended->result;
    }
    if (disabled) Enable(owner, true);
    if (dialog != nullptr) Destroy(dialog);
    return trace.returns(result);
}

// CreateDialogParamA: the modeless dialog box of the template, owned by
// the top-level window of hWndParent, after WM_INITDIALOG with
// dwInitParam; shown only if the template has WS_VISIBLE. Its keyboard is
// the program's loop's, through IsDialogMessageA. Null when it cannot be
// made, or for an hWndParent that is not a window.
HWND WINAPI CreateDialogParamA(HINSTANCE hInstance, LPCSTR lpTemplateName, HWND hWndParent, DLGPROC lpDialogFunc,
                               LPARAM dwInitParam)
{
    Trace trace("CreateDialogParamA");
    trace.handle("hInstance", hInstance).text("lpTemplateName", lpTemplateName).handle("hWndParent", hWndParent)
        .pointer("lpDialogFunc", reinterpret_cast<const void*>(lpDialogFunc)).number("dwInitParam", dwInitParam);
    if (hWndParent != nullptr && FindWindow(hWndParent) == nullptr) return trace.returns(nullptr);
    std::optional<DialogTemplate> t = TemplateNamed(lpTemplateName);
    HWND owner = hWndParent != nullptr ? TopOf(hWndParent) : nullptr;
    HWND dialog = t ? MakeDialog(hInstance, *t, owner, lpDialogFunc, dwInitParam, false) : nullptr;
    return trace.returns(dialog);
}

// EndDialog: the modal box's loop ends with nResult (the first result
// given counts), once the procedure returns; FALSE for a window that is not
// a dialog box made from a template.
BOOL WINAPI EndDialog(HWND hDlg, INT_PTR nResult)
{
    Trace trace("EndDialog");
    trace.handle("hDlg", hDlg).number("nResult", nResult);
    auto found = dialogs.find(hDlg);
    if (found == dialogs.end()) return trace.returns(FALSE);
    if (!found->second.result) found->second.result = nResult;
    EndModalLoop(hDlg, static_cast<int>(nResult));
    return trace.returns(TRUE);
}

// MapDialogRect: the rectangle in the box's dialog units in pixels, from
// the base units of its font; FALSE for a window that is not a dialog box
// made from a template, or a NULL rectangle.
BOOL WINAPI MapDialogRect(HWND hDlg, LPRECT lpRect)
{
    Trace trace("MapDialogRect");
    trace.handle("hDlg", hDlg);
    const Dialog* dialog = FindDialog(hDlg);
    if (dialog == nullptr || lpRect == nullptr) return trace.returns(FALSE);
    *lpRect = InPixels(*lpRect, BaseUnits(dialog->font));
    return trace.returns(TRUE);
}

// GetDialogBaseUnits: the base units of the system font, the width in the
// low word, the height in the high one.
LONG WINAPI GetDialogBaseUnits(void)
{
    Trace trace("GetDialogBaseUnits");
    SIZE base = BaseUnits(0);
    return trace.returns(static_cast<LONG>(MAKELONG(base.cx, base.cy)));
}

// SendDlgItemMessageA: SendMessageA to the child of that identifier; 0 when there is none.
LRESULT WINAPI SendDlgItemMessageA(HWND hDlg, int nIDDlgItem, UINT Msg, WPARAM wParam, LPARAM lParam)
{
    Trace("SendDlgItemMessageA").handle("hDlg", hDlg).number("nIDDlgItem", nIDDlgItem).number("Msg", Msg).params(Msg, wParam, lParam);
    HWND item = GetDlgItem(hDlg, nIDDlgItem);
    return item != nullptr ? SendMessageA(item, Msg, wParam, lParam) : 0;
}

// CheckRadioButton: BM_SETCHECK to each button of the identifiers from the
// first to the last, checked for nIDCheckButton, cleared for the others.
BOOL WINAPI CheckRadioButton(HWND hDlg, int nIDFirstButton, int nIDLastButton, int nIDCheckButton)
{
    Trace trace("CheckRadioButton");
    trace.handle("hDlg", hDlg).number("nIDFirstButton", nIDFirstButton).number("nIDLastButton", nIDLastButton)
        .number("nIDCheckButton", nIDCheckButton);
    if (FindWindow(hDlg) == nullptr) return trace.returns(FALSE);
    for (HWND child : ChildrenOf(hDlg)) {
        const Window* button = FindWindow(child);  // a procedure may destroy one on the way
        if (button == nullptr || button->id < nIDFirstButton || button->id > nIDLastButton) continue;
        int id = button->id;
        Deliver(child, BM_SETCHECK, id == nIDCheckButton ? BST_CHECKED : BST_UNCHECKED, 0);
    }
    return trace.returns(TRUE);
}

// GetDlgItem: the child of that identifier; null if there is none.
HWND WINAPI GetDlgItem(HWND hDlg, int nIDDlgItem)
{
    Trace trace("GetDlgItem");
    trace.handle("hDlg", hDlg).number("nIDDlgItem", nIDDlgItem);
    for (HWND child : ChildrenOf(hDlg)) {
        if (FindWindow(child)->id == nIDDlgItem) {
            return trace.returns(child);
        }
    }
    return trace.returns(nullptr);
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

// IsDialogMessageA: for a message of the window or one of its controls,
// the keyboard of a dialog: Tab and Shift+Tab move the focus between
// WS_TABSTOP controls (an edit reached so has its text selected), Return
// presses the focused push button or else the BS_DEFPUSHBUTTON (IDOK when
// there is none), Escape sends IDCANCEL; the arrow keys move within a
// group of controls (an automatic radio button reached is checked); a
// mnemonic typed (with Alt, or alone where the focused control takes no
// characters) presses its button or gives the keyboard to the control after
// its label; every other message is translated and dispatched. Returns
// whether the message was the window's.
BOOL WINAPI IsDialogMessageA(HWND hDlg, LPMSG lpMsg)
{
    Trace("IsDialogMessageA").handle("hDlg", hDlg).message("lpMsg", lpMsg);
    if (lpMsg == nullptr || hDlg == nullptr || lpMsg->hwnd == nullptr || !IsWithin(lpMsg->hwnd, hDlg)) return FALSE;
    if (DialogKey(hDlg, *lpMsg)) return TRUE;
    TranslateMessage(lpMsg);
    DispatchMessageA(lpMsg);
    return TRUE;
}
