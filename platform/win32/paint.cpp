// Painting: the client-area surface of each window and its presentation,
// the update region (InvalidateRect, ValidateRect), the erase (the one
// sender of WM_ERASEBKGND, for BeginPaint and for the show, move and size
// sequences of window.cpp), BeginPaint and EndPaint, UpdateWindow, when
// GetMessageA hands out WM_PAINT, and the default processing of WM_PAINT
// and WM_ERASEBKGND. A window covered and uncovered keeps its surface, as
// Windows does with desktop composition: no WM_PAINT for that.
#include "layer.h"
#include "trace.h"

#include <algorithm>
#include <cstring>

namespace win32 {

namespace {

HWND lastPainted = nullptr;     // the window of the WM_PAINT last taken, until another message
unsigned lastValidations = 0;   // how many times its region was validated then
bool anyDrawn = false;          // some surface has something drawn to present

RECT ClientRect(const Window& window)
{
    SIZE size = ClientSize(window);
    return {0, 0, size.cx, size.cy};
}

// The pending erase of the update region: WM_ERASEBKGND with `dc`, open
// and clipped to the region. Whether it erased nothing is kept for
// BeginPaint's fErase, and returned.
bool SendErase(HWND hwnd, HDC dc)
{
    EditWindow(hwnd)->eraseUpdate = false;
    bool refused = Deliver(hwnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0) == 0;
    Window* window = EditWindow(hwnd);
    if (window != nullptr) window->eraseRefused = refused;
    return refused;
}

// BeginPaint without its trace, for the program and for default processing.
HDC StartPainting(HWND hwnd, PAINTSTRUCT* paint)
{
    Window* window = EditWindow(hwnd);
    if (window == nullptr || paint == nullptr) return nullptr;
    std::vector<RECT> region = window->update;
    HDC dc = UnusedDc(hwnd);
    window->update.clear();  // BeginPaint validates the whole update region
    window->validations++;
    OpenDc(dc, hwnd, region);
    bool refused = window->eraseUpdate ? SendErase(hwnd, dc) : window->eraseRefused;
    window = EditWindow(hwnd);
    if (window != nullptr) window->eraseRefused = false;
    *paint = {};
    paint->hdc = dc;
    paint->fErase = refused ? TRUE : FALSE;
    paint->rcPaint = Bounds(region);
    return dc;
}

// Fills what `area` holds of `r` in the image.
void FillIn(Surface& image, const RECT& r, const RECT& area, std::uint32_t pixel)
{
    RECT part = Intersection(Intersection(r, area), {0, 0, image.width, image.height});
    for (LONG y = part.top; y < part.bottom && !IsEmpty(part); y++) std::fill(image.row(y) + part.left, image.row(y) + part.right, pixel);
}

// A one-pixel frame along the inside of `r`.
void FrameIn(Surface& image, const RECT& r, const RECT& area, std::uint32_t pixel)
{
    FillIn(image, {r.left, r.top, r.right, r.top + 1}, area, pixel);
    FillIn(image, {r.left, r.bottom - 1, r.right, r.bottom}, area, pixel);
    FillIn(image, {r.left, r.top, r.left + 1, r.bottom}, area, pixel);
    FillIn(image, {r.right - 1, r.top, r.right, r.bottom}, area, pixel);
}

// What the parent's picture shows of a control: its background and its
// frame (its text and state are the backend's to show over it).
void ComposeFace(Surface& image, const Control& control, const RECT& client, const RECT& area)
{
    if (control.face >= 0) FillIn(image, client, area, PixelOf(SystemColor(control.face)));
    if (control.bordered && (control.style & WS_BORDER) == 0) FrameIn(image, client, area, PixelOf(SystemColor(COLOR_WINDOWFRAME)));
}

// The pictures of the shown children of `parent` (their children after
// them) copied into the top-level window's image where they lie within
// `area` (the top's client coordinates) and within their parents, as the
// screen shows them over their parents; a WS_BORDER child with its frame
// around its client area.
void ComposeChildren(Window& top, HWND parent, const RECT& area)
{
    for (HWND hwnd : ChildrenOf(parent)) {
        const Window* child = FindWindow(hwnd);
        if (!IsShown(hwnd)) continue;
        RECT client = ClientInTop(*child);
        if (child->style & WS_BORDER) {
            FrameIn(top.image, {client.left - 1, client.top - 1, client.right + 1, client.bottom + 1}, area,
                    PixelOf(SystemColor(COLOR_WINDOWFRAME)));
        }
        if (child->control) {
            ComposeFace(top.image, *child->control, client, area);
            continue;
        }
        RECT part = Intersection(Intersection(client, area), {0, 0, top.image.width, top.image.height});
        part = Intersection(part, {client.left, client.top, client.left + child->image.width, client.top + child->image.height});
        for (LONG y = part.top; y < part.bottom && !IsEmpty(part); y++) {
            for (LONG x = part.left; x < part.right; x++) top.image.row(y)[x] = child->image.at(x - client.left, y - client.top);
        }
        if (!IsEmpty(part)) ComposeChildren(top, hwnd, part);
    }
}

}  // namespace

// ------------------------------------------------------------------ rectangles

RECT Intersection(const RECT& a, const RECT& b)
{
    RECT r = {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
    return IsEmpty(r) ? RECT{0, 0, 0, 0} : r;
}

bool IsEmpty(const RECT& r)
{
    return r.left >= r.right || r.top >= r.bottom;
}

std::vector<RECT> Subtract(const RECT& from, const RECT& cut)
{
    RECT overlap = Intersection(from, cut);
    if (IsEmpty(overlap)) return {from};
    std::vector<RECT> parts = {
        {from.left, from.top, from.right, overlap.top},           // above
        {from.left, overlap.bottom, from.right, from.bottom},     // below
        {from.left, overlap.top, overlap.left, overlap.bottom},   // left
        {overlap.right, overlap.top, from.right, overlap.bottom}, // right
    };
    parts.erase(std::remove_if(parts.begin(), parts.end(), IsEmpty), parts.end());
    return parts;
}

RECT Bounds(const std::vector<RECT>& rects)
{
    if (rects.empty()) return {0, 0, 0, 0};
    RECT bounds = rects[0];
    for (const RECT& r : rects) {
        bounds = {std::min(bounds.left, r.left), std::min(bounds.top, r.top), std::max(bounds.right, r.right),
                  std::max(bounds.bottom, r.bottom)};
    }
    return bounds;
}

// ------------------------------------------------------------ the image

void ResizeImage(Window& window, SIZE client)
{
    Surface& old = window.image;
    if (client.cx == old.width && client.cy == old.height) return;
    if (client.cx == 0 || client.cy == 0) return;  // minimised: the image waits for the restore
    Surface resized;
    resized.width = client.cx;
    resized.height = client.cy;
    resized.fill = old.fill;
    int keptWidth = std::min(old.width, resized.width), keptHeight = std::min(old.height, resized.height);
    if (!old.pixels.empty()) {
        for (int y = 0; y < keptHeight; y++) {
            std::memcpy(resized.row(y), old.row(y), static_cast<size_t>(keptWidth) * sizeof(std::uint32_t));
        }
    }
    window.image = std::move(resized);
    for (const RECT& strip : Subtract({0, 0, client.cx, client.cy}, {0, 0, keptWidth, keptHeight})) {
        FillWithBrush(window, nullptr, strip, window.background);
    }
    MarkDrawn(window, {0, 0, client.cx, client.cy});
}

void MarkDrawn(Window& window, const RECT& area)
{
    Surface& surface = window.image;
    RECT clipped = Intersection(area, {0, 0, surface.width, surface.height});
    if (IsEmpty(clipped)) return;
    anyDrawn = true;
    RECT& all = surface.drawn;  // called for every pixel SetPixel sets: no allocation here
    all = IsEmpty(all) ? clipped
                       : RECT{std::min(all.left, clipped.left), std::min(all.top, clipped.top),
                              std::max(all.right, clipped.right), std::max(all.bottom, clipped.bottom)};
}

void PresentDrawn()
{
    if (!anyDrawn) return;
    // What a child drew is its top-level window's to show.
    for (HWND hwnd : AllWindows()) {
        Window* child = EditWindow(hwnd);
        RECT r = child->image.drawn;
        if (child->parent == nullptr || IsEmpty(r)) continue;
        child->image.drawn = {0, 0, 0, 0};
        RECT client = ClientInTop(*child);
        if (Window* top = EditWindow(TopOf(hwnd))) {
            MarkDrawn(*top, {r.left + client.left, r.top + client.top, r.right + client.left, r.bottom + client.top});
        }
    }
    anyDrawn = false;  // what the children's marks set too: all is presented below
    for (HWND hwnd : LiveWindows()) {
        Window* window = EditWindow(hwnd);
        RECT drawn = window->image.drawn;
        if (IsEmpty(drawn)) continue;
        window->image.drawn = {0, 0, 0, 0};
        ComposeChildren(*window, hwnd, drawn);
        TheBackend().present(*window, drawn);
    }
}

// ------------------------------------------------------- the update region

void AddToUpdate(Window& window, const RECT& area, bool erase)
{
    std::vector<RECT> added = {Intersection(area, ClientRect(window))};
    if (IsEmpty(added[0])) return;
    for (const RECT& present : window.update) {
        std::vector<RECT> rest;
        for (const RECT& part : added) {
            std::vector<RECT> outside = Subtract(part, present);
            rest.insert(rest.end(), outside.begin(), outside.end());
        }
        added = rest;
    }
    window.update.insert(window.update.end(), added.begin(), added.end());
    window.eraseUpdate = window.eraseUpdate || erase;
}

void InvalidateResize(Window& window, SIZE before, SIZE after)
{
    bool whole = (after.cx != before.cx && (window.classStyle & CS_HREDRAW)) ||
                 (after.cy != before.cy && (window.classStyle & CS_VREDRAW));
    RECT kept = whole ? RECT{0, 0, 0, 0} : RECT{0, 0, before.cx, before.cy};
    for (const RECT& strip : Subtract({0, 0, after.cx, after.cy}, kept)) AddToUpdate(window, strip, true);
}

void EraseNow(HWND hwnd)
{
    Window* window = EditWindow(hwnd);
    if (window == nullptr || !window->eraseUpdate || window->update.empty()) return;
    HDC dc = UnusedDc(hwnd);
    OpenDc(dc, hwnd, window->update);
    SendErase(hwnd, dc);
    CloseDc(dc);
}

// ------------------------------------------------------------ WM_PAINT

HWND TakePaint(HWND filter, bool remove, bool& spin)
{
    HWND toPaint = nullptr;
    for (HWND hwnd : AllWindows()) {
        const Window* window = FindWindow(hwnd);
        if (!window->update.empty() && IsShown(hwnd) && (filter == nullptr || filter == hwnd)) {
            toPaint = hwnd;
            break;
        }
    }
    spin = remove && toPaint != nullptr && toPaint == lastPainted && FindWindow(toPaint)->validations == lastValidations;
    if (spin) {
        lastPainted = nullptr;
        return nullptr;
    }
    return toPaint;
}

void NoteTaken(const MSG& msg)
{
    bool paint = msg.message == WM_PAINT;
    lastPainted = paint ? msg.hwnd : nullptr;
    if (paint) lastValidations = FindWindow(msg.hwnd)->validations;
}

void DefaultPaint(HWND hwnd)
{
    PAINTSTRUCT paint;
    if (StartPainting(hwnd, &paint) != nullptr) CloseDc(paint.hdc);
}

LRESULT DefaultErase(HWND hwnd, HDC dc)
{
    Window* window = EditWindow(hwnd);
    if (window == nullptr || window->background == nullptr || !IsDcOf(hwnd, dc)) return 0;
    FillWithBrush(*window, dc, ClientRect(*window), window->background);
    return 1;
}

}  // namespace win32

using namespace win32;

// InvalidateRect: adds the rectangle (NULL: the whole client area) to the
// update region; bErase asks BeginPaint to erase it first. A null hWnd
// invalidates every window of the program.
BOOL WINAPI InvalidateRect(HWND hWnd, const RECT* lpRect, BOOL bErase)
{
    Trace("InvalidateRect").handle("hWnd", hWnd).rect("lpRect", lpRect).number("bErase", bErase);
    std::vector<HWND> targets = hWnd == nullptr ? LiveWindows() : std::vector<HWND>{hWnd};
    for (HWND target : targets) {
        Window* window = EditWindow(target);
        if (window == nullptr) return FALSE;
        AddToUpdate(*window, lpRect != nullptr ? *lpRect : ClientRect(*window), bErase != FALSE);
    }
    return TRUE;
}

namespace {

// Takes `area` (null: all) out of the window's update region.
void Validate(Window& window, const RECT* area)
{
    window.validations++;
    if (area == nullptr) {
        window.update.clear();
    } else {
        std::vector<RECT> rest;
        for (const RECT& part : window.update) {
            std::vector<RECT> outside = Subtract(part, *area);
            rest.insert(rest.end(), outside.begin(), outside.end());
        }
        window.update = rest;
    }
    if (window.update.empty()) window.eraseUpdate = window.eraseRefused = false;
}

}  // namespace

// ValidateRect: takes the rectangle (NULL: all) out of the update region.
BOOL WINAPI ValidateRect(HWND hWnd, const RECT* lpRect)
{
    Trace("ValidateRect").handle("hWnd", hWnd).rect("lpRect", lpRect);
    Window* window = EditWindow(hWnd);
    if (window == nullptr) return FALSE;
    Validate(*window, lpRect);
    return TRUE;
}

// InvalidateRgn: adds the region (client coordinates; NULL: the whole client
// area) to the update region, as InvalidateRect; FALSE for a window or a
// region that is not one.
BOOL WINAPI InvalidateRgn(HWND hWnd, HRGN hRgn, BOOL bErase)
{
    Trace trace("InvalidateRgn");
    trace.handle("hWnd", hWnd).handle("hRgn", hRgn).number("bErase", bErase);
    Window* window = EditWindow(hWnd);
    std::vector<RECT> rects;
    if (window == nullptr || (hRgn != nullptr && !RegionRects(hRgn, rects))) return trace.returns(FALSE);
    if (hRgn == nullptr) rects = {ClientRect(*window)};
    for (const RECT& r : rects) AddToUpdate(*window, r, bErase != FALSE);
    return trace.returns(TRUE);
}

// ValidateRgn: takes the region (NULL: all) out of the update region; FALSE
// likewise.
BOOL WINAPI ValidateRgn(HWND hWnd, HRGN hRgn)
{
    Trace trace("ValidateRgn");
    trace.handle("hWnd", hWnd).handle("hRgn", hRgn);
    Window* window = EditWindow(hWnd);
    std::vector<RECT> rects;
    if (window == nullptr || (hRgn != nullptr && !RegionRects(hRgn, rects))) return trace.returns(FALSE);
    if (hRgn == nullptr) {
        Validate(*window, nullptr);
    } else {
        for (const RECT& r : rects) Validate(*window, &r);
    }
    return trace.returns(TRUE);
}

// BeginPaint: sends WM_ERASEBKGND if the update region asks for an erase
// not sent yet, fills the PAINTSTRUCT (rcPaint: the region's bounding box;
// fErase: the erase erased nothing), clips drawing to the region and
// validates it.
HDC WINAPI BeginPaint(HWND hWnd, LPPAINTSTRUCT lpPaint)
{
    HDC dc = StartPainting(hWnd, lpPaint);
    Trace trace("BeginPaint");
    trace.handle("hWnd", hWnd).paint("lpPaint", dc != nullptr ? lpPaint : nullptr);
    return trace.returns(dc);
}

// UpdateWindow: sends WM_PAINT at once when the update region is not empty.
BOOL WINAPI UpdateWindow(HWND hWnd)
{
    Trace("UpdateWindow").handle("hWnd", hWnd);
    const Window* window = FindWindow(hWnd);
    if (window == nullptr) return FALSE;
    if ((window->style & WS_VISIBLE) && !window->update.empty()) Deliver(hWnd, WM_PAINT, 0, 0);
    return TRUE;
}

// EndPaint: the end of the painting BeginPaint started: the device context
// goes back to its defaults.
BOOL WINAPI EndPaint(HWND hWnd, const PAINTSTRUCT* lpPaint)
{
    Trace("EndPaint").handle("hWnd", hWnd).paint("lpPaint", lpPaint);
    if (lpPaint == nullptr || !IsDcOf(hWnd, lpPaint->hdc)) return FALSE;
    CloseDc(lpPaint->hdc);
    return TRUE;
}
