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

// One ring of a sunken edge along the inside of `r`: its top and left in
// one colour, its bottom and right in the other.
void RingIn(Surface& image, const RECT& r, const RECT& area, int topLeft, int bottomRight)
{
    std::uint32_t dark = PixelOf(SystemColor(topLeft)), light = PixelOf(SystemColor(bottomRight));
    FillIn(image, {r.left, r.top, r.right - 1, r.top + 1}, area, dark);
    FillIn(image, {r.left, r.top, r.left + 1, r.bottom - 1}, area, dark);
    FillIn(image, {r.left, r.bottom - 1, r.right, r.bottom}, area, light);
    FillIn(image, {r.right - 1, r.top, r.right, r.bottom}, area, light);
}

// A child's frame around its client area: WS_BORDER's line outside, then
// WS_EX_CLIENTEDGE's sunken edge (its outer ring shadow and highlight, its
// inner one dark shadow and light, as DrawEdge's EDGE_SUNKEN).
void ComposeFrame(Surface& image, const Window& child, const RECT& client, const RECT& area)
{
    LONG edge = FrameEdge(child);
    if (child.style & WS_BORDER) {
        FrameIn(image, {client.left - edge, client.top - edge, client.right + edge, client.bottom + edge}, area,
                PixelOf(SystemColor(COLOR_WINDOWFRAME)));
    }
    if (child.exStyle & WS_EX_CLIENTEDGE) {
        RingIn(image, {client.left - 2, client.top - 2, client.right + 2, client.bottom + 2}, area, COLOR_BTNSHADOW,
               COLOR_BTNHIGHLIGHT);
        RingIn(image, {client.left - 1, client.top - 1, client.right + 1, client.bottom + 1}, area, COLOR_3DDKSHADOW,
               COLOR_3DLIGHT);
    }
}

// What the parent's picture shows of a control: its background (a combo
// box's field's, then its list's below it) and its frame (its text and
// state are the backend's to show over it).
void ComposeFace(Surface& image, const Control& control, const RECT& client, const RECT& area)
{
    if (control.kind == ControlKind::ComboBox && control.dropped) {
        LONG fieldBottom = std::min<LONG>(client.bottom, client.top + ComboField(control));
        if (control.brush) FillIn(image, {client.left, client.top, client.right, fieldBottom}, area, PixelOf(*control.brush));
        if (control.listBrush) FillIn(image, {client.left, fieldBottom, client.right, client.bottom}, area, PixelOf(*control.listBrush));
    } else if (control.brush) {
        FillIn(image, client, area, PixelOf(*control.brush));
    }
    if (control.bordered && (control.style & WS_BORDER) == 0) FrameIn(image, client, area, PixelOf(SystemColor(COLOR_WINDOWFRAME)));
}

// `area` of the window's client area and what it covers of its shown
// children (their client coordinates) added to their update regions.
void InvalidateWithChildren(Window& window, const RECT& area, bool erase)
{
    RECT part = Intersection(area, ClientRect(window));
    if (IsEmpty(part)) return;
    AddToUpdate(window, part, erase);
    for (HWND hwnd : ChildrenOf(window.handle)) {
        Window* child = EditWindow(hwnd);
        if ((child->style & WS_VISIBLE) == 0) continue;
        LONG x = child->x + FrameEdge(*child), y = child->y + FrameEdge(*child);
        InvalidateWithChildren(*child, {part.left - x, part.top - y, part.right - x, part.bottom - y}, erase);
    }
}

// The pictures of the shown children of `parent` (their children after
// them) copied into the top-level window's image where they lie within
// `area` (the top's client coordinates) and within their parents, as the
// screen shows them over their parents, each with its frame around its
// client area, a child with scroll bars with them beside it.
void ComposeChildren(Window& top, HWND parent, const RECT& area)
{
    for (HWND hwnd : ChildrenOf(parent)) {
        const Window* child = FindWindow(hwnd);
        if (!IsShown(hwnd)) continue;
        RECT client = ClientInTop(*child);
        ComposeFrame(top.image, *child, client, area);
        if (child->control) {
            ComposeFace(top.image, *child->control, client, area);
            continue;
        }
        for (const Patch& patch : ScrollBarPicture(*child)) {
            RECT r = patch.area;
            FillIn(top.image, {r.left + client.left, r.top + client.top, r.right + client.left, r.bottom + client.top},
                   area, PixelOf(SystemColor(patch.colour)));
        }
        RECT part = Intersection(Intersection(client, area), {0, 0, top.image.width, top.image.height});
        part = Intersection(part, {client.left, client.top, client.left + child->image.width, client.top + child->image.height});
        for (LONG y = part.top; y < part.bottom && !IsEmpty(part); y++) {
            for (LONG x = part.left; x < part.right; x++) top.image.row(y)[x] = child->image.at(x - client.left, y - client.top);
        }
        if (!IsEmpty(part)) ComposeChildren(top, hwnd, part);
    }
}

