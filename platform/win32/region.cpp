// Regions: GDI objects (their handles from gdi.cpp's object table) holding
// a set of pixels as Windows keeps it, y-x banded: rows of equal spans
// gathered into bands, top to bottom, each band's spans left to right,
// disjoint and not touching, no two bands one above the other with the
// same spans. A region holds the pixels left <= x < right, top <= y < bottom
// of its rectangles; an elliptic region the pixels whose centre holds the
// ellipse inscribed in its rectangle less the right and bottom edges (Wine's
// box; its pixels differ at some sizes, where the documentation gives no rule).
#include "layer.h"
#include "trace.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <map>

namespace win32 {

namespace {

struct Band {
    LONG top, bottom;
    std::vector<LONG> edges;  // left, right, left, right...
};
using Bands = std::vector<Band>;

std::map<HRGN, Bands> regions;

Bands* FindRegion(HRGN handle)
{
    auto found = regions.find(handle);
    return found == regions.end() ? nullptr : &found->second;
}

// The band's spans, or none, at row y.
const std::vector<LONG>& SpansAt(const Bands& bands, LONG y)
{
    static const std::vector<LONG> none;
    for (const Band& band : bands) {
        if (y >= band.top && y < band.bottom) return band.edges;
    }
    return none;
}

bool Holds(const std::vector<LONG>& edges, LONG x)
{
    for (size_t i = 0; i + 1 < edges.size(); i += 2) {
        if (x >= edges[i] && x < edges[i + 1]) return true;
    }
    return false;
}

bool Keeps(int mode, bool inA, bool inB)
{
    switch (mode) {
    case RGN_AND: return inA && inB;
    case RGN_OR: return inA || inB;
    case RGN_XOR: return inA != inB;
    case RGN_DIFF: return inA && !inB;
    }
    return inA;  // RGN_COPY
}

// The spans of one row combined: each piece between two edges of either is
// kept or not as a whole; touching spans are joined.
std::vector<LONG> CombinedSpans(const std::vector<LONG>& a, const std::vector<LONG>& b, int mode)
{
    std::vector<LONG> cuts(a);
    cuts.insert(cuts.end(), b.begin(), b.end());
    std::sort(cuts.begin(), cuts.end());
    cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
    std::vector<LONG> edges;
    for (size_t i = 0; i + 1 < cuts.size(); i++) {
        if (!Keeps(mode, Holds(a, cuts[i]), Holds(b, cuts[i]))) continue;
        if (!edges.empty() && edges.back() == cuts[i]) {
            edges.back() = cuts[i + 1];
        } else {
            edges.push_back(cuts[i]);
            edges.push_back(cuts[i + 1]);
        }
    }
    return edges;
}

// Adds a band below the others, joined to the last one when it continues it.
void AddBand(Bands& bands, LONG top, LONG bottom, std::vector<LONG> edges)
{
    if (edges.empty() || top >= bottom) return;
    if (!bands.empty() && bands.back().bottom == top && bands.back().edges == edges) {
        bands.back().bottom = bottom;
        return;
    }
    bands.push_back({top, bottom, std::move(edges)});
}

Bands Combined(const Bands& a, const Bands& b, int mode)
{
    std::vector<LONG> rows;
    for (const Bands* region : {&a, &b}) {
        for (const Band& band : *region) {
            rows.push_back(band.top);
            rows.push_back(band.bottom);
        }
    }
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    Bands result;
    for (size_t i = 0; i + 1 < rows.size(); i++) {
        AddBand(result, rows[i], rows[i + 1], CombinedSpans(SpansAt(a, rows[i]), SpansAt(b, rows[i]), mode));
    }
    return result;
}

Bands RectBands(int left, int top, int right, int bottom)
{
    Bands bands;
    if (left != right) AddBand(bands, std::min(top, bottom), std::max(top, bottom), {std::min(left, right), std::max(left, right)});
    return bands;
}

// The tallest elliptic region made (a band per row): past it, creation fails
// instead of taking memory without end.
const long long kEllipseRows = 1 << 16;

// The pixels whose centre the ellipse inscribed in the rectangle, less its
// right and bottom edges, holds, row by row; false when it is too tall.
bool EllipseBands(int x1, int y1, int x2, int y2, Bands& bands)
{
    long long left = std::min(x1, x2), top = std::min(y1, y2), right = std::max(x1, x2) - 1LL, bottom = std::max(y1, y2) - 1LL;
    if (bottom - top > kEllipseRows) return false;
    double cx = (static_cast<double>(left) + right) / 2, cy = (static_cast<double>(top) + bottom) / 2;
    double ra = (static_cast<double>(right) - left) / 2, rb = (static_cast<double>(bottom) - top) / 2;
    bands.clear();
    if (ra <= 0 || rb <= 0) return true;
    for (long long y = top; y < bottom; y++) {
        double dy = (static_cast<double>(y) + 0.5 - cy) / rb;
        double half = ra * std::sqrt(std::max(0.0, 1.0 - dy * dy));
        // The columns x with |x + 0.5 - cx| <= half.
        long long from = static_cast<long long>(std::ceil(cx - half - 0.5));
        long long to = static_cast<long long>(std::floor(cx + half - 0.5)) + 1;
        if (from < to) AddBand(bands, static_cast<LONG>(y), static_cast<LONG>(y + 1), {static_cast<LONG>(from), static_cast<LONG>(to)});
    }
    return true;
}

int KindOf(const Bands& bands)
{
    if (bands.empty()) return NULLREGION;
    return bands.size() == 1 && bands[0].edges.size() == 2 ? SIMPLEREGION : COMPLEXREGION;
}

RECT BoxOf(const Bands& bands)
{
    if (bands.empty()) return {0, 0, 0, 0};
    RECT box = {INT_MAX, bands.front().top, INT_MIN, bands.back().bottom};
    for (const Band& band : bands) {
        box.left = std::min(box.left, band.edges.front());
        box.right = std::max(box.right, band.edges.back());
    }
    return box;
}

std::vector<RECT> RectsOf(const Bands& bands)
{
    std::vector<RECT> rects;
    for (const Band& band : bands) {
        for (size_t i = 0; i + 1 < band.edges.size(); i += 2) rects.push_back({band.edges[i], band.top, band.edges[i + 1], band.bottom});
    }
    return rects;
}

// The region moved by dx, dy, its coordinates known to fit.
Bands Moved(Bands bands, LONG dx, LONG dy)
{
    for (Band& band : bands) {
        band.top += dy;
        band.bottom += dy;
        for (LONG& edge : band.edges) edge += dx;
    }
    return bands;
}

bool Fits(long long coordinate)
{
    return coordinate >= INT_MIN && coordinate <= INT_MAX;
}

HRGN NewRegion(Trace& trace, Bands bands)
{
    HRGN handle = static_cast<HRGN>(NewRegionObject(trace));
    if (handle != nullptr) regions[handle] = std::move(bands);
    return handle;
}

}  // namespace

bool RegionRects(HRGN region, std::vector<RECT>& rects)
{
    const Bands* bands = FindRegion(region);
    if (bands == nullptr) return false;
    rects = RectsOf(*bands);
    return true;
}

namespace {

Bands BandsOf(const std::vector<RECT>& rects)
{
    Bands all;
    for (const RECT& r : rects) all = Combined(all, RectBands(r.left, r.top, r.right, r.bottom), RGN_OR);
    return all;
}

}  // namespace

int RectsKind(const std::vector<RECT>& rects)
{
    return KindOf(BandsOf(rects));
}

std::vector<RECT> CombinedRects(const std::vector<RECT>& a, const std::vector<RECT>& b, int mode)
{
    return RectsOf(Combined(BandsOf(a), BandsOf(b), mode));
}

void ForgetRegion(HGDIOBJ region)
{
    regions.erase(static_cast<HRGN>(region));
}

}  // namespace win32

