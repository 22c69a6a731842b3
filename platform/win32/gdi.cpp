// Device contexts and drawing: each window's device context (GetDC,
// BeginPaint) with its state (colours, background mode, current position,
// selected pen, brush and font, mix), reset when it is released, and the
// memory DCs (CreateCompatibleDC) with their selected bitmap; stock and
// created pens (dashed and dotted at width 1) and brushes (solid, hatched);
// shapes and pixels, written into the context's drawing target (the
// window's client-area surface or the bitmap's pixels), black or white in a
// monochrome bitmap, whichever is nearer. Pens are cosmetic: a pen wider than one pixel
// draws a square of that width at each point of the line.
#include "layer.h"
#include "trace.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <map>
#include <numbers>

namespace win32 {

namespace {

enum class Kind { Pen, Brush, Font, Bitmap, Region };

struct GdiObject {
    Kind kind;
    COLORREF color;
    int style;   // PS_ for a pen; -1 for the null pen and the null brush
    int width;   // of a pen
    int font;    // FontIndex of a font
    bool stock;
    int hatch = -1;  // HS_ of a hatched brush
};

std::map<HGDIOBJ, GdiObject> objects;
std::map<HDC, DeviceContext> openDcs;
// A window's further contexts, handed out while its own is open (GetDC
// within WM_PAINT), each with its own state; reused once released.
std::map<HWND, std::vector<HDC>> spareDcs;
std::uintptr_t lastObject = 0;

// GDI objects are numbered apart from the other handles, above the values
// that stand for system colours (COLOR_ + 1) where a brush is expected.
const std::uintptr_t kObjectBase = 0x10000;

// The system colours of Windows 10's default scheme, by COLOR_ index.
const COLORREF kSystemColors[] = {
    RGB(200, 200, 200), RGB(0, 0, 0),       RGB(153, 180, 209), RGB(191, 205, 219), RGB(240, 240, 240),
    RGB(255, 255, 255), RGB(100, 100, 100), RGB(0, 0, 0),       RGB(0, 0, 0),       RGB(0, 0, 0),
    RGB(180, 180, 180), RGB(244, 247, 252), RGB(171, 171, 171), RGB(0, 120, 215),   RGB(255, 255, 255),
    RGB(240, 240, 240), RGB(160, 160, 160), RGB(109, 109, 109), RGB(0, 0, 0),       RGB(0, 0, 0),
    RGB(255, 255, 255), RGB(105, 105, 105), RGB(227, 227, 227), RGB(0, 0, 0),       RGB(255, 255, 225),
    RGB(0, 0, 0),       RGB(0, 102, 204),   RGB(185, 209, 234), RGB(215, 228, 242), RGB(51, 153, 255),
    RGB(240, 240, 240),
};
const int kSystemColorCount = sizeof kSystemColors / sizeof kSystemColors[0];

// Windows' default quota of GDI objects per process: past it, creation fails.
const size_t kObjectQuota = 10000;
size_t created = 0;  // the pens, brushes and bitmaps made and not deleted

HGDIOBJ NewObject(const GdiObject& object)
{
    HGDIOBJ handle = reinterpret_cast<HGDIOBJ>(kObjectBase + ++lastObject);
    objects[handle] = object;
    return handle;
}

// A created pen or brush, or null with the reason in the trace once the
// program holds as many as the quota allows (a leak, most often).
HGDIOBJ NewCreatedObject(Trace& trace, const GdiObject& object)
{
    if (created == kObjectQuota) {
        trace.number("quota", kObjectQuota);
        return nullptr;
    }
    created++;
    return NewObject(object);
}

// A stock object or a system colour's brush, made at its first use, the
// same handle every time: `key` is the stock index, or -1 - the COLOR_ index.
HGDIOBJ Kept(int key, const GdiObject& object)
{
    static std::map<int, HGDIOBJ> made;
    auto found = made.find(key);
    if (found != made.end()) return found->second;
    return made[key] = NewObject(object);
}

// The stock objects.
HGDIOBJ Stock(int index)
{
    GdiObject object;
    switch (index) {
    case WHITE_BRUSH: object = {Kind::Brush, RGB(255, 255, 255), 0, 0, 0, true}; break;
    case LTGRAY_BRUSH: object = {Kind::Brush, RGB(192, 192, 192), 0, 0, 0, true}; break;
    case GRAY_BRUSH: object = {Kind::Brush, RGB(128, 128, 128), 0, 0, 0, true}; break;
    case DKGRAY_BRUSH: object = {Kind::Brush, RGB(64, 64, 64), 0, 0, 0, true}; break;
    case BLACK_BRUSH: object = {Kind::Brush, RGB(0, 0, 0), 0, 0, 0, true}; break;
    case NULL_BRUSH: object = {Kind::Brush, 0, -1, 0, 0, true}; break;
    case WHITE_PEN: object = {Kind::Pen, RGB(255, 255, 255), PS_SOLID, 1, 0, true}; break;
    case BLACK_PEN: object = {Kind::Pen, RGB(0, 0, 0), PS_SOLID, 1, 0, true}; break;
    case NULL_PEN: object = {Kind::Pen, 0, -1, 0, 0, true}; break;
    case SYSTEM_FONT:
    case DEFAULT_GUI_FONT:
    case ANSI_FIXED_FONT:
    case ANSI_VAR_FONT:
    case OEM_FIXED_FONT:
    case SYSTEM_FIXED_FONT:
    case DEVICE_DEFAULT_FONT: object = {Kind::Font, 0, 0, 0, StockFontIndex(index), true}; break;
    default: return nullptr;
    }
    return Kept(index, object);
}

// The COLOR_ indexes Windows defines: 0 to COLOR_MENUBAR, but for 25.
bool IsSystemColor(int index)
{
    return index >= 0 && index < kSystemColorCount && index != 25;
}

const GdiObject* FindObject(HGDIOBJ handle)
{
    auto found = objects.find(handle);
    return found == objects.end() ? nullptr : &found->second;
}

// Whether a colour is nearer white than black.
bool Light(std::uint32_t pixel)
{
    int r = (pixel >> 16) & 0xFF, g = (pixel >> 8) & 0xFF, b = pixel & 0xFF;
    return r * r + g * g + b * b > (255 - r) * (255 - r) + (255 - g) * (255 - g) + (255 - b) * (255 - b);
}

// The pixel the context's mix makes of the ink over what is there.
std::uint32_t Mixed(int mix, std::uint32_t there, std::uint32_t ink)
{
    switch (mix) {
    case R2_NOT: return ~there & 0xFFFFFF;
    case R2_XORPEN: return (there ^ ink) & 0xFFFFFF;
    case R2_NOTXORPEN: return ~(there ^ ink) & 0xFFFFFF;
    default: return ink;
    }
}

bool Copies(const DeviceContext& dc)
{
    return dc.mix != R2_NOT && dc.mix != R2_XORPEN && dc.mix != R2_NOTXORPEN;
}

// The context as FillRect, FrameRect and text use it: the mix is for lines and shapes only.
DeviceContext Unmixed(const DeviceContext& dc)
{
    DeviceContext copy = dc;
    copy.mix = R2_COPYPEN;
    return copy;
}
bool InClip(const DeviceContext& dc, int x, int y)
{
    if (x < dc.clipBounds.left || x >= dc.clipBounds.right || y < dc.clipBounds.top || y >= dc.clipBounds.bottom) {
        return false;
    }
    if (dc.clip.size() == 1) return true;
    for (const RECT& r : dc.clip) {
        if (x >= r.left && x < r.right && y >= r.top && y < r.bottom) return true;
    }
    return false;
}

// Sets `count` image words from `at`: the C library's wide-character fill,
// which is vectorised where a plain loop is not at -O2 (a wchar_t is 32 bits
// on Linux, as an image word).
void FillWords(std::uint32_t* at, size_t count, std::uint32_t pixel)
{
    static_assert(sizeof(wchar_t) == sizeof(std::uint32_t), "an image word is a wide character");
    std::wmemset(reinterpret_cast<wchar_t*>(at), static_cast<wchar_t>(pixel), count);
}

// Writes `count` pixels from `at` with the context's mix.
void WriteRun(const DeviceContext& dc, std::uint32_t* at, size_t count, std::uint32_t ink)
{
    if (Copies(dc)) {
        FillWords(at, count, ink);
        return;
    }
    for (size_t i = 0; i < count; i++) at[i] = Mixed(dc.mix, at[i], ink);
}

// Whether the pixel x, y is on the lines of a hatch (HS_) as Windows draws
// them: 8 x 8 patterns aligned to the context's origin.
bool Hatched(int hatch, long long x, long long y)
{
    long long col = ((x % 8) + 8) % 8, row = ((y % 8) + 8) % 8;
    switch (hatch) {
    case HS_HORIZONTAL: return row == 3;
    case HS_VERTICAL: return col == 4;
    case HS_FDIAGONAL: return col == row;
    case HS_BDIAGONAL: return (col + row) % 8 == 7;
    case HS_CROSS: return row == 3 || col == 4;
    case HS_DIAGCROSS: return col == row || (col + row) % 8 == 7;
    }
    return false;
}

}  // namespace

bool BrushOf(HGDIOBJ brush, BrushFill& fill)
{
    COLORREF color;
    if (!BrushColor(static_cast<HBRUSH>(brush), color)) return false;
    const GdiObject* object = FindObject(brush);
    fill = {PixelOf(color), object != nullptr ? object->hatch : -1};
    return true;
}

void FillBrushSpan(const Target& target, const DeviceContext& dc, long long y, long long left, long long right, const BrushFill& fill)
{
    if (fill.hatch < 0) {
        FillSpan(target, dc, y, left, right, fill.pixel);
        return;
    }
    const RECT& bounds = dc.clipBounds;
    if (y < bounds.top || y >= bounds.bottom) return;
    std::uint32_t back = PixelOf(dc.backColor);
    for (long long x = std::max<long long>(left, bounds.left); x < std::min<long long>(right, bounds.right); x++) {
        if (Hatched(fill.hatch, x, y)) {
            PutPixel(target, dc, static_cast<int>(x), static_cast<int>(y), fill.pixel);
        } else if (dc.backMode == OPAQUE) {
            PutPixel(target, dc, static_cast<int>(x), static_cast<int>(y), back);
        }
    }
}

void FillArea(const Target& target, const DeviceContext& dc, const RECT& area, const BrushFill& fill)
{
    if (fill.hatch < 0) {
        FillPixels(target, dc, area, fill.pixel);
        return;
    }
    long long top = std::max(area.top, dc.clipBounds.top), bottom = std::min(area.bottom, dc.clipBounds.bottom);
    for (long long y = top; y < bottom; y++) FillBrushSpan(target, dc, y, area.left, area.right, fill);
    ShowDrawn(target, area);
}

namespace {

// The square of the pen's width at one point of a line, within the clip.
void PenDot(const Target& target, const DeviceContext& dc, long long x, long long y, int width, std::uint32_t pixel)
{
    long long half = width > 1 ? width / 2 : 0;
    long long top = std::max<long long>(y - half, dc.clipBounds.top);
    long long bottom = std::min<long long>(y - half + width, dc.clipBounds.bottom);
    for (long long row = top; row < bottom; row++) FillSpan(target, dc, row, x - half, x - half + width, pixel);
}

// Whether step n of a line with a styled pen is inked, as Windows draws
// them from each line's start: PS_DASH 18 on, 6 off; PS_DOT 3 on, 3 off;
// PS_DASHDOT 9 on, 6 off, 3 on, 6 off; PS_DASHDOTDOT 9 on, then twice 3
// off, 3 on, then 3 off.
bool StyleInked(int style, long long n)
{
    switch (style) {
    case PS_DASH: return n % 24 < 18;
    case PS_DOT: return n % 6 < 3;
    case PS_DASHDOT: {
        long long at = n % 24;
        return at < 9 || (at >= 15 && at < 18);
    }
    case PS_DASHDOTDOT: {
        long long at = n % 24;
        return at < 9 || (at >= 12 && at < 15) || (at >= 18 && at < 21);
    }
    }
    return true;
}

// The points of a line but its last, each the pen's square: Bresenham's
// points, where step n of the longer axis moves the other by n * minor /
// major rounded half up; only the steps that can reach the clip are walked.
// The styles' dashes and dots (see StyleInked) leave gaps in the background
// colour when the mode is OPAQUE.
void DrawPoints(const Target& target, const DeviceContext& dc, POINT from, POINT to, const GdiObject& pen, std::uint32_t ink,
                std::uint32_t gap)
{
    bool styled = pen.style != PS_SOLID && pen.width <= 1;
    long long half = pen.width > 1 ? pen.width / 2 : 0;
    long long dx = std::llabs(static_cast<long long>(to.x) - from.x), dy = std::llabs(static_cast<long long>(to.y) - from.y);
    int sx = from.x < to.x ? 1 : -1, sy = from.y < to.y ? 1 : -1;
    bool wide = dx >= dy;
    long long major = wide ? dx : dy, minor = wide ? dy : dx;
    // The steps whose point along the longer axis is within the clip, the pen around it.
    const RECT& clip = dc.clipBounds;
    long long low = wide ? clip.left : clip.top, high = wide ? clip.right : clip.bottom;
    long long start = wide ? from.x : from.y, sign = wide ? sx : sy;
    long long first = sign > 0 ? low - half - pen.width - start : start - high - pen.width;
    long long last = sign > 0 ? high + half + pen.width - start : start - low + half + pen.width;
    first = std::max<long long>(first, 0);
    last = std::min<long long>(last, major - 1);
    for (long long n = first; n <= last; n++) {
        bool inked = !styled || StyleInked(pen.style, n);
        if (!inked && dc.backMode != OPAQUE) continue;
        unsigned long long product = static_cast<unsigned long long>(minor) * static_cast<unsigned long long>(n);
        unsigned long long whole = product / major, rest = product % major;  // no overflow: both below 2^32
        long long moved = static_cast<long long>(whole + (2 * rest >= static_cast<unsigned long long>(major) ? 1 : 0));
        long long x = from.x + (wide ? n : moved) * sx, y = from.y + (wide ? moved : n) * sy;
        PenDot(target, dc, x, y, pen.width, inked ? ink : gap);
    }
}

// The pixels of a line with the pen of the context, from `from` to `to`, the
// last point left out as Windows does.
void DrawLine(const Target& target, DeviceContext& dc, POINT from, POINT to)
{
    const GdiObject* pen = FindObject(dc.pen);
    if (pen == nullptr || pen->style < 0) return;
    std::uint32_t ink = PixelOf(pen->color);
    long long half = pen->width > 1 ? pen->width / 2 : 0;
    bool solid = pen->style == PS_SOLID || pen->width > 1;
    if (solid && from.y == to.y && from.x != to.x) {  // a row of the pen's squares, side by side
        long long left = from.x < to.x ? from.x : to.x + 1LL, right = from.x < to.x ? to.x - 1LL : from.x;
        for (long long row = from.y - half; row < from.y - half + pen->width; row++) {
            FillSpan(target, dc, row, left - half, right - half + pen->width, ink);
        }
    } else {
        DrawPoints(target, dc, from, to, *pen, ink, PixelOf(dc.backColor));
    }
    ShowDrawn(target, ClampedRect(std::min(from.x, to.x) - half - 1, std::min(from.y, to.y) - half - 1,
                                  std::max(from.x, to.x) + half + 2LL, std::max(from.y, to.y) + half + 2LL));
}

// An ellipse by its centre and radii, and the columns from, to - 1 of row y
// whose pixel centres it holds (the same test, pixel by pixel, at both ends
// of the row); false for none.
struct Oval {
    double cx, cy, ra, rb;
};

bool HoldsCentre(const Oval& oval, long long x, double dy)
{
    double dx = (static_cast<double>(x) + 0.5 - oval.cx) / oval.ra;
    return dx * dx + dy * dy <= 1.0;
}

bool RowOf(const Oval& oval, long long y, long long& from, long long& to)
{
    if (oval.ra <= 0 || oval.rb <= 0) return false;
    double dy = (static_cast<double>(y) + 0.5 - oval.cy) / oval.rb;
    if (dy * dy > 1.0) return false;
    long long middle = static_cast<long long>(std::floor(oval.cx - 0.5));  // the left of the centre's columns
    from = static_cast<long long>(std::ceil(oval.cx - oval.ra * std::sqrt(1.0 - dy * dy) - 0.5));
    while (from <= middle && !HoldsCentre(oval, from, dy)) from++;
    if (from > middle) return false;
    while (HoldsCentre(oval, from - 1, dy)) from--;
    to = static_cast<long long>(2 * oval.cx) - from;  // the mirror of `from`, past the row's end
    return true;
}

// The columns from, to - 1 of row y of a box whose corners are quarters of
// an ellipse of radii rx, ry (at most half the box), by Ellipse's rule for
// the corners' rows; false for none.
bool RoundedRow(const RECT& box, double rx, double ry, long long y, long long& from, long long& to)
{
    if (y < box.top || y >= box.bottom || box.left >= box.right) return false;
    rx = std::min(rx, (static_cast<double>(box.right) - box.left) / 2);
    ry = std::min(ry, (static_cast<double>(box.bottom) - box.top) / 2);
    double middle = static_cast<double>(y) + 0.5;
    if (rx <= 0 || ry <= 0 || (middle >= box.top + ry && middle <= box.bottom - ry)) {
        from = box.left;
        to = box.right;
        return true;
    }
    double cy = middle < box.top + ry ? box.top + ry : box.bottom - ry;
    if (!RowOf({box.left + rx, cy, rx, ry}, y, from, to)) return false;
    to = static_cast<long long>(box.left) + box.right - from;
    return true;
}

RECT Ordered(int left, int top, int right, int bottom)
{
    return {std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)};
}

}  // namespace