RECT Moved(const RECT& r, int dx, int dy)
{
    return {r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
}

// Copies the pixels that land in `to` from `dx`, `dy` away (to - d).
void MovePixels(Surface& image, const RECT& to, int dx, int dy)
{
    if (image.pixels.empty() || IsEmpty(to)) return;  // all the background: nothing moves
    std::vector<std::uint32_t> source = image.pixels;
    size_t width = static_cast<size_t>(to.right - to.left);
    for (LONG y = to.top; y < to.bottom; y++) {
        const std::uint32_t* from = &source[static_cast<size_t>(y - dy) * static_cast<size_t>(image.width) +
                                            static_cast<size_t>(to.left - dx)];
        std::memcpy(image.row(y) + to.left, from, width * sizeof(std::uint32_t));
    }
}

// ScrollWindowEx without its trace: the pixels of `scroll` (NULL: the
// client area) move by dx, dy where they land within `clip` (NULL: the
// client area); the part of the scrolled rectangle they uncovered is
// returned, and added to the update region when `invalidate`.
std::vector<RECT> ScrollClient(Window& window, int dx, int dy, const RECT* scroll, const RECT* clip, bool invalidate,
                               bool erase)
{
    RECT client = ClientRect(window);
    RECT from = scroll != nullptr ? Intersection(*scroll, client) : client;
    RECT within = clip != nullptr ? Intersection(*clip, client) : client;
    // Amounts past the client area move everything out of it.
    int x = static_cast<int>(std::clamp<long long>(dx, -client.right, client.right));
    int y = static_cast<int>(std::clamp<long long>(dy, -client.bottom, client.bottom));
    RECT to = Intersection(Moved(from, x, y), within);
    RECT image = {0, 0, window.image.width, window.image.height};
    MovePixels(window.image, Intersection(Intersection(to, image), Moved(image, x, y)), x, y);
    MarkDrawn(window, to);
    std::vector<RECT> uncovered = IsEmpty(Intersection(from, within)) ? std::vector<RECT>{}
                                                                      : Subtract(Intersection(from, within), Moved(from, x, y));
    if (invalidate) {
        for (const RECT& part : uncovered) AddToUpdate(window, part, erase);
    }
    return uncovered;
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

void PaintControl(HWND hwnd)
{
    PAINTSTRUCT paint;
    HDC dc = StartPainting(hwnd, &paint);
    if (dc == nullptr) return;
    AskColours(hwnd, dc);
    CloseDc(dc);
}

LRESULT DefaultErase(HWND hwnd, HDC dc)
{
    const Window* window = FindWindow(hwnd);
    return window != nullptr ? EraseWith(hwnd, dc, window->background) : 0;
}

LRESULT EraseWith(HWND hwnd, HDC dc, HBRUSH brush)
{
    Window* window = EditWindow(hwnd);
    if (window == nullptr || brush == nullptr || !IsDcOf(hwnd, dc)) return 0;
    FillWithBrush(*window, dc, ClientRect(*window), brush);
    return 1;
}

}  // namespace win32

using namespace win32;

// InvalidateRect: adds the rectangle (NULL: the whole client area) to the
// update region, and what it covers of the shown children to theirs, as
// Windows does for a window without WS_CLIPCHILDREN (a control then asks
// for its colours again, as under Wine); bErase asks BeginPaint to erase it
// first. A null hWnd invalidates every window of the program.
BOOL WINAPI InvalidateRect(HWND hWnd, const RECT* lpRect, BOOL bErase)
{
    Trace("InvalidateRect").handle("hWnd", hWnd).rect("lpRect", lpRect).number("bErase", bErase);
    std::vector<HWND> targets = hWnd == nullptr ? LiveWindows() : std::vector<HWND>{hWnd};
    for (HWND target : targets) {
        Window* window = EditWindow(target);
        if (window == nullptr) return FALSE;
        InvalidateWithChildren(*window, lpRect != nullptr ? *lpRect : ClientRect(*window), bErase != FALSE);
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

// ScrollWindowEx: moves the pixels of prcScroll (NULL: the client area) by
// dx, dy, only where they land within prcClip (NULL: the client area);
// SW_INVALIDATE adds the uncovered part to the update region, SW_ERASE has
// it erased by BeginPaint. hrgnUpdate becomes that part, prcUpdate gets its
// bounds. Returns the kind of that part (NULLREGION, SIMPLEREGION,
// COMPLEXREGION), ERROR for a bad window or an hrgnUpdate that is no region
// (nothing moved then). Children do not move.
int WINAPI ScrollWindowEx(HWND hWnd, int dx, int dy, const RECT* prcScroll, const RECT* prcClip, HRGN hrgnUpdate,
                          LPRECT prcUpdate, UINT flags)
{
    Trace trace("ScrollWindowEx");
    trace.handle("hWnd", hWnd).number("dx", dx).number("dy", dy).rect("prcScroll", prcScroll).rect("prcClip", prcClip);
    trace.handle("hrgnUpdate", hrgnUpdate);
    Window* window = EditWindow(hWnd);
    std::vector<RECT> uncovered;
    if (window == nullptr || (hrgnUpdate != nullptr && !RegionRects(hrgnUpdate, uncovered))) return trace.returns(ERROR);
    uncovered = ScrollClient(*window, dx, dy, prcScroll, prcClip, (flags & SW_INVALIDATE) != 0, (flags & SW_ERASE) != 0);
    if (hrgnUpdate != nullptr) SetRegionRects(hrgnUpdate, uncovered);
    if (prcUpdate != nullptr) *prcUpdate = Bounds(uncovered);
    trace.rect("prcUpdate", prcUpdate).number("flags", flags);
    int kind = uncovered.empty() ? NULLREGION : uncovered.size() == 1 ? SIMPLEREGION : COMPLEXREGION;
    return trace.returns(kind);
}

// ScrollWindow: as ScrollWindowEx with SW_INVALIDATE and SW_ERASE, the
// uncovered part added to the update region; FALSE for a bad window.
BOOL WINAPI ScrollWindow(HWND hWnd, int XAmount, int YAmount, const RECT* lpRect, const RECT* lpClipRect)
{
    Trace trace("ScrollWindow");
    trace.handle("hWnd", hWnd).number("XAmount", XAmount).number("YAmount", YAmount).rect("lpRect", lpRect).rect("lpClipRect", lpClipRect);
    Window* window = EditWindow(hWnd);
    if (window == nullptr) return trace.returns(FALSE);
    ScrollClient(*window, XAmount, YAmount, lpRect, lpClipRect, true, true);
    return trace.returns(TRUE);
}