using namespace win32;

// CreateRectRgn: the region of the rectangle (its right and bottom edges
// excluded; sides given in either order); NULL past the GDI object quota.
HRGN WINAPI CreateRectRgn(int x1, int y1, int x2, int y2)
{
    Trace trace("CreateRectRgn");
    trace.number("x1", x1).number("y1", y1).number("x2", x2).number("y2", y2);
    HRGN region = NewRegion(trace, RectBands(x1, y1, x2, y2));
    return trace.returns(region);
}

// CreateRectRgnIndirect: the same from a RECT; NULL for a null pointer.
HRGN WINAPI CreateRectRgnIndirect(const RECT* lprect)
{
    Trace trace("CreateRectRgnIndirect");
    trace.rect("lprect", lprect);
    if (lprect == nullptr) return trace.returns(static_cast<HRGN>(nullptr));
    HRGN region = NewRegion(trace, RectBands(lprect->left, lprect->top, lprect->right, lprect->bottom));
    return trace.returns(region);
}

// CreateEllipticRgn: the region of the ellipse inscribed in the rectangle
// less its right and bottom edges, the pixels whose centre it holds; NULL
// for one taller than 65,536 rows, and past the GDI object quota.
HRGN WINAPI CreateEllipticRgn(int x1, int y1, int x2, int y2)
{
    Trace trace("CreateEllipticRgn");
    trace.number("x1", x1).number("y1", y1).number("x2", x2).number("y2", y2);
    Bands bands;
    if (!EllipseBands(x1, y1, x2, y2, bands)) return trace.returns(static_cast<HRGN>(nullptr));
    HRGN region = NewRegion(trace, std::move(bands));
    return trace.returns(region);
}