COLORREF SystemColor(int index)
{
    return IsSystemColor(index) ? kSystemColors[index] : 0;
}

std::uint32_t PixelOf(COLORREF color)
{
    return (GetRValue(color) << 16) | (GetGValue(color) << 8) | GetBValue(color);
}

COLORREF ColorOf(std::uint32_t pixel)
{
    return RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
}

DeviceContext* OpenedDc(HDC dc)
{
    auto found = openDcs.find(dc);
    if (found == openDcs.end()) return nullptr;
    bool memory = found->second.window == nullptr;
    return memory || FindWindow(found->second.window) != nullptr ? &found->second : nullptr;
}

bool Drawing(HDC hdc, DeviceContext*& dc, Target& target, const RECT* only)
{
    dc = OpenedDc(hdc);
    if (dc == nullptr) return false;
    if (dc->window == nullptr) return BitmapTarget(dc->bitmap, target, only);
    Window* window = EditWindow(dc->window);
    target = {window->image.width, window->image.height, &window->image, nullptr, 0, window};
    return true;
}

void ShowDrawn(const Target& target, const RECT& area)
{
    if (target.window != nullptr) MarkDrawn(*target.window, area);
    if (target.bitmap != nullptr) BitmapDrawn(target, area);
}

std::uint32_t InkOf(const Target& target, std::uint32_t pixel)
{
    if (!target.monochrome) return pixel;
    return Light(pixel) ? 0xFFFFFF : 0;
}

