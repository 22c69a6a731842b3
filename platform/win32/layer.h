// What the areas above the seam ask of each other: the session, the
// handles, and per area file what the others call. The backends read
// backend.h only.
#pragma once

#include "backend.h"

#include <optional>
#include <span>

namespace win32 {

class Trace;

// ------------------------------------------------------------ session.cpp

// The backend of a windowed program: the layer's main makes it at start-up,
// from WIN32_SCRIPT or else GTK, which needs a graphical session.
void StartWindowedSession();
Backend& TheBackend();
// The backend of a program with its own main (a console program), made on
// first use: the script, or else GTK when a graphical session opens; null
// with neither.
Backend* ConsoleBackend();
// GTK's backend, or the end of the run with a French message on standard
// error without a graphical session.
std::unique_ptr<Backend> MakeGtkBackend();
// The shell's question, progress and sound (shell/dialogue.h): the session
// backend's (made on first use for a console program), or else the
// controlling terminal's.
ShellDialogue& TheShellDialogue();

// ---------------------------------------------------------- the handles

// Every handle comes from one counter (window.cpp), so that handles are
// small, unique and the same from run to run.
std::uintptr_t NewHandle();

// ----------------------------------------------------------- res_format.cpp

// A resource's type or name: an ordinal (MAKEINTRESOURCEA), else a name.
struct ResourceId {
    WORD ordinal;
    std::string name;
};
ResourceId IdOf(LPCSTR name);
// The data of the program's resource of that type (an RT_ ordinal) and
// name, names matched whatever their case, in whichever language comes
// first; empty when there is none.
std::span<const unsigned char> FindResourceData(WORD type, const ResourceId& name);

// -------------------------------------------------------- dialog_template.cpp

// A dialog template (RT_DIALOG), standard or extended, as the dialog
// manager creates it: areas in dialog units, texts in Windows-1252.
struct DialogItem {
    DWORD style = 0, exStyle = 0;
    RECT area = {};
    int id = 0;
    ResourceId windowClass;  // an atom (0x0080 Button ...) or a class name
    ResourceId title;        // a text, or a resource's ordinal
    std::vector<unsigned char> creationData;
};
struct DialogFont {
    WORD points = 0, weight = 0;
    bool italic = false;
    BYTE charset = 0;
    std::string face;
};
struct DialogTemplate {
    DWORD style = 0, exStyle = 0;
    RECT area = {};
    ResourceId menu;         // none: ordinal 0 and no name
    ResourceId windowClass;  // none: the dialog class
    std::string title;
    DialogFont font;         // with DS_SETFONT
    std::vector<DialogItem> items;
};
// The template in the data, or none when it is truncated or malformed.
std::optional<DialogTemplate> ReadDialogTemplate(std::span<const unsigned char> data);

// ------------------------------------------------------------- window.cpp

// The window to change; null for a handle that is not (or no longer) valid.
Window* EditWindow(HWND handle);
// Hands a message to the window's procedure, as Windows does for a sent or
// dispatched message, and traces it.
LRESULT Deliver(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
// The sequences the user starts (SendFromUser): a move of the client area
// to `origin`, a new placement or size, the keyboard focus gained or lost.
void UserMoved(HWND hwnd, POINT origin);
void UserSized(HWND hwnd, Placement placement, SIZE client);
void UserPlaced(HWND hwnd, Placement placement, POINT origin, SIZE client);
void UserFocus(HWND hwnd, bool focused);  // focus.cpp
// Records the window's menu bar and shows it (menu.cpp).
void SetWindowMenu(HWND window, HMENU menu);
// The menu of the program's MENU resource, as LoadMenuA makes it, untraced
// (menu.cpp); null when there is none.
HMENU LoadMenuResource(const ResourceId& name);
// The name of the dialog class, a system class (a message box is one of its windows).
const char* const kDialogClass = "#32770";
// The name of the menu class, a system class (a shortcut menu is one of its windows).
const char* const kMenuClass = "#32768";
// A top-level window of a system class that the layer's own code runs (a
// message box): in the window table with `owner`, the style and the text,
// without WM_CREATE or a window of the backend's; DestroyWindow ends it.
HWND CreateOwnedWindow(LPCSTR className, HWND owner, const std::string& text, DWORD style);
// CreateWindowExA untraced, for the dialog manager's windows; with `owned`,
// a top-level window (without WS_CHILD) takes hWndParent as its owner.
HWND MakeWindow(DWORD dwExStyle, LPCSTR lpClassName, LPCSTR lpWindowName, DWORD dwStyle, int X, int Y, int nWidth,
                int nHeight, HWND hWndParent, HMENU hMenu, HINSTANCE hInstance, LPVOID lpParam, bool owned);
// EnableWindow untraced: whether the window was disabled before; and
// ShowWindow (SW_SHOW), DestroyWindow untraced.
bool Enable(HWND hwnd, bool enable);
void Show(HWND hwnd);
void Destroy(HWND hwnd);

// The smallest frame a user may size a window to, unless its procedure says
// otherwise (WM_GETMINMAXINFO): Windows 10's SM_CXMINTRACK, SM_CYMINTRACK.
const int kMinTrackWidth = 136;
const int kMinTrackHeight = 39;

// ------------------------------------------------------------ metrics.cpp

// GetSystemMetrics without its trace: 0 for an index the layer does not know.
int SystemMetric(int index);

// The client area changed size inside the same frame (a scroll bar shown or
// hidden): the image follows, all of it is to be painted and is erased at
// once, then WM_SIZE when its size changed.
void ClientResized(HWND hwnd, SIZE before);

// ------------------------------------------------------------ message.cpp

// Queues a posted message (PostMessageA, WM_COMMAND from a menu), and the
// input messages: a key message with the characters its press typed, a
// mouse message with the pointer's new screen position (the MSG's pt from
// then on). GetMessageA takes posted ones first.
void Post(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
void PostKey(HWND hwnd, UINT message, WPARAM key, LPARAM lParam, const std::string& typed);
void PostMouse(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, POINT pointer);
// Where the last mouse message put the pointer, on the screen, and the
// pointer put there before its message is queued.
POINT PointerPosition();
void MovePointer(POINT screen);
// Forgets every queued message of a destroyed window.
void DropMessagesOf(HWND hwnd);
// The characters typed by the key press `msg` that GetMessageA last returned.
std::string TypedBy(const MSG& msg);
// For the layer's own modal loops (msgbox.cpp), untraced as Windows' own
// are: the next message of the thread in GetMessageA's order, if there is
// one (what was drawn is shown first); its dispatch as DispatchMessageA
// does it; WM_QUIT posted again, as PostQuitMessage posts it.
bool TakeMessage(MSG& msg);
LRESULT Dispatch(const MSG& msg);
void PostQuit(int code);

// -------------------------------------------------------------- paint.cpp

// The image follows a new client size, keeping what stays; the new strips
// are filled with the class brush.
void ResizeImage(Window& window, SIZE client);
// Adds `area` (clipped to the client area) to the update region.
void AddToUpdate(Window& window, const RECT& area, bool erase);
// What a new client size adds to the update region: the new strips, or the
// whole client area for a class with CS_HREDRAW or CS_VREDRAW.
void InvalidateResize(Window& window, SIZE before, SIZE after);
// The part of the update region that asks for erasing is erased at once,
// as Windows does while it shows, moves or sizes a window.
void EraseNow(HWND hwnd);
// The window of the filter (null: any) whose WM_PAINT GetMessageA hands out
// once nothing else is queued: one whose update region is not empty. A
// WM_PAINT taken again for the same window, its region not validated since
// (a procedure that paints without BeginPaint), is held back once, null
// returned and `spin` set: the program spins as on Windows, where the
// user's input still comes first.
HWND TakePaint(HWND filter, bool remove, bool& spin);
// A message taken out of the queue, for that rule.
void NoteTaken(const MSG& msg);
// A control's WM_PAINT: its update region validated, its colours asked
// of its parent (window.cpp's AskColours) with a device context of its own.
void PaintControl(HWND hwnd);
// Default processing of WM_PAINT and WM_ERASEBKGND.
void DefaultPaint(HWND hwnd);
LRESULT DefaultErase(HWND hwnd, HDC dc);
// The client area erased with the brush (the dialog class's background);
// 0 without a brush, or for a DC that is not the window's.
LRESULT EraseWith(HWND hwnd, HDC dc, HBRUSH brush);
// Shows what the program drew since the last call, once per window.
void MarkDrawn(Window& window, const RECT& area);
void PresentDrawn();

class Trace;

// ---------------------------------------------------------------- gdi.cpp

// The state of an open device context (from GetDC or BeginPaint until
// ReleaseDC or EndPaint; a memory DC from CreateCompatibleDC to DeleteDC).
struct DeviceContext {
    HWND window;             // null for a memory DC
    std::vector<RECT> clip;  // client coordinates: the whole client area, or the update region
    RECT clipBounds;
    COLORREF textColor, backColor;
    int backMode;
    POINT position;
    HGDIOBJ pen, brush, font;
    HGDIOBJ bitmap;   // a memory DC's, where it draws
    int mix;          // SetROP2's mode for lines and shapes (any other value: R2_COPYPEN)
    int stretchMode;  // SetStretchBltMode's
    UINT textAlign = TA_LEFT | TA_TOP;  // SetTextAlign's
    int polyFillMode = ALTERNATE;
    std::vector<RECT> visible = {};  // the clip it opened with (a memory DC's: its bitmap), which SelectClipRgn narrows
    std::optional<std::vector<RECT>> chosen = {};  // SelectClipRgn's region, kept when another bitmap is selected
};
// The open device context `dc`; null for one not open.
DeviceContext* OpenedDc(HDC dc);
// Where a device context draws: a window's client-area surface (its pixels
// made at the first one drawn), or a bitmap's pixels, row y at
// bits + y * stride (in words; negative for rows kept bottom-up). Pixels
// are image words (0x00RRGGBB); `window` is the one whose surface it is.
struct Target {
    int width = 0, height = 0;
    Surface* surface = nullptr;
    std::uint32_t* bits = nullptr;
    std::ptrdiff_t stride = 0;
    Window* window = nullptr;
    HGDIOBJ bitmap = nullptr;  // or the bitmap whose pixels they are
    bool monochrome = false;   // a 1-bit bitmap's: each pixel black or white

    std::uint32_t* row(int y) const { return surface != nullptr ? surface->row(y) : bits + y * stride; }
    std::uint32_t at(int x, int y) const { return surface != nullptr ? surface->at(x, y) : row(y)[x]; }
};
// For the drawing calls: the open context and where it draws, or false.
// `only`: the pixels the call reads and writes, when it knows them (of a
// 24-bit DIB section, only those are read in from the program's memory).
bool Drawing(HDC hdc, DeviceContext*& dc, Target& target, const RECT* only = nullptr);
// What was drawn in `area` of the target is to be shown (a window's).
void ShowDrawn(const Target& target, const RECT& area);
// A new region object (region.cpp keeps its pixels), counted in the quota
// of GDI objects as CreateSolidBrush's: null past it, the trace saying so.
HGDIOBJ NewRegionObject(Trace& trace);
// Fills `area` of the target with a brush object within the context's clip
// (the null brush: nothing); false for a handle that is no brush.
bool PaintWithBrush(const Target& target, const DeviceContext& dc, const RECT& area, HBRUSH brush);
// A line with the context's pen, its last point left out, as LineTo draws it.
void PenLine(const Target& target, DeviceContext& dc, POINT from, POINT to);
// How a brush fills: its colour, and its HS_ hatch (-1: solid).
struct BrushFill {
    std::uint32_t pixel;
    int hatch;
};
// The fill of a brush (a COLOR_ value + 1 too); false for the null brush
// and a handle that is none.
bool BrushOf(HGDIOBJ brush, BrushFill& fill);
// A brush's fill of row y from left to right - 1, or of a rectangle, within
// the context's clip: a hatch's lines in its colour, between them the
// background colour in OPAQUE mode.
void FillBrushSpan(const Target& target, const DeviceContext& dc, long long y, long long left, long long right, const BrushFill& fill);
void FillArea(const Target& target, const DeviceContext& dc, const RECT& area, const BrushFill& fill);
// Which font a font object is (FaceOf's number): the system font's 0 for
// an object that is no font.
int FontIndex(HGDIOBJ font);
// A created font's object, counted in the quota as a pen or brush is; null
// past it, the reason in the trace.
HGDIOBJ NewFontObject(Trace& trace, int font);
// A font's object the dialog manager makes for itself, untraced, counted
// in the quota (null past it); and untraced DeleteObject of one (nothing
// for a handle the program deleted already).
HGDIOBJ NewLayerFont(int font);
void DeleteLayerFont(HGDIOBJ font);
// GetStockObject untraced.
HGDIOBJ StockObject(int index);
// A COLORREF as an image word (0x00RRGGBB), and back.
std::uint32_t PixelOf(COLORREF color);
COLORREF ColorOf(std::uint32_t pixel);
// The colour a pen or brush of that colour draws in the target: black or
// white in a monochrome one, whichever is nearer.
std::uint32_t InkOf(const Target& target, std::uint32_t pixel);
// The colour of a brush (a COLOR_ value + 1 too), or false for the null
// brush and a handle that is none.
bool BrushColor(HBRUSH brush, COLORREF& color);
// The pixel writers below apply the target's ink and the context's mix.
// Fills a rectangle of the target with a colour, within the context's clip.
void FillPixels(const Target& target, const DeviceContext& dc, const RECT& area, std::uint32_t pixel);
// Writes one pixel within the context's clip.
void PutPixel(const Target& target, const DeviceContext& dc, int x, int y, std::uint32_t pixel);
// Fills the pixels left to right - 1 of row y that the context's clip holds;
// coordinates past the target's are simply outside it.
void FillSpan(const Target& target, const DeviceContext& dc, long long y, long long left, long long right, std::uint32_t pixel);
// The value, or the rectangle with each side, brought within INT_MIN..INT_MAX.
LONG Clamped(long long value);
RECT ClampedRect(long long left, long long top, long long right, long long bottom);

// A device context's drawing starts, with its default state and clipped
// to `clip` (client coordinates), and ends.
void OpenDc(HDC dc, HWND hwnd, const std::vector<RECT>& clip);
void CloseDc(HDC dc);
// A context of the window that is not open: its own, else one more of its
// own; and whether `dc` is one of the window's.
HDC UnusedDc(HWND hwnd);
bool IsDcOf(HWND hwnd, HDC dc);
// What a brush paints: its colour, or none for the null brush; false for a
// handle that is no brush (a COLOR_ value + 1 is one).
bool PaintOfBrush(HBRUSH brush, std::optional<COLORREF>& color);
// GetSysColorBrush without its trace.
HBRUSH SystemBrush(int index);
// Sets the text and background colours of an open device context.
void SetDcColors(HDC dc, COLORREF text, COLORREF back);
// Fills `area` of the window's image with a brush (a COLOR_ value + 1 too),
// clipped to the device context's clip when dc is not null.
void FillWithBrush(Window& window, HDC dc, const RECT& area, HBRUSH brush);

// ------------------------------------------------------------- bitmap.cpp

// A GDI object's handle for a new bitmap, counted in the quota as a pen or
// brush is (gdi.cpp); null past it, the reason in the trace.
HGDIOBJ NewBitmapObject(Trace& trace);
// The handle of the 1x1 monochrome stock bitmap that a new memory DC holds (gdi.cpp).
HGDIOBJ StockBitmap();
// A bitmap's pixels as a target, false for a handle that is none (a 24-bit
// DIB section's read in from the program's memory first: all, or `only`
// those); what was drawn in `area` written back to that memory.
bool BitmapTarget(HGDIOBJ bitmap, Target& target, const RECT* only = nullptr);
void BitmapDrawn(const Target& target, const RECT& area);
// A new bitmap of those pixels (image words, top row first): a
// device-dependent one of 1 or 32 bits, or a bottom-up DIB section of 24
// or 32; null as CreateBitmap or CreateDIBSection fails.
HBITMAP NewBitmapOf(Trace& trace, int width, int height, int bitsPixel, bool dib, const std::vector<std::uint32_t>& pixels);
// GetObjectA's BITMAP of a bitmap.
BITMAP BitmapRecord(HGDIOBJ bitmap);
void FreeBitmap(HGDIOBJ bitmap);

// ----------------------------------------------------------- bitmap_file.cpp

// LoadImageA's IMAGE_BITMAP: from a .bmp file (LR_LOADFROMFILE) or a
// BITMAP resource of the program (`instance`); null when there is none or
// its data is not a bitmap this layer reads.
HBITMAP LoadBitmapImage(Trace& trace, HINSTANCE instance, LPCSTR name, int cx, int cy, UINT fuLoad);

// -------------------------------------------------------------- region.cpp

// The rectangles of a region, band by band, or false for a handle that is not one.
bool RegionRects(HRGN region, std::vector<RECT>& rects);
// The region made those rectangles' pixels, or false for a handle that is not one.
bool SetRegionRects(HRGN region, const std::vector<RECT>& rects);
// NULLREGION, SIMPLEREGION or COMPLEXREGION: the kind of the region those rectangles make.
int RectsKind(const std::vector<RECT>& rects);
// Two sets of rectangles combined by an RGN_ mode but RGN_COPY, as a
// region's banded rectangles.
std::vector<RECT> CombinedRects(const std::vector<RECT>& a, const std::vector<RECT>& b, int mode);
// DeleteObject of a region (gdi.cpp) forgets its pixels.
void ForgetRegion(HGDIOBJ region);

// ------------------------------------------------- window.cpp: the children

// The window's children in their creation order (Windows' Z order of siblings).
std::vector<HWND> ChildrenOf(HWND parent);
// Every window, top-level or child, in its creation order.
std::vector<HWND> AllWindows();
// Whether the window and all its parents are visible, and none is minimised.
bool IsShown(HWND hwnd);
// What a child's frame takes around its client area: WS_BORDER's line, and
// WS_EX_CLIENTEDGE's sunken edge of kClientEdge pixels (a top-level
// window's frame is the desktop's).
const LONG kClientEdge = 2;
LONG FrameEdge(const Window& child);
// A window's client area in its top-level window's client coordinates.
RECT ClientInTop(const Window& window);
// The top-level window a window belongs to (itself for a top-level one).
HWND TopOf(HWND hwnd);
// Whether hwnd is `ancestor` or one of its children, or their children (untraced IsChild).
bool IsWithin(HWND hwnd, HWND ancestor);
// What the backends show of a control, for its class's procedure to change,
// and the control shown again as its window now is.
Control* ControlView(HWND hwnd);
void ShowControl(HWND hwnd);
// A control's WM_PAINT, with its device context `dc` open: its parent is
// asked for its colours (WM_CTLCOLOR*), which it keeps and shows.
void AskColours(HWND hwnd, HDC dc);
// WM_SETFONT on a control: it keeps the handle (WM_GETFONT gives it back)
// and is shown in that font (the system font for NULL or a font that is none).
void SetControlFont(HWND hwnd, HGDIOBJ font);
// A control tells its parent: WM_COMMAND with its identifier, the code and its handle.
void NotifyParent(HWND control, WORD code);

// ------- button.cpp, edit.cpp, static.cpp, listbox.cpp, combobox.cpp, msgbox.cpp

// The window procedures of the system classes, registered at start-up.
LRESULT CALLBACK ButtonProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK EditProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK StaticProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK ListBoxProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK ComboBoxProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK MessageBoxProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK PopupMenuProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);  // popup_menu.cpp
// A list's items (listbox.cpp, a combo box's list too): how many, whether
// an index names one, the height of a row in the control's font; the first
// shown, kept within the list for a page of that many rows (the last page
// full), and scrolled as little as it takes to show an item.
int ItemCount(const Control& c);
bool ValidItem(const Control& c, WPARAM index);
int ItemHeight(const Control& c);
// Inserts the text at `index` (-1: the end): its index, LB_ERR (CB_ERR, the
// same value) past the end or for no text, LB_ERRSPACE (CB_ERRSPACE)
// without memory.
LRESULT InsertItem(HWND hwnd, int index, LPARAM text);
void KeepTop(Control& c, int top, int page);
void ShowListItem(Control& c, int index, int page);
// A list's rules (listbox.cpp), which a combo box's list follows too: where
// a sorted list takes a new item (by halving), and the first item after
// `start` (-1: from the first), wrapping, whose text starts with `text` (or
// is it, when exact), whatever their case; -1 when none does.
int SortedPlace(const ListItems& items, const std::string& text);
int FindItem(const ListItems& items, int start, const std::string& text, bool exact);
// The dialog class's procedure (dialog.cpp), DefDlgProc's part: the dialog
// procedure first, then the dialog manager's default processing.
LRESULT CALLBACK DialogClassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK ScrollBarProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);  // scrollbar.cpp
// A button clicked as the user clicks it: an automatic check box changes
// its check, an automatic radio button checks itself, and the parent gets
// BN_CLICKED; nothing for a disabled one.
void ClickButton(HWND hwnd);
// A push button (BS_PUSHBUTTON or BS_DEFPUSHBUTTON), and the default one.
bool IsPushButton(HWND hwnd);
bool IsDefaultButton(HWND hwnd);

// ---------------------------------------------------------------- menu.cpp

// The drop-down that holds the command itself, in the menu or deeper, and
// its position in the menu above it; null when none does.
HMENU DropDownHolding(HMENU menu, UINT id, UINT& position);

// -------------------------------------------------------------- dialog.cpp

// The modal loop of a window (a message box; a modal dialog box): the
// thread's messages retrieved and dispatched, as GetMessageA and
// DispatchMessageA do, until EndModalLoop gives the window its result,
// which it returns. WM_QUIT ends it with `onQuit` and is posted again for
// the program's own loop; the window or its owner destroyed, it returns 0.
int RunModalLoop(HWND window, int onQuit);
// A dialog box's DWLP_MSGRESULT or DWLP_USER, where Get/SetWindowLongPtrA
// read and write it; null for another window or index.
LONG_PTR* DialogLong(HWND hwnd, int index);
// The keyboard leaves a window: a dialog box's control is remembered, to
// have it back when the box gets the keyboard again.
void FocusLeaving(HWND control);
// Ends the window's modal loop with that result (the first one given counts);
// nothing for a window whose loop is not running.
void EndModalLoop(HWND window, int result);
// The control's group among its siblings: from the nearest one before it
// (itself included) that has WS_GROUP, up to the next that has it.
std::vector<HWND> GroupOf(HWND control);

// ---------------------------------------------------------------- text.cpp

// The width in pixels of a Windows-1252 text in a stock font (FontIndex's number).
int TextWidth(int font, const std::string& ansi);

// --------------------------------------------------------------- focus.cpp

// The window that has the keyboard, if one of the program's has.
HWND FocusedWindow();
// The keyboard goes to `to` (null: to none of the program's windows): the
// focus moves first, then WM_KILLFOCUS to the one that had it, naming
// `to`, then WM_SETFOCUS to `to`, naming the other.
void MoveFocus(HWND to);
// The window is hidden, disabled or destroyed: if it or one of its children
// has the keyboard, the keyboard goes to `to` (a hidden or destroyed
// window's parent; none for a disabled one, as under Wine).
void FocusLeaves(HWND hwnd, HWND to);
// Where the keyboard's messages for a top-level window go: the window of
// its own that has the keyboard, or itself; null while it is disabled.
HWND KeyboardTarget(HWND top);
// The window under a point of the top-level's client area that takes the
// mouse, `at` then in its client coordinates; or the top-level itself; null
// while it is disabled, on a child's frame, or outside the client area;
// the window that has the capture wherever the point is.
HWND MouseTarget(HWND top, POINT& at);
// The window that takes the mouse's messages wherever the pointer is (a
// button pressed by the mouse until the release, SetCapture): the one that
// had it (itself too) hears WM_CAPTURECHANGED naming the new one; released, it hears it
// naming none. The capture of another window is not released.
void CaptureMouse(HWND hwnd);
void ReleaseMouse(HWND hwnd);
HWND CapturedWindow();

// ------------------------------------------------------------ resource.cpp

// The image of an icon handle (null for a stock icon or a handle that is
// not one), and a new icon handle for an image, as FindIconImage finds it.
GdkPixbuf* FindIconImage(HICON handle);
HICON NewIcon(GdkPixbuf* image);
// A new icon handle for the program's ICON resource (its group and the
// images it lists), decoded as an .ico file (icon_file.cpp), at cx by cy
// pixels (0: its own width or height); null when there is none or it cannot
// be decoded.
HICON LoadIconResource(const ResourceId& name, int cx, int cy);

// The standard cursor of an IDC_ number, the same handle at every call;
// null for any other name.
HCURSOR StandardCursorOf(LPCSTR name);
// Whether the handle is a cursor's; a new cursor handle for a picture.
bool IsCursor(HCURSOR handle);
HCURSOR NewCursor(GdkPixbuf* image, POINT hotspot);
// A new cursor handle for the program's CURSOR resource (its group's
// first image), and for LoadImageA's IMAGE_CURSOR: a .cur file
// (LR_LOADFROMFILE) or a CURSOR resource of the program, at cx x cy (0:
// its own size); null for what is missing or cannot be decoded (cursor_file.cpp).
HCURSOR LoadCursorResource(const ResourceId& name);
HCURSOR LoadCursorImage(HINSTANCE instance, LPCSTR name, int cx, int cy, UINT load);
// The cursor shown from now on (null: none), as SetCursor; returns the one before.
HCURSOR ShowCursorImage(HCURSOR cursor);

// -------------------------------------------------------------- module.cpp

// The program's own module, as GetModuleHandleA(NULL) gives it.
HINSTANCE ProgramInstance();

// ------------------------------------------------------------- keyboard.cpp

// The keys held as the messages taken from the queue tell them, as
// Windows' GetKeyState does.
void NoteKey(const MSG& msg);
bool KeyHeld(UINT key);
// TranslateMessage without its trace: the WM_CHAR of what a key press typed.
void PostTypedCharacters(const MSG& msg);

// ---------------------------------------------------------------- timer.cpp

// The milliseconds until the next timer is due (-1: no timer), and the
// WM_TIMER of a due timer of the filter, if any (once removed, not due
// again before its period has passed).
int MillisecondsToNextTimer();
bool TakeDueTimer(HWND filter, MSG& msg, bool remove);
// Forgets the timers of a destroyed window.
void KillTimersOf(HWND hwnd);

// ---------------------------------------------------------------- text.cpp

// The number of a stock font (GetStockObject's index) in the table of fonts.
int StockFontIndex(int stock);
// GetObjectA's LOGFONTA of a font.
LOGFONTA FontRecord(int font);
// The number of the font a LOGFONTA asks for (CreateFontIndirectA's,
// untraced), made at its first asking.
int FontFor(const LOGFONTA& asked);

// ----------------------------------------------------------- scrollbar.cpp

// A button pressed or released, or the pointer moved, at a point of the
// top-level window's client coordinates: true when the window's scroll bar
// takes it (the point is on a bar, or the bar is being dragged), which then
// sends WM_VSCROLL or WM_HSCROLL as the left button's part asks (nothing for
// the other buttons, nor while the window is disabled).
bool ScrollBarButton(HWND top, bool left, bool down, POINT at);
bool ScrollBarPointer(HWND top, POINT at);

// The width of one Windows-1252 character in the font, as TextOutA draws it (untraced).
int CharWidth(int font, char ansi);

// ------------------------------------------------------------------ rectangles

RECT Intersection(const RECT& a, const RECT& b);
bool IsEmpty(const RECT& r);
// The parts of `from` outside `cut`: up to four disjoint rectangles.
std::vector<RECT> Subtract(const RECT& from, const RECT& cut);
RECT Bounds(const std::vector<RECT>& rects);
// Whether the four sides are the same (rect.cpp).
bool SameRect(const RECT& a, const RECT& b);

}  // namespace win32
