// Shapes of many points: Polyline, PolylineTo, PolyBezier, PolyBezierTo and
// Polygon, with the
// context's pen, brush and polygon fill mode (SetPolyFillMode). Apart from
// gdi.cpp, which keeps the contexts and their objects, and draws through its
// PenLine and brush fills. A polygon's inside is the pixels (x, y) whose
// point x, y it holds, its left and top edges in, its right and bottom
// edges out, as Rectangle's; its outline the pen's lines, closed.
#include "layer.h"
#include "trace.h"

#include <algorithm>
#include <cmath>

namespace win32 {

namespace {

// The most points one call takes: far past any figure, and within what
// the crossings of a row can hold.
const int kPointLimit = 1 << 20;

bool ValidPoints(const POINT* points, int count, int least)
{
    return points != nullptr && count >= least && count <= kPointLimit;
}

struct Crossing {
    double x;
    int winding;  // +1 for an edge going down, -1 up
};

// The crossings of row y (the line through the pixels' points) with the
// closed polygon's edges, left to right; each edge holds its top end, not its bottom one.
std::vector<Crossing> CrossingsAt(const POINT* points, int count, long long y)
{
    std::vector<Crossing> crossings;
    for (int i = 0; i < count; i++) {
        POINT a = points[i], b = points[(i + 1) % count];
        if (a.y == b.y) continue;
        int winding = a.y < b.y ? 1 : -1;
        if (a.y > b.y) std::swap(a, b);
        if (y < a.y || y >= b.y) continue;
        double x = a.x + (static_cast<double>(y) - a.y) * (static_cast<double>(b.x) - a.x) / (static_cast<double>(b.y) - a.y);
        crossings.push_back({x, winding});
    }
    std::sort(crossings.begin(), crossings.end(), [](const Crossing& p, const Crossing& q) { return p.x < q.x; });
    return crossings;
}

// The inside of the polygon, row by row within the clip, in the brush's colour.
void FillPolygon(const Target& target, const DeviceContext& dc, const POINT* points, int count, const BrushFill& fill)
{
    LONG top = points[0].y, bottom = points[0].y;
    for (int i = 1; i < count; i++) {
        top = std::min(top, points[i].y);
        bottom = std::max(bottom, points[i].y);
    }
    long long first = std::max<long long>(top, dc.clipBounds.top), end = std::min<long long>(bottom, dc.clipBounds.bottom);
    for (long long y = first; y < end; y++) {
        std::vector<Crossing> crossings = CrossingsAt(points, count, y);
        int winding = 0;
        for (size_t i = 0; i + 1 < crossings.size(); i++) {
            winding += crossings[i].winding;
            bool inside = dc.polyFillMode == WINDING ? winding != 0 : i % 2 == 0;
            if (!inside) continue;
            long long from = static_cast<long long>(std::ceil(crossings[i].x));
            long long to = static_cast<long long>(std::ceil(crossings[i + 1].x));
            FillBrushSpan(target, dc, y, from, to, fill);
        }
    }
}

struct Spot {
    double x, y;
};

// The points of a cubic Bézier curve from p0 to p3, its segments shorter
// than a pixel's half at most from the curve (de Casteljau's halving).
void Flatten(Spot p0, Spot p1, Spot p2, Spot p3, int depth, std::vector<POINT>& out)
{
    double flat = std::fabs((p1.x - p0.x) * (p3.y - p0.y) - (p1.y - p0.y) * (p3.x - p0.x)) +
                  std::fabs((p2.x - p0.x) * (p3.y - p0.y) - (p2.y - p0.y) * (p3.x - p0.x));
    double length = std::hypot(p3.x - p0.x, p3.y - p0.y);
    if (depth == 0 || flat <= 0.5 * std::max(length, 1.0)) {
        out.push_back({static_cast<LONG>(std::lround(p3.x)), static_cast<LONG>(std::lround(p3.y))});
        return;
    }
    auto middle = [](Spot a, Spot b) { return Spot{(a.x + b.x) / 2, (a.y + b.y) / 2}; };
    Spot a = middle(p0, p1), b = middle(p1, p2), c = middle(p2, p3), d = middle(a, b), e = middle(b, c), m = middle(d, e);
    Flatten(p0, a, d, m, depth - 1, out);
    Flatten(m, e, c, p3, depth - 1, out);
}

// The curves' points after `from`: each curve takes three points of `points`.
std::vector<POINT> CurvePoints(POINT from, const POINT* points, int count)
{
    std::vector<POINT> out;
    auto spot = [](POINT p) { return Spot{static_cast<double>(p.x), static_cast<double>(p.y)}; };
    for (int i = 0; i + 2 < count; i += 3) {
        Flatten(spot(from), spot(points[i]), spot(points[i + 1]), spot(points[i + 2]), 16, out);
        from = points[i + 2];
    }
    return out;
}

RECT PointsBounds(const POINT* points, int count)
{
    RECT box = {points[0].x, points[0].y, points[0].x, points[0].y};
    for (int i = 1; i < count; i++) {
        box = {std::min(box.left, points[i].x), std::min(box.top, points[i].y), std::max(box.right, points[i].x),
               std::max(box.bottom, points[i].y)};
    }
    return box;
}

}  // namespace

}  // namespace win32