bool BrushColor(HBRUSH brush, COLORREF& color)
{
    std::uintptr_t value = reinterpret_cast<std::uintptr_t>(brush);
    if (value >= 1 && value <= kSystemColorCount) {
        color = kSystemColors[value - 1];
        return true;
    }
    const GdiObject* object = FindObject(brush);
    if (object == nullptr || object->kind != Kind::Brush || object->style < 0) return false;
    color = object->color;
    return true;
}

HGDIOBJ NewFontObject(Trace& trace, int font)
{
    return NewCreatedObject(trace, {Kind::Font, 0, 0, 0, font, false});
}

HGDIOBJ StockObject(int index)
{
    return Stock(index);
}

void PenLine(const Target& target, DeviceContext& dc, POINT from, POINT to)
{
    DrawLine(target, dc, from, to);
}

HGDIOBJ NewRegionObject(Trace& trace)
{
    return NewCreatedObject(trace, {Kind::Region, 0, 0, 0, 0, false});
}

bool PaintWithBrush(const Target& target, const DeviceContext& dc, const RECT& area, HBRUSH brush)
{
    const GdiObject* object = FindObject(brush);
    BrushFill fill;
    if (object == nullptr || object->kind != Kind::Brush) return false;
    if (BrushOf(brush, fill)) FillArea(target, dc, area, fill);
    return true;
}

int FontIndex(HGDIOBJ font)
{
    const GdiObject* object = FindObject(font);
    return object != nullptr && object->kind == Kind::Font ? object->font : 0;
}

void OpenDc(HDC dc, HWND hwnd, const std::vector<RECT>& clip)
{
    const Window* window = FindWindow(hwnd);
    SIZE size = window != nullptr ? ClientSize(*window) : SIZE{0, 0};
    std::vector<RECT> inside;
    for (const RECT& r : clip) {
        RECT part = Intersection(r, {0, 0, std::min<LONG>(size.cx, window->image.width), std::min<LONG>(size.cy, window->image.height)});
        if (!IsEmpty(part)) inside.push_back(part);
    }
    openDcs[dc] = {hwnd,           inside,    Bounds(inside),          RGB(0, 0, 0),         RGB(255, 255, 255), OPAQUE,
                   {0, 0},         Stock(BLACK_PEN), Stock(WHITE_BRUSH), Stock(SYSTEM_FONT), nullptr, R2_COPYPEN, BLACKONWHITE,
                   TA_LEFT | TA_TOP, ALTERNATE, inside,     {}};
}

void CloseDc(HDC dc)
{
    openDcs.erase(dc);
}

HDC UnusedDc(HWND hwnd)
{
    const Window* window = FindWindow(hwnd);
    if (window == nullptr) return nullptr;
    if (openDcs.count(window->dc) == 0) return window->dc;
    std::vector<HDC>& spares = spareDcs[hwnd];
    for (HDC dc : spares) {
        if (openDcs.count(dc) == 0) return dc;
    }
    spares.push_back(reinterpret_cast<HDC>(NewHandle()));
    return spares.back();
}

bool IsDcOf(HWND hwnd, HDC dc)
{
    const Window* window = FindWindow(hwnd);
    if (window == nullptr || dc == nullptr) return false;
    auto spares = spareDcs.find(hwnd);
    return dc == window->dc ||
           (spares != spareDcs.end() && std::find(spares->second.begin(), spares->second.end(), dc) != spares->second.end());
}

void PutPixel(const Target& target, const DeviceContext& dc, int x, int y, std::uint32_t pixel)
{
    if (!InClip(dc, x, y)) return;
    std::uint32_t& there = target.row(y)[x];
    there = Mixed(dc.mix, there, InkOf(target, pixel));
}

void FillSpan(const Target& target, const DeviceContext& dc, long long y, long long left, long long right, std::uint32_t pixel)
{
    const RECT& bounds = dc.clipBounds;
    if (y < bounds.top || y >= bounds.bottom) return;
    left = std::max<long long>(left, bounds.left);
    right = std::min<long long>(right, bounds.right);
    if (left >= right) return;
    std::uint32_t* row = target.row(static_cast<int>(y));
    pixel = InkOf(target, pixel);
    if (dc.clip.size() == 1) {
        WriteRun(dc, row + left, static_cast<size_t>(right - left), pixel);
        return;
    }
    for (const RECT& part : dc.clip) {
        if (y < part.top || y >= part.bottom) continue;
        long long from = std::max<long long>(left, part.left), to = std::min<long long>(right, part.right);
        if (from < to) WriteRun(dc, row + from, static_cast<size_t>(to - from), pixel);
    }
}

