// Scroll bars: the bars of a window with WS_VSCROLL or WS_HSCROLL, beside
// its client area (their range, page, position and disabled arrows are the
// window's `bars`; whether one shows is its style bit, as on Windows), and
// the SCROLLBAR control (SB_CTL, its whole client area, which it paints
// itself); what SetScrollInfo and the other functions of the area do with
// them, and what the user does on them: the layer hit-tests the points the
// backend reports beyond the client area (the control, its own mouse
// messages) and sends WM_VSCROLL or WM_HSCROLL (to a control's parent, the
// control in lParam) as Windows' own tracking does. The program moves the
// position itself.
#include "layer.h"
#include "trace.h"

#include <algorithm>

namespace win32 {

namespace {

// The smallest thumb of a proportional bar.
const int kMinThumb = 8;

using Part = ScrollPart;

// The user's press on a bar, until its release.
struct Tracking {
    HWND hwnd = nullptr;
    int bar = SB_VERT;
    Part part = Part::LineUp;
    int grab = 0;      // a thumb's drag: the pointer's place within the thumb
    int trackPos = 0;  // where the dragged thumb is, in the bar's units
};
Tracking tracking;

DWORD StyleBit(int bar)
{
    return bar == SB_VERT ? WS_VSCROLL : WS_HSCROLL;
}

bool IsBarControl(const Window& window)
{
    return window.className == "ScrollBar";
}

bool Vertical(const Window& window, int bar)
{
    return bar == SB_CTL ? (window.style & SBS_VERT) != 0 : bar == SB_VERT;
}

bool Shows(const Window& window, int bar)
{
    return bar == SB_CTL ? IsBarControl(window) : (window.style & StyleBit(bar)) != 0;
}

// The largest position: nMax - max(nPage - 1, 0).
long long LastPos(const ScrollBar& bar)
{
    return static_cast<long long>(bar.max) - std::max<long long>(static_cast<long long>(bar.page) - 1, 0);
}

// Whether the range is more than a page: the bar has something to scroll.
bool Needed(const ScrollBar& bar)
{
    return bar.min < LastPos(bar);
}

// The documented clamping: nPage within 0 to nMax - nMin + 1, nPos within
// nMin to nMax - max(nPage - 1, 0).
void Clamp(ScrollBar& bar)
{
    long long range = static_cast<long long>(bar.max) - bar.min + 1;
    bar.page = static_cast<UINT>(std::min<long long>(bar.page, range));
    bar.pos = static_cast<int>(std::clamp<long long>(bar.pos, bar.min, std::max<long long>(bar.min, LastPos(bar))));
}

// The bar of a window, for SB_HORZ and SB_VERT, and a control's own for
// SB_CTL; null otherwise. The functions that set it make it.
ScrollBar* BarOf(HWND hwnd, int nBar)
{
    Window* window = EditWindow(hwnd);
    if (window == nullptr || nBar < SB_HORZ || nBar > SB_CTL || (nBar == SB_CTL && !IsBarControl(*window))) return nullptr;
    return &window->bars[nBar];
}

ScrollBar* MadeBar(HWND hwnd, int nBar)
{
    ScrollBar* bar = BarOf(hwnd, nBar);
    if (bar != nullptr) bar->made = true;
    return bar;
}

// A bar to read: a control's, or a window's once it has or had either of
// its two bars, which Windows keeps together (null before).
const ScrollBar* KnownBar(HWND hwnd, int nBar)
{
    const ScrollBar* bar = BarOf(hwnd, nBar);
    if (bar == nullptr || nBar == SB_CTL) return bar;
    const Window& window = *FindWindow(hwnd);
    bool had = window.bars[SB_HORZ].made || window.bars[SB_VERT].made || (window.style & (WS_HSCROLL | WS_VSCROLL));
    return had ? bar : nullptr;
}

// The bar drawn again: a control paints it, a child's shows in its
// top-level window's picture, the backend shows a top-level window's.
void Redraw(HWND hwnd)
{
    Window* window = EditWindow(hwnd);
    if (window == nullptr) return;
    SIZE client = ClientSize(*window), bars = ScrollBarsOf(*window);
    if (IsBarControl(*window)) {
        AddToUpdate(*window, {0, 0, client.cx, client.cy}, false);
    } else if (Window* top = window->parent != nullptr ? EditWindow(TopOf(hwnd)) : nullptr) {
        RECT within = ClientInTop(*window);
        MarkDrawn(*top, {within.left, within.top, within.right + bars.cx, within.bottom + bars.cy});
    }
    TheBackend().showScrollBars(*window);
}

// A window's bar shown or hidden: the client area changes, as WM_SIZE tells.
void ShowBar(HWND hwnd, int bar, bool show)
{
    Window* window = EditWindow(hwnd);
    window->bars[bar].made = true;
    if (Shows(*window, bar) == show) return;
    SIZE before = ClientSize(*window);
    window->style = show ? window->style | StyleBit(bar) : window->style & ~StyleBit(bar);
    ClientResized(hwnd, before);
    Redraw(hwnd);
}

// SetScrollInfo without its trace: the values of the mask, clamped; a bar
// whose range or page changed shows when it has something to scroll (not
// for a change of the page alone, as under Wine) and is hidden otherwise,
// or only disabled with SIF_DISABLENOSCROLL. Returns the position.
int SetInfo(HWND hwnd, int nBar, const SCROLLINFO& info)
{
    ScrollBar& bar = *BarOf(hwnd, nBar);
    if (info.fMask & SIF_RANGE) {
        bar.min = info.nMin;
        bar.max = std::max(info.nMin, info.nMax);
    }
    if (info.fMask & SIF_PAGE) bar.page = info.nPage;
    if (info.fMask & SIF_POS) bar.pos = info.nPos;
    Clamp(bar);
    int pos = bar.pos;
    if ((info.fMask & (SIF_RANGE | SIF_PAGE | SIF_DISABLENOSCROLL)) == 0) {
        Redraw(hwnd);
    } else if (!Needed(bar) && (info.fMask & SIF_DISABLENOSCROLL)) {
        bar.disabled = ESB_DISABLE_BOTH;  // kept instead of hidden; a hidden one stays so
        Redraw(hwnd);
    } else if (!Needed(bar)) {
        if (nBar != SB_CTL) ShowBar(hwnd, nBar, false);  // a control stays
        Redraw(hwnd);
    } else if ((info.fMask & ~SIF_DISABLENOSCROLL) != SIF_PAGE) {
        bar.disabled = ESB_ENABLE_BOTH;
        if (nBar != SB_CTL) ShowBar(hwnd, nBar, true);
        Redraw(hwnd);
    } else {
        Redraw(hwnd);
    }
    return pos;
}

bool ValidInfo(const SCROLLINFO* info)
{
    return info != nullptr && info->cbSize == sizeof(SCROLLINFO);
}

// --------------------------------------------------------------- geometry

// The bar's length along its direction, and where a point lies along it.
int Length(const Window& window, int bar)
{
    RECT area = ScrollBarArea(window, bar);
    return Vertical(window, bar) ? area.bottom - area.top : area.right - area.left;
}

int Along(const Window& window, int bar, POINT at, const RECT& area)
{
    return Vertical(window, bar) ? at.y - area.top : at.x - area.left;
}

// The thumb's start and end along the bar; equal when it has none.
std::pair<int, int> ThumbSpan(const Window& window, int bar)
{
    const ScrollBar& b = window.bars[bar];
    int track = Length(window, bar) - 2 * kScrollBarSize;
    if (track <= 0 || !Needed(b) || b.disabled == ESB_DISABLE_BOTH) return {0, 0};
    long long range = static_cast<long long>(b.max) - b.min + 1;
    int thumb = b.page == 0 ? kScrollBarSize
                            : static_cast<int>(std::max<long long>(kMinThumb, track * static_cast<long long>(b.page) / range));
    if (thumb > track) return {0, 0};
    long long travel = track - thumb, steps = LastPos(b) - b.min;
    int pos = tracking.hwnd == window.handle && tracking.bar == bar && tracking.part == Part::Thumb ? tracking.trackPos : b.pos;
    int start = kScrollBarSize + static_cast<int>(travel * (static_cast<long long>(pos) - b.min) / steps);
    return {start, start + thumb};
}

// The position a thumb whose start is at `start` along the bar stands for.
int PosAt(const Window& window, int bar, int start)
{
    const ScrollBar& b = window.bars[bar];
    auto [from, to] = ThumbSpan(window, bar);
    long long travel = Length(window, bar) - 2 * kScrollBarSize - (to - from);
    long long steps = LastPos(b) - b.min;
    long long offset = std::clamp<long long>(start - kScrollBarSize, 0, travel);
    return static_cast<int>(b.min + (travel > 0 ? (offset * steps + travel / 2) / travel : 0));
}

// ---------------------------------------------------------------- the user

// The request, to the window of its bar, or to a control's parent naming the control.
void SendScroll(HWND hwnd, int bar, WORD code, int pos)
{
    const Window* window = FindWindow(hwnd);
    if (window == nullptr) return;
    UINT message = Vertical(*window, bar) ? WM_VSCROLL : WM_HSCROLL;
    WPARAM wParam = MAKEWPARAM(code, static_cast<WORD>(pos));
    if (bar == SB_CTL) {
        Deliver(window->parent, message, wParam, reinterpret_cast<LPARAM>(hwnd));
    } else {
        Deliver(hwnd, message, wParam, 0);
    }
}

WORD CodeOf(Part part)
{
    switch (part) {
    case Part::LineUp: return SB_LINEUP;
    case Part::LineDown: return SB_LINEDOWN;
    case Part::PageUp: return SB_PAGEUP;
    case Part::PageDown: return SB_PAGEDOWN;
    case Part::Thumb: break;
    }
    return SB_THUMBTRACK;
}

// The bar under a point of the window's client coordinates, and its part.
bool HitTest(const Window& window, POINT at, int& bar, Part& part, int& along)
{
    for (int b : {SB_VERT, SB_HORZ, SB_CTL}) {
        RECT area = ScrollBarArea(window, b);
        if (at.x < area.left || at.x >= area.right || at.y < area.top || at.y >= area.bottom) continue;
        bar = b;
        along = Along(window, b, at, area);
        auto [from, to] = ThumbSpan(window, b);
        int length = Length(window, b);
        part = along < kScrollBarSize             ? Part::LineUp
               : along >= length - kScrollBarSize ? Part::LineDown
               : from == to                       ? Part::PageDown
               : along < from                     ? Part::PageUp
               : along < to                       ? Part::Thumb
                                                  : Part::PageDown;
        return true;
    }
    return false;
}

// The window whose own bar lies under a point of the top-level window's
// client area: the top-level itself or a shown child (not a control: a
// SCROLLBAR control takes its own mouse messages), the last made first as
// it lies over the others; `at` then in its client coordinates.
bool BarUnder(HWND top, POINT& at, HWND& hwnd, int& bar, Part& part, int& along)
{
    std::vector<HWND> all = AllWindows();
    for (auto w = all.rbegin(); w != all.rend(); ++w) {
        const Window* window = FindWindow(*w);
        if (TopOf(*w) != top || !IsShown(*w) || window->control || IsBarControl(*window)) continue;
        RECT within = ClientInTop(*window);
        POINT p = {at.x - within.left, at.y - within.top};
        if (!HitTest(*window, p, bar, part, along) || bar == SB_CTL) continue;
        hwnd = *w;
        at = p;
        return true;
    }
    return false;
}

// A point of the top-level window's client area in the tracked window's client coordinates.
POINT InTracked(POINT at)
{
    RECT within = ClientInTop(*FindWindow(tracking.hwnd));
    return {at.x - within.left, at.y - within.top};
}

// Whether the user drags a bar of that top-level window's (not a control's).
bool TrackingIn(HWND top)
{
    const Window* window = FindWindow(tracking.hwnd);
    return window != nullptr && TopOf(tracking.hwnd) == top && !IsBarControl(*window);
}

// A press: an arrow or the track scrolls once, the thumb starts its drag.
void Press(HWND hwnd, int bar, Part part, int along)
{
    const Window& window = *FindWindow(hwnd);
    auto [from, to] = ThumbSpan(window, bar);
    bool page = part == Part::PageUp || part == Part::PageDown;
    if (window.bars[bar].disabled == ESB_DISABLE_BOTH || (page && from == to)) return;
    tracking = {hwnd, bar, part, along - from, window.bars[bar].pos};
    SendScroll(hwnd, bar, CodeOf(part), part == Part::Thumb ? tracking.trackPos : 0);
}

// The dragged thumb follows the pointer: SB_THUMBTRACK when its position changes.
void Drag(POINT at)
{
    const Window* window = FindWindow(tracking.hwnd);
    if (window == nullptr || tracking.part != Part::Thumb) return;
    int along = Along(*window, tracking.bar, at, ScrollBarArea(*window, tracking.bar));
    int pos = PosAt(*window, tracking.bar, along - tracking.grab);
    if (pos == tracking.trackPos) return;
    tracking.trackPos = pos;
    Redraw(tracking.hwnd);
    SendScroll(tracking.hwnd, tracking.bar, SB_THUMBTRACK, pos);
}

// The release: SB_THUMBPOSITION after a drag, then SB_ENDSCROLL.
void Release(POINT at)
{
    Drag(at);
    Tracking ended = tracking;
    tracking = {};
    if (ended.part == Part::Thumb) SendScroll(ended.hwnd, ended.bar, SB_THUMBPOSITION, ended.trackPos);
    Redraw(ended.hwnd);
    SendScroll(ended.hwnd, ended.bar, SB_ENDSCROLL, 0);
}

}  // namespace

RECT ScrollBarArea(const Window& window, int bar)
{
    SIZE client = ClientSize(window);
    if (!Shows(window, bar) || client.cx <= 0 || client.cy <= 0) return {0, 0, 0, 0};
    if (bar == SB_CTL) return {0, 0, client.cx, client.cy};
    if (bar == SB_VERT) return {client.cx, 0, client.cx + kScrollBarSize, client.cy};
    return {0, client.cy, client.cx, client.cy + kScrollBarSize};
}

RECT ScrollThumbArea(const Window& window, int bar)
{
    RECT area = ScrollBarArea(window, bar);
    auto [from, to] = ThumbSpan(window, bar);
    if (from == to) return {0, 0, 0, 0};
    if (Vertical(window, bar)) return {area.left, area.top + from, area.right, area.top + to};
    return {area.left + from, area.top, area.left + to, area.bottom};
}

namespace {

// A raised box: the face with a shadow line along its inside edges.
void AddBox(std::vector<Patch>& picture, const RECT& r)
{
    picture.push_back({r, COLOR_BTNSHADOW});
    picture.push_back({{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1}, COLOR_BTNFACE});
}

// An arrow's box and its triangle pointing up, down, left or right (dx, dy).
void AddArrow(std::vector<Patch>& picture, const RECT& r, int dx, int dy, bool enabled)
{
    AddBox(picture, r);
    int ink = enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT;
    LONG cx = (r.left + r.right) / 2, cy = (r.top + r.bottom) / 2;
    for (int row = 0; row < 4; row++) {
        LONG half = 3 - row;  // the base 7 wide, the tip 1
        LONG at = (dx + dy > 0 ? row - 2 : 1 - row);
        if (dx == 0) {
            picture.push_back({{cx - half, cy + at, cx + half + 1, cy + at + 1}, ink});
        } else {
            picture.push_back({{cx + at, cy - half, cx + at + 1, cy + half + 1}, ink});
        }
    }
}

// The pictures of those bars of the window.
std::vector<Patch> Picture(const Window& window, std::initializer_list<int> bars)
{
    std::vector<Patch> picture;
    for (int b : bars) {
        RECT area = ScrollBarArea(window, b);
        if (IsEmpty(area)) continue;
        picture.push_back({area, COLOR_SCROLLBAR});
        const ScrollBar& bar = window.bars[b];
        bool vertical = Vertical(window, b);
        RECT first = vertical ? RECT{area.left, area.top, area.right, area.top + kScrollBarSize}
                              : RECT{area.left, area.top, area.left + kScrollBarSize, area.bottom};
        RECT last = vertical ? RECT{area.left, area.bottom - kScrollBarSize, area.right, area.bottom}
                             : RECT{area.right - kScrollBarSize, area.top, area.right, area.bottom};
        AddArrow(picture, first, vertical ? 0 : -1, vertical ? -1 : 0, (bar.disabled & ESB_DISABLE_LTUP) == 0);
        AddArrow(picture, last, vertical ? 0 : 1, vertical ? 1 : 0, (bar.disabled & ESB_DISABLE_RTDN) == 0);
        RECT thumb = ScrollThumbArea(window, b);
        if (!IsEmpty(thumb)) AddBox(picture, thumb);
    }
    return picture;
}

// The control's bar painted into its image; the update region validated.
void PaintBarControl(HWND hwnd)
{
    Window& window = *EditWindow(hwnd);
    for (const Patch& patch : Picture(window, {SB_CTL})) {
        FillWithBrush(window, nullptr, patch.area, reinterpret_cast<HBRUSH>(static_cast<std::uintptr_t>(patch.colour + 1)));
    }
    DefaultPaint(hwnd);
}

// The keys of a control with the keyboard, as Windows documents them.
void KeyRequest(HWND hwnd, WPARAM key)
{
    const Window* window = FindWindow(hwnd);
    if (window->bars[SB_CTL].disabled == ESB_DISABLE_BOTH) return;
    switch (key) {
    case VK_UP: case VK_LEFT: SendScroll(hwnd, SB_CTL, SB_LINEUP, 0); break;
    case VK_DOWN: case VK_RIGHT: SendScroll(hwnd, SB_CTL, SB_LINEDOWN, 0); break;
    case VK_PRIOR: SendScroll(hwnd, SB_CTL, SB_PAGEUP, 0); break;
    case VK_NEXT: SendScroll(hwnd, SB_CTL, SB_PAGEDOWN, 0); break;
    case VK_HOME: SendScroll(hwnd, SB_CTL, SB_TOP, 0); break;
    case VK_END: SendScroll(hwnd, SB_CTL, SB_BOTTOM, 0); break;
    }
}

POINT PointOf(LPARAM lParam)
{
    return {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
}

}  // namespace

std::vector<Patch> ScrollBarPicture(const Window& window)
{
    std::vector<Patch> picture = Picture(window, {SB_VERT, SB_HORZ});
    RECT vertical = ScrollBarArea(window, SB_VERT), horizontal = ScrollBarArea(window, SB_HORZ);
    if (!IsEmpty(vertical) && !IsEmpty(horizontal)) {
        picture.push_back({{vertical.left, horizontal.top, vertical.right, horizontal.bottom}, COLOR_BTNFACE});
    }
    return picture;
}

std::optional<POINT> ScrollBarPoint(const Window& window, int bar, ScrollPart part, int pos)
{
    RECT area = ScrollBarArea(window, bar);
    if (IsEmpty(area)) return std::nullopt;
    auto [from, to] = ThumbSpan(window, bar);
    int length = Length(window, bar), along = 0;
    const ScrollBar& b = window.bars[bar];
    long long travel = length - 2 * kScrollBarSize - (to - from), steps = LastPos(b) - b.min;
    switch (part) {
    case Part::LineUp: along = kScrollBarSize / 2; break;
    case Part::LineDown: along = length - kScrollBarSize / 2; break;
    case Part::PageUp: along = (kScrollBarSize + from) / 2; break;
    case Part::PageDown: along = (to + length - kScrollBarSize) / 2; break;
    case Part::Thumb: {
        long long clamped = std::clamp<long long>(pos, b.min, std::max<long long>(b.min, LastPos(b)));
        along = kScrollBarSize + static_cast<int>(steps > 0 ? travel * (clamped - b.min) / steps : 0) + (to - from) / 2;
        break;
    }
    }
    bool page = part == Part::PageUp || part == Part::PageDown;
    if ((page || part == Part::Thumb) && from == to) return std::nullopt;
    if (part == Part::PageUp && from <= kScrollBarSize) return std::nullopt;            // the thumb at the top
    if (part == Part::PageDown && to >= length - kScrollBarSize) return std::nullopt;  // or at the bottom
    if (Vertical(window, bar)) return POINT{(area.left + area.right) / 2, area.top + along};
    return POINT{area.left + along, (area.top + area.bottom) / 2};
}

bool ScrollBarButton(HWND top, bool left, bool down, POINT at)
{
    if (left && !down && TrackingIn(top)) {
        Release(InTracked(at));
        return true;
    }
    HWND hwnd = nullptr;
    int bar = SB_VERT, along = 0;
    Part part = Part::LineUp;
    if (FindWindow(top) == nullptr || !BarUnder(top, at, hwnd, bar, part, along)) return false;
    // Another button, or a disabled window's bar (a modal box open), does nothing there.
    bool enabled = ((FindWindow(top)->style | FindWindow(hwnd)->style) & WS_DISABLED) == 0;
    if (left && down && enabled) Press(hwnd, bar, part, along);
    return true;
}

bool ScrollBarPointer(HWND top, POINT at)
{
    if (TrackingIn(top)) {
        Drag(InTracked(at));
        return true;
    }
    HWND hwnd = nullptr;
    int bar = SB_VERT, along = 0;
    Part part = Part::LineUp;
    return FindWindow(top) != nullptr && BarUnder(top, at, hwnd, bar, part, along);
}

LRESULT CALLBACK ScrollBarProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    Window* window = EditWindow(hwnd);
    if (window == nullptr) return 0;
    int bar = SB_CTL, along = 0;
    Part part = Part::LineUp;
    switch (message) {
    case WM_CREATE:
        window->bars[SB_CTL] = {0, 0, 0, 0, ESB_ENABLE_BOTH, true};  // a control's range is 0 to 0
        return 0;
    case WM_PAINT:
        PaintBarControl(hwnd);
        return 0;
    case WM_LBUTTONDOWN:
        if (HitTest(*window, PointOf(lParam), bar, part, along) && bar == SB_CTL) {
            CaptureMouse(hwnd);
            Press(hwnd, bar, part, along);
        }
        return 0;
    case WM_MOUSEMOVE:
        if (tracking.hwnd == hwnd) Drag(PointOf(lParam));
        return 0;
    case WM_LBUTTONUP:
        ReleaseMouse(hwnd);
        if (tracking.hwnd == hwnd) Release(PointOf(lParam));
        return 0;
    case WM_KEYDOWN:
        KeyRequest(hwnd, wParam);
        return 0;
    }
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

}  // namespace win32

using namespace win32;

// SetScrollInfo: sets the range, page and position of the mask (clamped as
// documented); a bar with nothing to scroll is hidden, or disabled with
// SIF_DISABLENOSCROLL. Returns the position; 0 for a bad call.
int WINAPI SetScrollInfo(HWND hwnd, int nBar, LPCSCROLLINFO lpsi, BOOL redraw)
{
    Trace trace("SetScrollInfo");
    trace.handle("hwnd", hwnd).number("nBar", nBar).pointer("lpsi", lpsi).number("redraw", redraw);
    if (BarOf(hwnd, nBar) == nullptr || !ValidInfo(lpsi)) return trace.returns(0);
    MadeBar(hwnd, nBar);
    int pos = SetInfo(hwnd, nBar, *lpsi);
    return trace.returns(pos);
}

// GetScrollInfo: the values of the mask; nTrackPos is where the user drags
// the thumb (the position when nobody does). FALSE for a bad call or a mask
// that asks for nothing.
BOOL WINAPI GetScrollInfo(HWND hwnd, int nBar, LPSCROLLINFO lpsi)
{
    Trace trace("GetScrollInfo");
    trace.handle("hwnd", hwnd).number("nBar", nBar).pointer("lpsi", lpsi);
    const ScrollBar* bar = KnownBar(hwnd, nBar);
    if (bar == nullptr || !ValidInfo(lpsi) || (lpsi->fMask & SIF_ALL) == 0) return trace.returns(FALSE);
    if (lpsi->fMask & SIF_RANGE) {
        lpsi->nMin = bar->min;
        lpsi->nMax = bar->max;
    }
    if (lpsi->fMask & SIF_PAGE) lpsi->nPage = bar->page;
    if (lpsi->fMask & SIF_POS) lpsi->nPos = bar->pos;
    bool dragged = tracking.hwnd == hwnd && tracking.bar == nBar && tracking.part == Part::Thumb;
    if (lpsi->fMask & SIF_TRACKPOS) lpsi->nTrackPos = dragged ? tracking.trackPos : bar->pos;
    return trace.returns(TRUE);
}

// SetScrollPos: sets the position (clamped); returns the previous one, 0 for a bad call.
int WINAPI SetScrollPos(HWND hWnd, int nBar, int nPos, BOOL bRedraw)
{
    Trace trace("SetScrollPos");
    trace.handle("hWnd", hWnd).number("nBar", nBar).number("nPos", nPos).number("bRedraw", bRedraw);
    ScrollBar* bar = MadeBar(hWnd, nBar);
    if (bar == nullptr) return trace.returns(0);
    int previous = bar->pos;
    SCROLLINFO info = {sizeof(SCROLLINFO), SIF_POS, 0, 0, 0, nPos, 0};
    SetInfo(hWnd, nBar, info);
    return trace.returns(previous);
}

// GetScrollPos: the position; 0 for a bad call.
int WINAPI GetScrollPos(HWND hWnd, int nBar)
{
    Trace trace("GetScrollPos");
    trace.handle("hWnd", hWnd).number("nBar", nBar);
    const ScrollBar* bar = KnownBar(hWnd, nBar);
    return trace.returns(bar != nullptr ? bar->pos : 0);
}

// SetScrollRange: sets the range as SetScrollInfo's SIF_RANGE does (equal
// bounds hide the bar); FALSE for a bad call or a range wider than MAXLONG.
BOOL WINAPI SetScrollRange(HWND hWnd, int nBar, int nMinPos, int nMaxPos, BOOL bRedraw)
{
    Trace trace("SetScrollRange");
    trace.handle("hWnd", hWnd).number("nBar", nBar).number("nMinPos", nMinPos).number("nMaxPos", nMaxPos).number("bRedraw", bRedraw);
    if (BarOf(hWnd, nBar) == nullptr || static_cast<long long>(nMaxPos) - nMinPos > 0x7FFFFFFF) return trace.returns(FALSE);
    MadeBar(hWnd, nBar);
    SCROLLINFO info = {sizeof(SCROLLINFO), SIF_RANGE, nMinPos, nMaxPos, 0, 0, 0};
    SetInfo(hWnd, nBar, info);
    return trace.returns(TRUE);
}

// GetScrollRange: the range; FALSE for a bad call.
BOOL WINAPI GetScrollRange(HWND hWnd, int nBar, LPINT lpMinPos, LPINT lpMaxPos)
{
    Trace trace("GetScrollRange");
    trace.handle("hWnd", hWnd).number("nBar", nBar);
    const ScrollBar* bar = KnownBar(hWnd, nBar);
    if (bar == nullptr || lpMinPos == nullptr || lpMaxPos == nullptr) return trace.returns(FALSE);
    *lpMinPos = bar->min;
    *lpMaxPos = bar->max;
    return trace.returns(TRUE);
}

// ShowScrollBar: shows or hides the window's bar (SB_HORZ, SB_VERT or
// SB_BOTH), its client area changing with it, or the SCROLLBAR control
// (SB_CTL) as ShowWindow does; FALSE for a bad call.
BOOL WINAPI ShowScrollBar(HWND hWnd, int wBar, BOOL bShow)
{
    Trace trace("ShowScrollBar");
    trace.handle("hWnd", hWnd).number("wBar", wBar).number("bShow", bShow);
    if (wBar == SB_CTL && BarOf(hWnd, SB_CTL) != nullptr) {
        LayerCall untraced;
        ShowWindow(hWnd, bShow ? SW_SHOW : SW_HIDE);
        return trace.returns(TRUE);
    }
    if (FindWindow(hWnd) == nullptr || (wBar != SB_HORZ && wBar != SB_VERT && wBar != SB_BOTH)) return trace.returns(FALSE);
    for (int bar : {SB_HORZ, SB_VERT}) {
        if (wBar == bar || wBar == SB_BOTH) ShowBar(hWnd, bar, bShow != FALSE);
    }
    return trace.returns(TRUE);
}

// EnableScrollBar: enables or disables the arrows (ESB_) of the window's
// bar (SB_HORZ, SB_VERT or SB_BOTH) or of the control's (SB_CTL); FALSE
// when they already were so, or for a bad call.
BOOL WINAPI EnableScrollBar(HWND hWnd, UINT wSBflags, UINT wArrows)
{
    Trace trace("EnableScrollBar");
    trace.handle("hWnd", hWnd).number("wSBflags", wSBflags).number("wArrows", wArrows);
    bool known = wSBflags == SB_CTL ? BarOf(hWnd, SB_CTL) != nullptr : FindWindow(hWnd) != nullptr && wSBflags <= SB_BOTH;
    if (!known || wArrows > ESB_DISABLE_BOTH) return trace.returns(FALSE);
    BOOL changed = FALSE;
    for (int b : {SB_HORZ, SB_VERT, SB_CTL}) {
        bool asked = static_cast<int>(wSBflags) == b || (wSBflags == SB_BOTH && b != SB_CTL);
        ScrollBar* bar = asked ? MadeBar(hWnd, b) : nullptr;
        if (bar == nullptr || bar->disabled == wArrows) continue;
        bar->disabled = wArrows;
        changed = TRUE;
    }
    Redraw(hWnd);
    return trace.returns(changed);
}