// CreateEllipticRgnIndirect: the same from a RECT; NULL for a null pointer.
HRGN WINAPI CreateEllipticRgnIndirect(const RECT* lprect)
{
    Trace trace("CreateEllipticRgnIndirect");
    trace.rect("lprect", lprect);
    Bands bands;
    if (lprect == nullptr || !EllipseBands(lprect->left, lprect->top, lprect->right, lprect->bottom, bands)) {
        return trace.returns(static_cast<HRGN>(nullptr));
    }
    HRGN region = NewRegion(trace, std::move(bands));
    return trace.returns(region);
}

// CombineRgn: hrgnDst becomes hrgnSrc1 and hrgnSrc2 combined by the mode
// (RGN_COPY: hrgnSrc1 alone); returns the kind of the result, ERROR for a
// handle that is not a region or an unknown mode (hrgnDst unchanged).
int WINAPI CombineRgn(HRGN hrgnDst, HRGN hrgnSrc1, HRGN hrgnSrc2, int iMode)
{
    Trace trace("CombineRgn");
    trace.handle("hrgnDst", hrgnDst).handle("hrgnSrc1", hrgnSrc1).handle("hrgnSrc2", hrgnSrc2).number("iMode", iMode);
    Bands* destination = FindRegion(hrgnDst);
    const Bands* first = FindRegion(hrgnSrc1);
    const Bands* second = iMode == RGN_COPY ? first : FindRegion(hrgnSrc2);
    if (destination == nullptr || first == nullptr || second == nullptr || iMode < RGN_AND || iMode > RGN_COPY) {
        return trace.returns(ERROR);
    }
    *destination = iMode == RGN_COPY ? Bands(*first) : Combined(*first, *second, iMode);
    return trace.returns(KindOf(*destination));
}

// OffsetRgn: the region moved by x, y; returns its kind, ERROR for a handle
// that is not a region or a move past 32-bit coordinates (left unmoved).
int WINAPI OffsetRgn(HRGN hrgn, int x, int y)
{
    Trace trace("OffsetRgn");
    trace.handle("hrgn", hrgn).number("x", x).number("y", y);
    Bands* bands = FindRegion(hrgn);
    if (bands == nullptr) return trace.returns(ERROR);
    RECT box = BoxOf(*bands);
    if (!bands->empty() && !(Fits(box.left + static_cast<long long>(x)) && Fits(box.right + static_cast<long long>(x)) &&
                             Fits(box.top + static_cast<long long>(y)) && Fits(box.bottom + static_cast<long long>(y)))) {
        return trace.returns(ERROR);
    }
    *bands = Moved(*bands, x, y);
    return trace.returns(KindOf(*bands));
}

// GetRgnBox: the smallest rectangle holding the region ({0,0,0,0} for an
// empty one); returns its kind, ERROR for a handle that is not a region or
// a null pointer.
int WINAPI GetRgnBox(HRGN hrgn, LPRECT lprc)
{
    Trace trace("GetRgnBox");
    trace.handle("hrgn", hrgn).pointer("lprc", lprc);
    const Bands* bands = FindRegion(hrgn);
    if (bands == nullptr || lprc == nullptr) return trace.returns(ERROR);
    *lprc = BoxOf(*bands);
    return trace.returns(KindOf(*bands));
}

// PtInRegion: whether the region holds the pixel x, y.
BOOL WINAPI PtInRegion(HRGN hrgn, int x, int y)
{
    Trace trace("PtInRegion");
    trace.handle("hrgn", hrgn).number("x", x).number("y", y);
    const Bands* bands = FindRegion(hrgn);
    return trace.returns(bands != nullptr && Holds(SpansAt(*bands, y), x) ? TRUE : FALSE);
}