LONG Clamped(long long value)
{
    return static_cast<LONG>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

RECT ClampedRect(long long left, long long top, long long right, long long bottom)
{
    return {Clamped(left), Clamped(top), Clamped(right), Clamped(bottom)};
}

void FillPixels(const Target& target, const DeviceContext& dc, const RECT& area, std::uint32_t pixel)
{
    Surface* image = target.surface;
    RECT whole = {0, 0, target.width, target.height};
    bool covered = dc.clip.size() == 1 && SameRect(Intersection(dc.clip[0], area), whole);
    pixel = InkOf(target, pixel);
    if (image != nullptr && Copies(dc) && (covered || (image->pixels.empty() && pixel == image->fill))) {
        // All one colour again; a picture drawn on keeps its memory, which
        // the next frame would otherwise take anew.
        FillWords(image->pixels.data(), image->pixels.size(), pixel);
        image->fill = pixel;
        ShowDrawn(target, area);
        return;
    }
    for (const RECT& part : dc.clip) {
        RECT r = Intersection(area, part);
        for (LONG y = r.top; y < r.bottom; y++) {
            std::uint32_t* row = target.row(static_cast<int>(y));
            WriteRun(dc, row + r.left, static_cast<size_t>(r.right - r.left), pixel);
        }
    }
    ShowDrawn(target, area);
}

void FillWithBrush(Window& window, HDC dc, const RECT& area, HBRUSH brush)
{
    BrushFill fill;
    if (!BrushOf(brush, fill)) return;
    RECT all = {0, 0, window.image.width, window.image.height};
    DeviceContext whole = {window.handle, {all},   all,        0,          RGB(255, 255, 255), OPAQUE, {0, 0}, nullptr, nullptr,
                           nullptr,       nullptr, R2_COPYPEN, BLACKONWHITE, TA_LEFT | TA_TOP, ALTERNATE, {all}, {}};
    const DeviceContext* opened = dc != nullptr ? OpenedDc(dc) : nullptr;
    Target target = {window.image.width, window.image.height, &window.image, nullptr, 0, &window};
    FillArea(target, Unmixed(opened != nullptr ? *opened : whole), area, fill);
}

}  // namespace win32

using namespace win32;

// GetDC: a device context of the window with its default state, drawing
// anywhere in the client area; one of its own while another is open (in
// WM_PAINT, say). No screen context: GetDC(NULL) gives NULL.
HDC WINAPI GetDC(HWND hWnd)
{
    Trace trace("GetDC");
    trace.handle("hWnd", hWnd);
    const Window* window = FindWindow(hWnd);
    HDC dc = UnusedDc(hWnd);
    if (dc != nullptr) {
        SIZE size = ClientSize(*window);
        OpenDc(dc, hWnd, {{0, 0, size.cx, size.cy}});
    }
    return trace.returns(dc);
}

// ReleaseDC: returns 1 when hDC is a context of the window, else 0; its
// state goes back to the defaults, the window's other contexts keep theirs.
int WINAPI ReleaseDC(HWND hWnd, HDC hDC)
{
    Trace("ReleaseDC").handle("hWnd", hWnd).handle("hDC", hDC);
    if (!IsDcOf(hWnd, hDC)) return 0;
    CloseDc(hDC);
    return 1;
}

// GetStockObject: the stock brushes, pens and the two fonts; NULL for others.
HGDIOBJ WINAPI GetStockObject(int i)
{
    Trace trace("GetStockObject");
    trace.number("i", i);
    HGDIOBJ object = Stock(i);
    return trace.returns(object);
}

// GetSysColor: the colour of a display element, from Windows 10's default
// scheme (no other scheme is chosen); 0 for an index Windows does not define.
DWORD WINAPI GetSysColor(int nIndex)
{
    Trace trace("GetSysColor");
    trace.number("nIndex", nIndex);
    DWORD color = SystemColor(nIndex);
    return trace.returns(color);
}

// GetSysColorBrush: the system's brush of that colour, the same handle every
// time, which DeleteObject leaves as it is; NULL for an index Windows does
// not define.
HBRUSH WINAPI GetSysColorBrush(int nIndex)
{
    Trace trace("GetSysColorBrush");
    trace.number("nIndex", nIndex);
    HBRUSH brush = nullptr;
    if (IsSystemColor(nIndex)) {
        brush = static_cast<HBRUSH>(Kept(-1 - nIndex, {Kind::Brush, kSystemColors[nIndex], 0, 0, 0, true}));
    }
    return trace.returns(brush);
}

// CreateSolidBrush: a brush of one colour; NULL past Windows' default quota
// of 10,000 GDI objects (the trace says so with quota=10000).
HBRUSH WINAPI CreateSolidBrush(COLORREF color)
{
    Trace trace("CreateSolidBrush");
    trace.number("color", color);
    HBRUSH brush = static_cast<HBRUSH>(NewCreatedObject(trace, {Kind::Brush, color & 0xFFFFFF, 0, 0, 0, false}));
    return trace.returns(brush);
}

// CreateHatchBrush: a brush of lines in the colour (HS_HORIZONTAL,
// HS_VERTICAL, HS_FDIAGONAL, HS_BDIAGONAL, HS_CROSS, HS_DIAGCROSS), 8 x 8
// patterns aligned to the context's origin, the background colour between
// them in OPAQUE mode; NULL for another style, and past the quota.
HBRUSH WINAPI CreateHatchBrush(int iHatch, COLORREF color)
{
    Trace trace("CreateHatchBrush");
    trace.number("iHatch", iHatch).number("color", color);
    HBRUSH brush = nullptr;
    if (iHatch >= HS_HORIZONTAL && iHatch <= HS_DIAGCROSS) {
        brush = static_cast<HBRUSH>(NewCreatedObject(trace, {Kind::Brush, color & 0xFFFFFF, 0, 0, 0, false, iHatch}));
    }
    return trace.returns(brush);
}

// CreatePen: PS_SOLID, PS_DASH, PS_DOT, PS_DASHDOT or PS_DASHDOTDOT (dashes
// and dots at width 0 or 1 only, solid wider, as Windows documents them); NULL for other styles, and
// past the quota of 10,000 GDI objects as CreateSolidBrush.
HPEN WINAPI CreatePen(int iStyle, int cWidth, COLORREF color)
{
    Trace trace("CreatePen");
    trace.number("iStyle", iStyle).number("cWidth", cWidth).number("color", color);
    HPEN pen = nullptr;
    if (iStyle >= PS_SOLID && iStyle <= PS_DASHDOTDOT) {
        pen = static_cast<HPEN>(NewCreatedObject(trace, {Kind::Pen, color & 0xFFFFFF, iStyle, std::max(1, cWidth), 0, false}));
    }
    return trace.returns(pen);
}