using namespace win32;

// Polyline: lines with the pen from point to point (the last point left
// out); the current position neither used nor moved. FALSE for fewer than
// two points, a null pointer or more than 2^20 points.
BOOL WINAPI Polyline(HDC hdc, const POINT* apt, int cpt)
{
    Trace trace("Polyline");
    trace.handle("hdc", hdc).pointer("apt", apt).number("cpt", cpt);
    DeviceContext* dc;
    Target target;
    if (!Drawing(hdc, dc, target) || !ValidPoints(apt, cpt, 2)) return trace.returns(FALSE);
    for (int i = 0; i + 1 < cpt; i++) PenLine(target, *dc, apt[i], apt[i + 1]);
    return trace.returns(TRUE);
}

// PolylineTo: lines from the current position through the points, the last
// of which becomes the current position. FALSE for no point, a null
// pointer or more than 2^20 points.
BOOL WINAPI PolylineTo(HDC hdc, const POINT* apt, DWORD cpt)
{
    Trace trace("PolylineTo");
    trace.handle("hdc", hdc).pointer("apt", apt).number("cpt", cpt);
    DeviceContext* dc;
    Target target;
    if (!Drawing(hdc, dc, target) || cpt > static_cast<DWORD>(kPointLimit) || !ValidPoints(apt, static_cast<int>(cpt), 1)) {
        return trace.returns(FALSE);
    }
    for (DWORD i = 0; i < cpt; i++) {
        PenLine(target, *dc, dc->position, apt[i]);
        dc->position = apt[i];
    }
    return trace.returns(TRUE);
}

// PolyBezier: cubic Bézier curves with the pen, the first point the start,
// then three points per curve (two control points and its end, the next
// one's start); the current position neither used nor moved. FALSE unless
// there are 3n + 1 points (n at least 1), for a null pointer or more than
// 2^20 points.
BOOL WINAPI PolyBezier(HDC hdc, const POINT* apt, DWORD cpt)
{
    Trace trace("PolyBezier");
    trace.handle("hdc", hdc).pointer("apt", apt).number("cpt", cpt);
    DeviceContext* dc;
    Target target;
    if (!Drawing(hdc, dc, target) || cpt > static_cast<DWORD>(kPointLimit) || !ValidPoints(apt, static_cast<int>(cpt), 4) ||
        cpt % 3 != 1) {
        return trace.returns(FALSE);
    }
    POINT at = apt[0];
    for (POINT next : CurvePoints(apt[0], apt + 1, static_cast<int>(cpt) - 1)) {
        PenLine(target, *dc, at, next);
        at = next;
    }
    return trace.returns(TRUE);
}

// PolyBezierTo: the same from the current position, three points per
// curve; the last point becomes the current position. FALSE unless there
// are 3n points (n at least 1).
BOOL WINAPI PolyBezierTo(HDC hdc, const POINT* apt, DWORD cpt)
{
    Trace trace("PolyBezierTo");
    trace.handle("hdc", hdc).pointer("apt", apt).number("cpt", cpt);
    DeviceContext* dc;
    Target target;
    if (!Drawing(hdc, dc, target) || cpt > static_cast<DWORD>(kPointLimit) || !ValidPoints(apt, static_cast<int>(cpt), 3) ||
        cpt % 3 != 0) {
        return trace.returns(FALSE);
    }
    POINT at = dc->position;
    for (POINT next : CurvePoints(at, apt, static_cast<int>(cpt))) {
        PenLine(target, *dc, at, next);
        at = next;
    }
    dc->position = apt[cpt - 1];
    return trace.returns(TRUE);
}

// Polygon: the closed polygon, its inside with the brush in the context's
// fill mode, then its outline with the pen. FALSE for fewer than two
// points, a null pointer or more than 2^20 points.
BOOL WINAPI Polygon(HDC hdc, const POINT* apt, int cpt)
{
    Trace trace("Polygon");
    trace.handle("hdc", hdc).pointer("apt", apt).number("cpt", cpt);
    DeviceContext* dc;
    Target target;
    if (!Drawing(hdc, dc, target) || !ValidPoints(apt, cpt, 2)) return trace.returns(FALSE);
    BrushFill fill;
    if (BrushOf(dc->brush, fill)) FillPolygon(target, *dc, apt, cpt, fill);
    for (int i = 0; i < cpt; i++) PenLine(target, *dc, apt[i], apt[(i + 1) % cpt]);
    RECT box = PointsBounds(apt, cpt);
    ShowDrawn(target, ClampedRect(box.left, box.top, box.right + 1LL, box.bottom + 1LL));
    return trace.returns(TRUE);
}

// SetPolyFillMode: ALTERNATE or WINDING for the polygons that follow;
// returns the previous mode, 0 for a context not open or another mode.
int WINAPI SetPolyFillMode(HDC hdc, int mode)
{
    Trace trace("SetPolyFillMode");
    trace.handle("hdc", hdc).number("mode", mode);
    DeviceContext* dc = OpenedDc(hdc);
    if (dc == nullptr || (mode != ALTERNATE && mode != WINDING)) return trace.returns(0);
    int previous = dc->polyFillMode;
    dc->polyFillMode = mode;
    return trace.returns(previous);
}