// RectInRegion: whether any pixel of the rectangle (sides in either order)
// is the region's.
BOOL WINAPI RectInRegion(HRGN hrgn, const RECT* lprect)
{
    Trace trace("RectInRegion");
    trace.handle("hrgn", hrgn).rect("lprect", lprect);
    const Bands* bands = FindRegion(hrgn);
    if (bands == nullptr || lprect == nullptr) return trace.returns(FALSE);
    Bands both = Combined(*bands, RectBands(lprect->left, lprect->top, lprect->right, lprect->bottom), RGN_AND);
    return trace.returns(both.empty() ? FALSE : TRUE);
}

// EqualRgn: whether the two regions hold the same pixels; ERROR (0) for a
// handle that is not a region.
BOOL WINAPI EqualRgn(HRGN hrgn1, HRGN hrgn2)
{
    Trace trace("EqualRgn");
    trace.handle("hrgn1", hrgn1).handle("hrgn2", hrgn2);
    const Bands* a = FindRegion(hrgn1);
    const Bands* b = FindRegion(hrgn2);
    if (a == nullptr || b == nullptr) return trace.returns(ERROR);
    bool same = a->size() == b->size() &&
                std::equal(a->begin(), a->end(), b->begin(), [](const Band& p, const Band& q) {
                    return p.top == q.top && p.bottom == q.bottom && p.edges == q.edges;
                });
    return trace.returns(same ? TRUE : FALSE);
}

namespace {

// Fills each rectangle of the region with the brush, within the context's clip.
BOOL FillRegion(HDC hdc, HRGN hrgn, HBRUSH hbr)
{
    DeviceContext* dc;
    Target target;
    std::vector<RECT> rects;
    if (!Drawing(hdc, dc, target) || !RegionRects(hrgn, rects)) return FALSE;
    for (const RECT& r : rects) {
        if (!PaintWithBrush(target, *dc, r, hbr)) return FALSE;
    }
    return TRUE;
}

}  // namespace

// FillRgn: the region filled with the brush (the null brush: nothing drawn);
// FALSE for a context not open, a handle that is not a region or not a
// brush (a COLOR_ value + 1 is FillRect's only).
BOOL WINAPI FillRgn(HDC hdc, HRGN hrgn, HBRUSH hbr)
{
    Trace trace("FillRgn");
    trace.handle("hdc", hdc).handle("hrgn", hrgn).handle("hbr", hbr);
    return trace.returns(FillRegion(hdc, hrgn, hbr));
}

// PaintRgn: the region filled with the context's brush.
BOOL WINAPI PaintRgn(HDC hdc, HRGN hrgn)
{
    Trace trace("PaintRgn");
    trace.handle("hdc", hdc).handle("hrgn", hrgn);
    const DeviceContext* dc = OpenedDc(hdc);
    return trace.returns(dc != nullptr ? FillRegion(hdc, hrgn, static_cast<HBRUSH>(dc->brush)) : FALSE);
}

// FrameRgn: a border w pixels wide and h high inside the region's edges, in
// the brush: the pixels of the region that are not w across or h down from
// every side within it (a negative size counts as its opposite, as Wine
// takes it); FALSE as FillRgn, or for a size that takes the region past
// 32-bit coordinates.
BOOL WINAPI FrameRgn(HDC hdc, HRGN hrgn, HBRUSH hbr, int w, int h)
{
    Trace trace("FrameRgn");
    trace.handle("hdc", hdc).handle("hrgn", hrgn).handle("hbr", hbr).number("w", w).number("h", h);
    const Bands* region = FindRegion(hrgn);
    DeviceContext* dc;
    Target target;
    if (region == nullptr || !Drawing(hdc, dc, target)) return trace.returns(FALSE);
    long long across = std::llabs(static_cast<long long>(w)), down = std::llabs(static_cast<long long>(h));
    RECT box = BoxOf(*region);
    if (!Fits(box.left - across) || !Fits(box.right + across) || !Fits(box.top - down) || !Fits(box.bottom + down)) {
        return trace.returns(FALSE);
    }
    Bands core = *region;
    for (POINT step : {POINT{static_cast<LONG>(across), 0}, POINT{static_cast<LONG>(-across), 0}, POINT{0, static_cast<LONG>(down)},
                       POINT{0, static_cast<LONG>(-down)}}) {
        core = Combined(core, Moved(*region, step.x, step.y), RGN_AND);
    }
    for (const RECT& r : RectsOf(Combined(*region, core, RGN_DIFF))) {
        if (!PaintWithBrush(target, *dc, r, hbr)) return trace.returns(FALSE);
    }
    return trace.returns(TRUE);
}