namespace {

// The open context a bitmap is selected into, if any (the stock one is in any number).
const DeviceContext* HoldingBitmap(HGDIOBJ bitmap)
{
    for (const auto& entry : openDcs) {
        if (entry.second.bitmap == bitmap) return &entry.second;
    }
    return nullptr;
}

// The context draws within what it opened with and the region chosen, if any.
void ApplyClip(DeviceContext& dc)
{
    dc.clip = dc.chosen ? CombinedRects(dc.visible, *dc.chosen, RGN_AND) : dc.visible;
    dc.clipBounds = Bounds(dc.clip);
}

// A memory DC draws into a new bitmap: the whole of it, within the clip
// region selected before, as Windows keeps it.
bool SelectBitmap(DeviceContext& dc, HGDIOBJ bitmap)
{
    Target target;
    if (dc.window != nullptr || !BitmapTarget(bitmap, target)) return false;
    const DeviceContext* holder = HoldingBitmap(bitmap);
    if (holder != nullptr && holder != &dc && bitmap != StockBitmap()) return false;
    dc.bitmap = bitmap;
    dc.visible = {{0, 0, target.width, target.height}};
    ApplyClip(dc);
    return true;
}

// The context's clip becomes its clip combined with the region by the mode
// (RGN_COPY: the region; a null region with RGN_COPY: all it opened with),
// within what it opened with; the kind of the clip, ERROR for a handle that
// is no region, a null one with another mode, or an unknown mode (the clip
// unchanged).
int CombineClip(DeviceContext& dc, HRGN region, int mode)
{
    std::vector<RECT> rects;
    if (mode < RGN_AND || mode > RGN_COPY || (region == nullptr && mode != RGN_COPY) ||
        (region != nullptr && !RegionRects(region, rects))) {
        return ERROR;
    }
    if (region == nullptr) {
        dc.chosen.reset();
    } else {
        dc.chosen = mode == RGN_COPY ? rects : CombinedRects(dc.chosen ? *dc.chosen : dc.visible, rects, mode);
    }
    ApplyClip(dc);
    return RectsKind(dc.clip);
}

}  // namespace

namespace win32 {

HGDIOBJ StockBitmap()
{
    return Kept(-1000, {Kind::Bitmap, 0, 0, 0, 0, true});  // the key of no stock object, nor system colour
}

HGDIOBJ NewBitmapObject(Trace& trace)
{
    return NewCreatedObject(trace, {Kind::Bitmap, 0, 0, 0, 0, false});
}

}  // namespace win32

// SelectObject: selects a pen, brush, font or bitmap into the context and
// returns the one it replaces; NULL for a handle that is none of them. As
// Windows documents it, a bitmap goes into a memory DC only, and into one
// at a time: selecting it into another fails (NULL). A region is selected
// as SelectClipRgn does it, its kind returned (HGDI_ERROR on error).
HGDIOBJ WINAPI SelectObject(HDC hdc, HGDIOBJ h)
{
    Trace trace("SelectObject");
    trace.handle("hdc", hdc).handle("h", h);
    DeviceContext* dc = OpenedDc(hdc);
    const GdiObject* object = FindObject(h);
    HGDIOBJ previous = nullptr;
    if (dc != nullptr && object != nullptr && object->kind == Kind::Bitmap) {
        HGDIOBJ before = dc->bitmap;
        if (SelectBitmap(*dc, h)) previous = before;
    } else if (dc != nullptr && object != nullptr && object->kind == Kind::Region) {
        int kind = CombineClip(*dc, static_cast<HRGN>(h), RGN_COPY);
        previous = kind == ERROR ? HGDI_ERROR : reinterpret_cast<HGDIOBJ>(static_cast<std::intptr_t>(kind));
    } else if (dc != nullptr && object != nullptr) {
        HGDIOBJ& slot = object->kind == Kind::Pen ? dc->pen : object->kind == Kind::Brush ? dc->brush : dc->font;
        previous = slot;
        slot = h;
    }
    return trace.returns(previous);
}

// DeleteObject: frees a created pen, brush, bitmap or region. As Windows
// documents it, an object still selected into a context is not deleted
// (FALSE); a stock object is left as it is (TRUE).
BOOL WINAPI DeleteObject(HGDIOBJ ho)
{
    Trace trace("DeleteObject");
    trace.handle("ho", ho);
    const GdiObject* object = FindObject(ho);
    BOOL deleted = object != nullptr;
    for (const auto& entry : openDcs) {
        const DeviceContext& dc = entry.second;
        if (dc.pen == ho || dc.brush == ho || dc.font == ho || dc.bitmap == ho) deleted = FALSE;
    }
    if (deleted && !object->stock) {
        if (object->kind == Kind::Bitmap) FreeBitmap(ho);
        if (object->kind == Kind::Region) ForgetRegion(ho);
        objects.erase(ho);
        created--;
    }
    return trace.returns(deleted);
}

namespace {

// SetTextColor and SetBkColor: one of the context's colours.
COLORREF SetColor(const char* function, HDC hdc, COLORREF color, COLORREF DeviceContext::*which)
{
    Trace trace(function);
    trace.handle("hdc", hdc).number("color", color);
    DeviceContext* dc = OpenedDc(hdc);
    COLORREF previous = dc != nullptr ? dc->*which : CLR_INVALID;
    if (dc != nullptr) dc->*which = color & 0xFFFFFF;
    return trace.returns(previous);
}

}  // namespace

// SetTextColor: the colour of text; returns the previous one (CLR_INVALID
// for a context that is not open).
COLORREF WINAPI SetTextColor(HDC hdc, COLORREF color)
{
    return SetColor("SetTextColor", hdc, color, &DeviceContext::textColor);
}

// SetBkColor: the colour behind text and in the gaps of dashed and dotted
// lines in OPAQUE mode; returns the previous one (CLR_INVALID likewise).
COLORREF WINAPI SetBkColor(HDC hdc, COLORREF color)
{
    return SetColor("SetBkColor", hdc, color, &DeviceContext::backColor);
}

// SetBkMode: OPAQUE or TRANSPARENT; returns the previous mode, 0 on error.
int WINAPI SetBkMode(HDC hdc, int mode)
{
    Trace trace("SetBkMode");
    trace.handle("hdc", hdc).number("mode", mode);
    DeviceContext* dc = OpenedDc(hdc);
    int previous = 0;
    if (dc != nullptr && (mode == OPAQUE || mode == TRANSPARENT)) {
        previous = dc->backMode;
        dc->backMode = mode;
    }
    return trace.returns(previous);
}

// FillRect: fills the rectangle, right and bottom edges excluded, with the
// brush (a COLOR_ value + 1 too).
int WINAPI FillRect(HDC hDC, const RECT* lprc, HBRUSH hbr)
{
    Trace("FillRect").handle("hDC", hDC).rect("lprc", lprc).handle("hbr", hbr);
    DeviceContext* dc;
    Target target;
    BrushFill fill;
    if (!Drawing(hDC, dc, target) || lprc == nullptr || !BrushOf(hbr, fill)) return 0;
    FillArea(target, Unmixed(*dc), *lprc, fill);
    return 1;
}

// FrameRect: a border one pixel wide inside the rectangle, in the brush's colour.
int WINAPI FrameRect(HDC hDC, const RECT* lprc, HBRUSH hbr)
{
    Trace("FrameRect").handle("hDC", hDC).rect("lprc", lprc).handle("hbr", hbr);
    DeviceContext* dc;
    Target target;
    BrushFill fill;
    if (!Drawing(hDC, dc, target) || lprc == nullptr || !BrushOf(hbr, fill)) return 0;
    const RECT& r = *lprc;
    if (IsEmpty(r)) return 1;
    for (const RECT& edge : {RECT{r.left, r.top, r.right, r.top + 1}, RECT{r.left, r.bottom - 1, r.right, r.bottom},
                             RECT{r.left, r.top, r.left + 1, r.bottom}, RECT{r.right - 1, r.top, r.right, r.bottom}}) {
        FillArea(target, Unmixed(*dc), edge, fill);
    }
    return 1;
}

// Rectangle: the outline with the pen and the inside with the brush, right
// and bottom edges excluded; with the null pen, one pixel smaller.
BOOL WINAPI Rectangle(HDC hdc, int left, int top, int right, int bottom)
{
    Trace("Rectangle").handle("hdc", hdc).number("left", left).number("top", top).number("right", right).number("bottom", bottom);
    DeviceContext* dc;
    Target target;
    if (!Drawing(hdc, dc, target)) return FALSE;
    RECT r = Ordered(left, top, right, bottom);
    const GdiObject* pen = FindObject(dc->pen);
    bool outlined = pen != nullptr && pen->style >= 0;
    BrushFill fill;
    if (BrushOf(dc->brush, fill)) {
        long long in = outlined ? 1 : 0;
        RECT inside = ClampedRect(r.left + in, r.top + in, r.right - 1LL, r.bottom - 1LL);
        FillArea(target, *dc, inside, fill);
    }
    if (outlined && !IsEmpty(r)) {
        POINT corners[] = {{r.left, r.top}, {r.right - 1, r.top}, {r.right - 1, r.bottom - 1}, {r.left, r.bottom - 1}};
        for (int i = 0; i < 4; i++) DrawLine(target, *dc, corners[i], corners[(i + 1) % 4]);
    }
    return TRUE;
}

// Ellipse: the ellipse inside the rectangle (right and bottom excluded),
// its outline the pen's width, its inside the brush: a pixel is the
// ellipse's when its centre is.
BOOL WINAPI Ellipse(HDC hdc, int left, int top, int right, int bottom)
{
    Trace("Ellipse").handle("hdc", hdc).number("left", left).number("top", top).number("right", right).number("bottom", bottom);
    DeviceContext* dc;
    Target target;
    if (!Drawing(hdc, dc, target)) return FALSE;
    RECT r = Ordered(left, top, right, bottom);
    const GdiObject* pen = FindObject(dc->pen);
    int border = pen != nullptr && pen->style >= 0 ? pen->width : 0;
    BrushFill fill;
    bool filled = BrushOf(dc->brush, fill);
    Oval outer = {(static_cast<double>(r.left) + r.right) / 2, (static_cast<double>(r.top) + r.bottom) / 2,
                  (static_cast<double>(r.right) - r.left) / 2, (static_cast<double>(r.bottom) - r.top) / 2};
    Oval core = {outer.cx, outer.cy, outer.ra - border, outer.rb - border};
    long long firstRow = std::max(r.top, dc->clipBounds.top), endRow = std::min(r.bottom, dc->clipBounds.bottom);
    for (long long y = firstRow; y < endRow; y++) {
        long long from, to, coreFrom, coreTo;
        if (!RowOf(outer, y, from, to)) continue;
        bool hasCore = RowOf(core, y, coreFrom, coreTo);
        if (hasCore) {
            coreFrom = std::max(coreFrom, from);
            coreTo = std::min(coreTo, to);
        }
        if (border > 0) {
            std::uint32_t ink = PixelOf(pen->color);
            if (!hasCore || coreFrom >= coreTo) {
                FillSpan(target, *dc, y, from, to, ink);
            } else {
                FillSpan(target, *dc, y, from, coreFrom, ink);
                FillSpan(target, *dc, y, coreTo, to, ink);
            }
        }
        if (filled && hasCore) FillBrushSpan(target, *dc, y, coreFrom, coreTo, fill);
    }
    ShowDrawn(target, r);
    return TRUE;
}

// RoundRect: a rectangle (right and bottom edges excluded) whose corners
// are quarters of an ellipse width by height, its outline the pen's width,
// its inside the brush, each row by Ellipse's rule.
BOOL WINAPI RoundRect(HDC hdc, int left, int top, int right, int bottom, int width, int height)
{
    Trace trace("RoundRect");
    trace.handle("hdc", hdc).number("left", left).number("top", top).number("right", right).number("bottom", bottom);
    trace.number("width", width).number("height", height);
    DeviceContext* dc;
    Target target;
    if (!Drawing(hdc, dc, target)) return trace.returns(FALSE);
    RECT r = Ordered(left, top, right, bottom);
    const GdiObject* pen = FindObject(dc->pen);
    int border = pen != nullptr && pen->style >= 0 ? pen->width : 0;
    BrushFill fill;
    bool filled = BrushOf(dc->brush, fill);
    double rx = std::fabs(static_cast<double>(width)) / 2, ry = std::fabs(static_cast<double>(height)) / 2;
    RECT core = ClampedRect(static_cast<long long>(r.left) + border, static_cast<long long>(r.top) + border,
                            static_cast<long long>(r.right) - border, static_cast<long long>(r.bottom) - border);
    long long firstRow = std::max(r.top, dc->clipBounds.top), endRow = std::min(r.bottom, dc->clipBounds.bottom);
    for (long long y = firstRow; y < endRow; y++) {
        long long from, to, coreFrom, coreTo;
        if (!RoundedRow(r, rx, ry, y, from, to)) continue;
        bool hasCore = RoundedRow(core, rx - border, ry - border, y, coreFrom, coreTo);
        if (hasCore) {
            coreFrom = std::max(coreFrom, from);
            coreTo = std::min(coreTo, to);
        }
        if (border > 0) {
            std::uint32_t ink = PixelOf(pen->color);
            if (!hasCore || coreFrom >= coreTo) {
                FillSpan(target, *dc, y, from, to, ink);
            } else {
                FillSpan(target, *dc, y, from, coreFrom, ink);
                FillSpan(target, *dc, y, coreTo, to, ink);
            }
        }
        if (filled && hasCore) FillBrushSpan(target, *dc, y, coreFrom, coreTo, fill);
    }
    ShowDrawn(target, r);
    return trace.returns(TRUE);
}

namespace {

enum class Part { Arc, Pie, Chord };

// The counterclockwise sweep (as the screen shows it) of an arc of the
// ellipse in `r`, from the ray towards `start` to the ray towards `end`;
// the whole ellipse when both rays are one.
struct Sweep {
    double cx, cy, from, extent;

    static double AngleOf(double cx, double cy, double x, double y) { return std::atan2(cy - y, x - cx); }

    bool holds(double x, double y) const
    {
        const double turn = 2 * std::numbers::pi;
        double at = std::fmod(AngleOf(cx, cy, x, y) - from + 2 * turn, turn);
        return at <= extent;
    }
};

// The point of the ellipse on the ray from its centre towards p, rounded.
POINT OnEllipse(const Oval& oval, POINT p)
{
    double dx = p.x - oval.cx, dy = p.y - oval.cy;
    double scale = std::sqrt((dx / oval.ra) * (dx / oval.ra) + (dy / oval.rb) * (dy / oval.rb));
    if (scale == 0) return {static_cast<LONG>(std::lround(oval.cx + oval.ra)), static_cast<LONG>(std::lround(oval.cy))};
    return {static_cast<LONG>(std::lround(oval.cx + dx / scale)), static_cast<LONG>(std::lround(oval.cy + dy / scale))};
}

// Arc, Pie and Chord: the pixels of Ellipse's outline within the sweep, and
// for a pie its wedge, for a chord the part cut off by the line between
// the arc's ends, filled with the brush and outlined by the pen's lines.
// `names` are the prototype's, for the trace.
BOOL DrawPart(const char* name, const char* const (&names)[8], Part part, HDC hdc, int left, int top, int right, int bottom,
              int xs, int ys, int xe, int ye)
{
    Trace trace(name);
    trace.handle("hdc", hdc);
    const int values[] = {left, top, right, bottom, xs, ys, xe, ye};
    for (int i = 0; i < 8; i++) trace.number(names[i], values[i]);
    DeviceContext* dc;
    Target target;
    if (!Drawing(hdc, dc, target)) return trace.returns(FALSE);
    RECT r = Ordered(left, top, right, bottom);
    const GdiObject* pen = FindObject(dc->pen);
    int border = pen != nullptr && pen->style >= 0 ? pen->width : 0;
    BrushFill fill;
    bool filled = part != Part::Arc && BrushOf(dc->brush, fill);
    Oval outer = {(static_cast<double>(r.left) + r.right) / 2, (static_cast<double>(r.top) + r.bottom) / 2,
                  (static_cast<double>(r.right) - r.left) / 2, (static_cast<double>(r.bottom) - r.top) / 2};
    if (outer.ra <= 0 || outer.rb <= 0) return trace.returns(TRUE);
    Oval core = {outer.cx, outer.cy, outer.ra - border, outer.rb - border};
    double from = Sweep::AngleOf(outer.cx, outer.cy, xs, ys), to = Sweep::AngleOf(outer.cx, outer.cy, xe, ye);
    double extent = std::fmod(to - from + 4 * std::numbers::pi, 2 * std::numbers::pi);
    if (extent == 0) extent = 2 * std::numbers::pi;
    Sweep sweep = {outer.cx, outer.cy, from, extent};
    POINT start = OnEllipse(outer, {xs, ys}), end = OnEllipse(outer, {xe, ye});
    // A chord keeps the side of the line from start to end where the arc's middle is.
    double middleAngle = from + extent / 2;
    double mx = outer.cx + outer.ra * std::cos(middleAngle), my = outer.cy - outer.rb * std::sin(middleAngle);
    auto side = [&](double x, double y) {
        return (static_cast<double>(end.x) - start.x) * (y - start.y) - (static_cast<double>(end.y) - start.y) * (x - start.x);
    };
    bool arcSide = side(mx, my) >= 0;
    auto inside = [&](double x, double y) {
        if (part == Part::Pie) return sweep.holds(x, y);
        return (side(x, y) >= 0) == arcSide;
    };
    long long firstRow = std::max(r.top, dc->clipBounds.top), endRow = std::min(r.bottom, dc->clipBounds.bottom);
    std::uint32_t ink = border > 0 ? PixelOf(pen->color) : 0;
    for (long long y = firstRow; y < endRow; y++) {
        long long outerFrom, outerTo, coreFrom = 0, coreTo = 0;
        if (!RowOf(outer, y, outerFrom, outerTo)) continue;
        bool hasCore = RowOf(core, y, coreFrom, coreTo);
        for (long long x = std::max<long long>(outerFrom, dc->clipBounds.left); x < std::min<long long>(outerTo, dc->clipBounds.right); x++) {
            double px = static_cast<double>(x) + 0.5, py = static_cast<double>(y) + 0.5;
            bool inCore = hasCore && x >= coreFrom && x < coreTo;
            if (!inCore) {
                if (border > 0 && sweep.holds(px, py)) PutPixel(target, *dc, static_cast<int>(x), static_cast<int>(y), ink);
            } else if (filled && inside(px, py)) {
                FillBrushSpan(target, *dc, y, x, x + 1, fill);
            }
        }
    }
    POINT centre = {static_cast<LONG>(std::lround(outer.cx)), static_cast<LONG>(std::lround(outer.cy))};
    if (part == Part::Pie) {
        DrawLine(target, *dc, centre, start);
        DrawLine(target, *dc, end, centre);
    } else if (part == Part::Chord) {
        DrawLine(target, *dc, start, end);
    }
    ShowDrawn(target, r);
    return trace.returns(TRUE);
}

const char* const kCorners[8] = {"x1", "y1", "x2", "y2", "x3", "y3", "x4", "y4"};

}  // namespace

// Arc: the part of the ellipse in the rectangle (Ellipse's outline) swept
// counterclockwise from the ray towards xs, ys to the ray towards xe, ye
// (the whole ellipse when they are one), with the pen; nothing filled.
BOOL WINAPI Arc(HDC hdc, int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    return DrawPart("Arc", kCorners, Part::Arc, hdc, x1, y1, x2, y2, x3, y3, x4, y4);
}

// Pie: the arc as Arc draws it, closed by lines to the ellipse's centre,
// the wedge filled with the brush.
BOOL WINAPI Pie(HDC hdc, int left, int top, int right, int bottom, int xr1, int yr1, int xr2, int yr2)
{
    static const char* const names[8] = {"left", "top", "right", "bottom", "xr1", "yr1", "xr2", "yr2"};
    return DrawPart("Pie", names, Part::Pie, hdc, left, top, right, bottom, xr1, yr1, xr2, yr2);
}

// Chord: the arc as Arc draws it, closed by the line between its ends, the
// part it cuts off filled with the brush.
BOOL WINAPI Chord(HDC hdc, int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    return DrawPart("Chord", kCorners, Part::Chord, hdc, x1, y1, x2, y2, x3, y3, x4, y4);
}

// MoveToEx: sets the current position; lppt gets the previous one.
BOOL WINAPI MoveToEx(HDC hdc, int x, int y, LPPOINT lppt)
{
    Trace("MoveToEx").handle("hdc", hdc).number("x", x).number("y", y).pointer("lppt", lppt);
    DeviceContext* dc = OpenedDc(hdc);
    if (dc == nullptr) return FALSE;
    if (lppt != nullptr) *lppt = dc->position;
    dc->position = {x, y};
    return TRUE;
}

// LineTo: a line with the pen from the current position to x, y (that
// point excluded), which becomes the current position.
BOOL WINAPI LineTo(HDC hdc, int x, int y)
{
    Trace("LineTo").handle("hdc", hdc).number("x", x).number("y", y);
    DeviceContext* dc;
    Target target;
    if (!Drawing(hdc, dc, target)) return FALSE;
    DrawLine(target, *dc, dc->position, {x, y});
    dc->position = {x, y};
    return TRUE;
}

// SetPixel: sets the pixel and returns its colour; -1 outside the clip.
COLORREF WINAPI SetPixel(HDC hdc, int x, int y, COLORREF color)
{
    Trace trace("SetPixel");
    trace.handle("hdc", hdc).number("x", x).number("y", y).number("color", color);
    DeviceContext* dc;
    Target target;
    COLORREF set = CLR_INVALID;
    RECT pixel = {x, y, x + 1, y + 1};
    if (Drawing(hdc, dc, target, &pixel) && InClip(*dc, x, y)) {
        std::uint32_t ink = InkOf(target, PixelOf(color));
        target.row(y)[x] = ink;
        ShowDrawn(target, {x, y, x + 1, y + 1});
        set = ColorOf(ink);
    }
    return trace.returns(set);
}

// GetPixel: the colour of the pixel; CLR_INVALID outside the clip.
COLORREF WINAPI GetPixel(HDC hdc, int x, int y)
{
    Trace trace("GetPixel");
    trace.handle("hdc", hdc).number("x", x).number("y", y);
    DeviceContext* dc;
    Target target;
    COLORREF color = CLR_INVALID;
    RECT pixel = {x, y, x + 1, y + 1};
    if (Drawing(hdc, dc, target, &pixel) && InClip(*dc, x, y)) color = ColorOf(target.at(x, y));
    return trace.returns(color);
}

// CreateCompatibleDC: a memory DC, compatible with the screen whatever hdc
// is (NULL too): it holds the 1x1 monochrome stock bitmap until a bitmap is
// selected into it, with a context's default state. NULL for hdc that is
// not an open context.
HDC WINAPI CreateCompatibleDC(HDC hdc)
{
    Trace trace("CreateCompatibleDC");
    trace.handle("hdc", hdc);
    HDC memory = nullptr;
    if (hdc == nullptr || OpenedDc(hdc) != nullptr) {
        memory = reinterpret_cast<HDC>(NewHandle());
        DeviceContext& dc = openDcs[memory] = {nullptr,          {},       {0, 0, 0, 0}, RGB(0, 0, 0), RGB(255, 255, 255),
                                               OPAQUE,           {0, 0},   Stock(BLACK_PEN), Stock(WHITE_BRUSH),
                                               Stock(SYSTEM_FONT), nullptr, R2_COPYPEN,   BLACKONWHITE,
                                               TA_LEFT | TA_TOP,   ALTERNATE, {},          {}};
        SelectBitmap(dc, StockBitmap());
    }
    return trace.returns(memory);
}

// DeleteDC: ends a memory DC; its bitmap may then be selected elsewhere or
// deleted. A window's context is released with ReleaseDC or EndPaint, as
// Windows documents it: FALSE for it, and for a handle that is no context.
BOOL WINAPI DeleteDC(HDC hdc)
{
    Trace trace("DeleteDC");
    trace.handle("hdc", hdc);
    const DeviceContext* dc = OpenedDc(hdc);
    BOOL deleted = dc != nullptr && dc->window == nullptr;
    if (deleted) openDcs.erase(hdc);
    return trace.returns(deleted);
}

// SetROP2: the mix of lines and shapes (FillRect and text are not mixed):
// R2_COPYPEN, R2_NOT, R2_XORPEN or R2_NOTXORPEN; returns the previous one,
// 0 for another mode or a context that is not open.
int WINAPI SetROP2(HDC hdc, int rop2)
{
    Trace trace("SetROP2");
    trace.handle("hdc", hdc).number("rop2", rop2);
    DeviceContext* dc = OpenedDc(hdc);
    int previous = 0;
    if (dc != nullptr && (rop2 == R2_COPYPEN || rop2 == R2_NOT || rop2 == R2_XORPEN || rop2 == R2_NOTXORPEN)) {
        previous = dc->mix;
        dc->mix = rop2;
    }
    return trace.returns(previous);
}

// GetCurrentObject: the pen, brush, font or bitmap (a memory DC's) selected
// into the context; NULL for another type or a context that is not open.
HGDIOBJ WINAPI GetCurrentObject(HDC hdc, UINT type)
{
    Trace trace("GetCurrentObject");
    trace.handle("hdc", hdc).number("type", type);
    const DeviceContext* dc = OpenedDc(hdc);
    HGDIOBJ object = nullptr;
    if (dc != nullptr) {
        switch (type) {
        case OBJ_PEN: object = dc->pen; break;
        case OBJ_BRUSH: object = dc->brush; break;
        case OBJ_FONT: object = dc->font; break;
        case OBJ_BITMAP: object = dc->bitmap; break;
        }
    }
    return trace.returns(object);
}

// GetCurrentPositionEx: the current position (MoveToEx, LineTo, TextOutA
// with TA_UPDATECP).
BOOL WINAPI GetCurrentPositionEx(HDC hdc, LPPOINT lppt)
{
    Trace trace("GetCurrentPositionEx");
    trace.handle("hdc", hdc).pointer("lppt", lppt);
    DeviceContext* dc = OpenedDc(hdc);
    if (dc == nullptr || lppt == nullptr) return trace.returns(FALSE);
    *lppt = dc->position;
    return trace.returns(TRUE);
}

namespace {

// GetObjectA's copy of a record: its size with pv NULL, else what fits in c
// bytes; 0 when c is too small for it.
template <class Record>
int GiveRecord(const Record& record, int c, LPVOID pv)
{
    if (pv == nullptr) return sizeof(Record);
    if (c < static_cast<int>(sizeof(Record))) return 0;
    std::memcpy(pv, &record, sizeof(Record));
    return sizeof(Record);
}

// The screen's size in millimetres at 96 pixels to the inch, rounded.
int Millimetres(int pixels)
{
    return static_cast<int>((pixels * 254LL + 480) / 960);
}

}  // namespace

// GetDeviceCaps: a display's capabilities: 96 dpi, 32 bits a pixel in one
// plane, the screen's size in pixels and millimetres; 0 for an index not
// listed here or a context that is not open.
int WINAPI GetDeviceCaps(HDC hdc, int index)
{
    Trace trace("GetDeviceCaps");
    trace.handle("hdc", hdc).number("index", index);
    if (OpenedDc(hdc) == nullptr) return trace.returns(0);
    SIZE screen = TheBackend().screenSize();
    switch (index) {
    case TECHNOLOGY: return trace.returns(DT_RASDISPLAY);
    case HORZSIZE: return trace.returns(Millimetres(screen.cx));
    case VERTSIZE: return trace.returns(Millimetres(screen.cy));
    case HORZRES: return trace.returns(static_cast<int>(screen.cx));
    case VERTRES: return trace.returns(static_cast<int>(screen.cy));
    case BITSPIXEL: return trace.returns(32);
    case PLANES: return trace.returns(1);
    case NUMCOLORS: return trace.returns(-1);  // more than 256 colours
    case LOGPIXELSX:
    case LOGPIXELSY: return trace.returns(96);
    }
    return trace.returns(0);
}

namespace {

// The first c bytes of a font's LOGFONTA (all of it with pv NULL): the
// bytes written, as Windows gives a font's record in part.
int GiveFontRecord(const LOGFONTA& record, int c, LPVOID pv)
{
    if (pv == nullptr) return sizeof record;
    int written = std::clamp(c, 0, static_cast<int>(sizeof record));
    std::memcpy(pv, &record, static_cast<size_t>(written));
    return written;
}

}  // namespace

// GetObjectA: a bitmap's BITMAP, a pen's LOGPEN, a brush's LOGBRUSH, a
// font's LOGFONTA: the bytes written, or the record's size when pv is NULL;
// 0 for a handle that is none of them, or a buffer too small for the record
// (a font's is given in part, what fits in c).
int WINAPI GetObjectA(HANDLE h, int c, LPVOID pv)
{
    Trace trace("GetObjectA");
    trace.handle("h", h).number("c", c).pointer("pv", pv);
    const GdiObject* object = FindObject(h);
    int written = 0;
    if (object != nullptr && object->kind == Kind::Bitmap) {
        written = GiveRecord(BitmapRecord(h), c, pv);
    } else if (object != nullptr && object->kind == Kind::Pen) {
        bool none = object->style < 0;
        LOGPEN pen = {none ? static_cast<UINT>(PS_NULL) : static_cast<UINT>(object->style), {none ? 0 : object->width, 0}, object->color};
        written = GiveRecord(pen, c, pv);
    } else if (object != nullptr && object->kind == Kind::Brush) {
        UINT style = object->style < 0 ? BS_NULL : object->hatch >= 0 ? BS_HATCHED : BS_SOLID;
        LOGBRUSH brush = {style, object->color, static_cast<ULONG_PTR>(object->hatch >= 0 ? object->hatch : 0)};
        written = GiveRecord(brush, c, pv);
    } else if (object != nullptr && object->kind == Kind::Font) {
        written = GiveFontRecord(FontRecord(object->font), c, pv);
    }
    return trace.returns(written);
}

// GetClipBox: the smallest rectangle holding what the context may draw on
// (the client area, the update region in WM_PAINT, a memory DC's bitmap); returns the kind of
// that region, ERROR for a context that is not open or a null pointer.
int WINAPI GetClipBox(HDC hdc, LPRECT lprect)
{
    Trace trace("GetClipBox");
    trace.handle("hdc", hdc).pointer("lprect", lprect);
    const DeviceContext* dc = OpenedDc(hdc);
    if (dc == nullptr || lprect == nullptr) return trace.returns(ERROR);
    *lprect = dc->clipBounds;
    return trace.returns(RectsKind(dc->clip));
}

// SelectClipRgn: the context draws only within a copy of the region (client
// coordinates; NULL: no region of the program's), within the part of the
// window it opened with; returns the kind of the clip, ERROR for a context
// not open or a handle that is no region.
int WINAPI SelectClipRgn(HDC hdc, HRGN hrgn)
{
    Trace trace("SelectClipRgn");
    trace.handle("hdc", hdc).handle("hrgn", hrgn);
    DeviceContext* dc = OpenedDc(hdc);
    return trace.returns(dc != nullptr ? CombineClip(*dc, hrgn, RGN_COPY) : ERROR);
}

// ExtSelectClipRgn: the context's clip combined with the region by the mode
// (RGN_AND, RGN_OR, RGN_XOR, RGN_DIFF; RGN_COPY as SelectClipRgn, the only
// mode that takes NULL), within the part of the window it opened with;
// returns the clip's kind, ERROR for a context not open, a handle that is no
// region or a wrong mode (the clip unchanged).
int WINAPI ExtSelectClipRgn(HDC hdc, HRGN hrgn, int mode)
{
    Trace trace("ExtSelectClipRgn");
    trace.handle("hdc", hdc).handle("hrgn", hrgn).number("mode", mode);
    DeviceContext* dc = OpenedDc(hdc);
    return trace.returns(dc != nullptr ? CombineClip(*dc, hrgn, mode) : ERROR);
}
