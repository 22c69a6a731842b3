// Bitmaps and blits: device-dependent bitmaps (monochrome, or colour as the
// screen's 32 bits), DIB sections of 24 and 32 bits whose pixels are the
// program's memory, and BitBlt, StretchBlt and PatBlt with their raster
// operations. Between a monochrome and a colour bitmap, BitBlt converts as
// Windows documents it: a monochrome source's black takes the destination
// context's text colour and its white the background colour; a colour
// source's pixels of the source context's background colour become white,
// all others black.
#include "layer.h"
#include "trace.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <map>
#include <new>

namespace win32 {

namespace {

struct Bitmap {
    int width, height;
    int bitsPixel;  // as GetObjectA tells it: 1, 24 or 32
    bool dib;       // a DIB section: its pixels are `memory`, the program's
    bool bottomUp;
    std::vector<std::uint32_t> pixels;  // top-down; a 24-bit DIB section's copy
    std::vector<std::uint32_t> memory;  // a DIB section's rows as the program sees them
};

std::map<HGDIOBJ, Bitmap> bitmaps;

// The most pixels a bitmap may have: 16384 x 16384 (a gibibyte of image words).
const long long kMostPixels = 16384LL * 16384LL;

Bitmap* FindBitmap(HGDIOBJ handle)
{
    auto found = bitmaps.find(handle);
    if (found != bitmaps.end()) return &found->second;
    if (handle != nullptr && handle == StockBitmap()) return &(bitmaps[handle] = {1, 1, 1, false, false, {0}, {}});
    return nullptr;
}

bool SizeAllowed(long long width, long long height)
{
    return width > 0 && height > 0 && width * height <= kMostPixels;
}

// A new device-dependent bitmap, black; a 1x1 monochrome one (the stock
// one) for a width or height of 0, as CreateBitmap documents it; null for
// a negative or too large size.
HBITMAP NewDdb(Trace& trace, int width, int height, bool monochrome)
{
    if (width == 0 || height == 0) return static_cast<HBITMAP>(StockBitmap());
    if (!SizeAllowed(width, height)) return nullptr;
    std::vector<std::uint32_t> pixels;
    try {
        pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
    } catch (const std::bad_alloc&) {
        return nullptr;  // more than the memory holds
    }
    HGDIOBJ handle = NewBitmapObject(trace);
    if (handle == nullptr) return nullptr;
    bitmaps[handle] = {width, height, monochrome ? 1 : 32, false, false, std::move(pixels), {}};
    return static_cast<HBITMAP>(handle);
}

size_t DibRowBytes(int width, int bitsPixel)
{
    return (static_cast<size_t>(width) * static_cast<size_t>(bitsPixel) + 31) / 32 * 4;
}

unsigned char* DibRow(Bitmap& bitmap, int y)
{
    int stored = bitmap.bottomUp ? bitmap.height - 1 - y : y;
    return reinterpret_cast<unsigned char*>(bitmap.memory.data()) + static_cast<size_t>(stored) * DibRowBytes(bitmap.width, 24);
}

// A 24-bit DIB section's pixels of `area`, from the program's memory into
// the copy GDI draws on, and back.
void ReadDib(Bitmap& bitmap, const RECT& area)
{
    RECT r = Intersection(area, {0, 0, bitmap.width, bitmap.height});
    for (LONG y = r.top; y < r.bottom; y++) {
        const unsigned char* bytes = DibRow(bitmap, y) + 3 * r.left;
        std::uint32_t* row = &bitmap.pixels[static_cast<size_t>(y) * static_cast<size_t>(bitmap.width)];
        for (LONG x = r.left; x < r.right; x++, bytes += 3) row[x] = bytes[0] | (bytes[1] << 8) | (bytes[2] << 16);
    }
}

void WriteDib(Bitmap& bitmap, const RECT& area)
{
    RECT r = Intersection(area, {0, 0, bitmap.width, bitmap.height});
    for (LONG y = r.top; y < r.bottom; y++) {
        unsigned char* bytes = DibRow(bitmap, y) + 3 * r.left;
        const std::uint32_t* row = &bitmap.pixels[static_cast<size_t>(y) * static_cast<size_t>(bitmap.width)];
        for (LONG x = r.left; x < r.right; x++, bytes += 3) {
            bytes[0] = row[x] & 0xFF;
            bytes[1] = (row[x] >> 8) & 0xFF;
            bytes[2] = (row[x] >> 16) & 0xFF;
        }
    }
}

// ------------------------------------------------------------ raster operations

enum class Uses { Nothing, Source, Pattern };

// What a raster operation of BitBlt's list reads besides the destination;
// false for one it does not have.
bool RopUses(DWORD rop, Uses& uses)
{
    switch (rop) {
    case SRCCOPY: case SRCPAINT: case SRCAND: case SRCINVERT: case SRCERASE: case NOTSRCCOPY: uses = Uses::Source; return true;
    case PATCOPY: case PATINVERT: uses = Uses::Pattern; return true;
    case DSTINVERT: case BLACKNESS: case WHITENESS: uses = Uses::Nothing; return true;
    }
    return false;
}

std::uint32_t Apply(DWORD rop, std::uint32_t d, std::uint32_t s, std::uint32_t p)
{
    switch (rop) {
    case SRCCOPY: return s;
    case SRCPAINT: return s | d;
    case SRCAND: return s & d;
    case SRCINVERT: return s ^ d;
    case SRCERASE: return s & ~d & 0xFFFFFF;
    case NOTSRCCOPY: return ~s & 0xFFFFFF;
    case DSTINVERT: return ~d & 0xFFFFFF;
    case PATCOPY: return p;
    case PATINVERT: return p ^ d;
    case BLACKNESS: return 0;
    default: return 0xFFFFFF;  // WHITENESS
    }
}

// How a source pixel reads in the destination, monochrome or colour.
struct Conversion {
    bool toColour, toMonochrome;
    std::uint32_t black, white;  // a monochrome source's, in colour
    std::uint32_t background;    // a colour source's pixel that becomes white
};

std::uint32_t Converted(const Conversion& c, std::uint32_t s)
{
    s &= 0xFFFFFF;
    if (c.toColour) return s == 0 ? c.black : c.white;
    if (c.toMonochrome) return s == c.background ? 0xFFFFFF : 0;
    return s;
}

// Combines the source pixels that one destination pixel stands for when
// StretchBlt shrinks: AND (BLACKONWHITE), OR (WHITEONBLACK) or the first.
std::uint32_t Combined(int mode, std::uint32_t a, std::uint32_t b)
{
    return mode == WHITEONBLACK ? (a | b) : mode == COLORONCOLOR ? a : (a & b);
}

// One axis of a blit: destination pixels from..from+length, mapped onto
// source pixels start..start+span (either length negative: mirrored).
struct Axis {
    long long from, length, start, span;
    bool mirrored;
};

// A negative width counts back from its origin, which it holds: source
// pixels 3, 2, 1, 0 for 3 and -4.
Axis AxisOf(long long from, long long length, long long start, long long span)
{
    Axis axis = {from, length, start, span, (length < 0) != (span < 0)};
    if (axis.length < 0) {
        axis.from += axis.length + 1;
        axis.length = -axis.length;
    }
    if (axis.span < 0) {
        axis.start += axis.span + 1;
        axis.span = -axis.span;
    }
    return axis;
}

// The source pixels first..last that destination pixel `at` stands for:
// the one under its centre, or all those it covers when shrinking (`all`).
void SourceOf(const Axis& axis, long long at, bool all, long long& first, long long& last)
{
    unsigned long long u = static_cast<unsigned long long>(at - axis.from);
    if (axis.mirrored) u = static_cast<unsigned long long>(axis.length) - 1 - u;
    unsigned long long span = static_cast<unsigned long long>(axis.span), length = static_cast<unsigned long long>(axis.length);
    if (!all || span <= length) {
        first = last = axis.start + static_cast<long long>((2 * u + 1) * span / (2 * length));
        return;
    }
    first = axis.start + static_cast<long long>(u * span / length);
    last = axis.start + static_cast<long long>(((u + 1) * span + length - 1) / length) - 1;
}

// A blit: the destination rectangle of its context, within its clip, from
// the source rectangle (when the operation reads one). Destination pixels
// whose source is outside the source's pixels are left as they are.
struct Blit {
    HDC dest;
    long long x, y, width, height;
    HDC source;
    long long sx, sy, sw, sh;
    DWORD rop;
};

// A blit of the same size, unmirrored, on `area` of the target: source
// pixel x + dx, y + dy to x, y where it is one of the source's.
void CopyRows(DWORD rop, const Target& target, const RECT& area, const Target& source, long long dx, long long dy,
              const Conversion& conversion)
{
    long long left = std::max<long long>(area.left, -dx), right = std::min<long long>(area.right, source.width - dx);
    long long top = std::max<long long>(area.top, -dy), bottom = std::min<long long>(area.bottom, source.height - dy);
    // The common case: rows copied as they are, but from a 32-bit DIB
    // section, whose unused bytes the program may have written.
    const Bitmap* bitmap = FindBitmap(source.bitmap);
    bool copies = rop == SRCCOPY && !conversion.toColour && !conversion.toMonochrome &&
                  (bitmap == nullptr || !bitmap->dib || bitmap->bitsPixel != 32);
    for (long long y = top; y < bottom; y++) {
        std::uint32_t* row = target.row(static_cast<int>(y));
        const std::uint32_t* from = source.row(static_cast<int>(y + dy)) + dx;
        if (copies && left < right) {
            std::memmove(row + left, from + left, static_cast<size_t>(right - left) * sizeof(std::uint32_t));
            continue;
        }
        for (long long x = left; x < right; x++) row[x] = Apply(rop, row[x] & 0xFFFFFF, Converted(conversion, from[x]), 0);
    }
}

BOOL Run(const Blit& blit)
{
    Uses uses;
    DeviceContext* dc;
    Target target;
    if (!RopUses(blit.rop, uses) || !Drawing(blit.dest, dc, target)) return FALSE;
    DeviceContext* sdc = nullptr;
    Target source;
    if (uses == Uses::Source && !Drawing(blit.source, sdc, source)) return FALSE;
    std::uint32_t pattern = 0;
    COLORREF brush;
    if (uses == Uses::Pattern) {
        if (!BrushColor(static_cast<HBRUSH>(dc->brush), brush)) return TRUE;  // the null brush paints nothing
        pattern = InkOf(target, PixelOf(brush));
    }
    Conversion conversion = {};
    std::vector<std::uint32_t> copy;  // the source when it is the destination itself
    if (sdc != nullptr) {
        conversion = {source.monochrome && !target.monochrome, !source.monochrome && target.monochrome,
                      PixelOf(dc->textColor), PixelOf(dc->backColor), PixelOf(sdc->backColor)};
        if (source.surface == target.surface && source.bits == target.bits) {
            for (int row = 0; row < source.height; row++) copy.insert(copy.end(), source.row(row), source.row(row) + source.width);
            source.surface = nullptr;
            source.bits = copy.data();
            source.stride = source.width;
        }
    }
    Axis across = AxisOf(blit.x, blit.width, blit.sx, blit.sw), down = AxisOf(blit.y, blit.height, blit.sy, blit.sh);
    bool combines = dc->stretchMode != COLORONCOLOR;
    RECT area = ClampedRect(across.from, down.from, across.from + across.length, down.from + down.length);
    for (const RECT& part : dc->clip) {
        RECT r = Intersection(Intersection(area, part), {0, 0, target.width, target.height});
        if (IsEmpty(r)) continue;
        if (sdc != nullptr && across.span == across.length && down.span == down.length && !across.mirrored && !down.mirrored) {
            CopyRows(blit.rop, target, r, source, across.start - across.from, down.start - down.from, conversion);
            continue;
        }
        for (LONG y = r.top; y < r.bottom; y++) {
            std::uint32_t* row = target.row(y);
            long long top = 0, bottom = 0;
            if (sdc != nullptr) {
                SourceOf(down, y, combines, top, bottom);
                if (top < 0 || bottom >= source.height) continue;
            }
            for (LONG x = r.left; x < r.right; x++) {
                std::uint32_t s = 0;
                if (sdc != nullptr) {
                    long long left, right;
                    SourceOf(across, x, combines, left, right);
                    if (left < 0 || right >= source.width) continue;
                    s = Converted(conversion, source.row(static_cast<int>(top))[left]);
                    for (long long sy = top; sy <= bottom; sy++) {
                        for (long long sx = sy == top ? left + 1 : left; sx <= right; sx++) {
                            s = Combined(dc->stretchMode, s, Converted(conversion, source.row(static_cast<int>(sy))[sx]));
                        }
                    }
                }
                row[x] = Apply(blit.rop, row[x] & 0xFFFFFF, s, pattern);
            }
        }
    }
    ShowDrawn(target, area);
    return TRUE;
}

}  // namespace

bool BitmapTarget(HGDIOBJ handle, Target& target, const RECT* only)
{
    Bitmap* bitmap = FindBitmap(handle);
    if (bitmap == nullptr) return false;
    target = {bitmap->width, bitmap->height, nullptr, bitmap->pixels.data(), bitmap->width, nullptr, handle, bitmap->bitsPixel == 1};
    if (bitmap->dib && bitmap->bitsPixel == 24) ReadDib(*bitmap, only != nullptr ? *only : RECT{0, 0, bitmap->width, bitmap->height});
    if (bitmap->dib && bitmap->bitsPixel == 32) {
        std::ptrdiff_t width = bitmap->width;
        target.bits = bitmap->memory.data() + (bitmap->bottomUp ? (bitmap->height - 1) * width : 0);
        target.stride = bitmap->bottomUp ? -width : width;
    }
    return true;
}

void BitmapDrawn(const Target& target, const RECT& area)
{
    Bitmap* bitmap = FindBitmap(target.bitmap);
    if (bitmap != nullptr && bitmap->dib && bitmap->bitsPixel == 24) WriteDib(*bitmap, area);
}

BITMAP BitmapRecord(HGDIOBJ handle)
{
    const Bitmap& b = *FindBitmap(handle);
    LONG widthBytes = b.dib ? static_cast<LONG>(DibRowBytes(b.width, b.bitsPixel))
                            : static_cast<LONG>((static_cast<long long>(b.width) * b.bitsPixel + 15) / 16 * 2);
    void* bits = b.dib ? const_cast<std::uint32_t*>(b.memory.data()) : nullptr;
    return {0, b.width, b.height, widthBytes, 1, static_cast<WORD>(b.bitsPixel), bits};
}

void FreeBitmap(HGDIOBJ handle)
{
    bitmaps.erase(handle);
}

HBITMAP NewDibSection(Trace& trace, int width, int height, int bitsPixel, void** bits)
{
    long long rows = height < 0 ? -static_cast<long long>(height) : height;
    if ((bitsPixel != 24 && bitsPixel != 32) || !SizeAllowed(width, rows)) return nullptr;
    Bitmap made = {width, static_cast<int>(rows), bitsPixel, true, height > 0, {}, {}};
    try {
        made.memory.assign(DibRowBytes(width, bitsPixel) * static_cast<size_t>(rows) / 4, 0);
        if (bitsPixel == 24) made.pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(rows), 0);
    } catch (const std::bad_alloc&) {
        return nullptr;  // more than the memory holds
    }
    HGDIOBJ handle = NewBitmapObject(trace);
    if (handle == nullptr) return nullptr;
    Bitmap& bitmap = bitmaps[handle] = std::move(made);
    *bits = bitmap.memory.data();
    return static_cast<HBITMAP>(handle);
}

HBITMAP NewBitmapOf(Trace& trace, int width, int height, int bitsPixel, bool dib, const std::vector<std::uint32_t>& pixels)
{
    void* bits;
    HBITMAP bitmap = dib ? NewDibSection(trace, width, height, bitsPixel, &bits) : NewDdb(trace, width, height, bitsPixel == 1);
    Target target;
    if (bitmap == nullptr || bitmap == StockBitmap() || !BitmapTarget(bitmap, target)) return bitmap;
    for (int y = 0; y < height; y++) {
        std::memcpy(target.row(y), &pixels[static_cast<size_t>(y) * static_cast<size_t>(width)], static_cast<size_t>(width) * sizeof(std::uint32_t));
    }
    BitmapDrawn(target, {0, 0, width, height});
    return bitmap;
}

}  // namespace win32

using namespace win32;

// CreateCompatibleBitmap: a black bitmap of the kind the context draws
// into: monochrome for a memory DC that holds a monochrome bitmap (a new
// memory DC's 1x1 one, the classic trap), else colour. NULL for a context
// that is not open, a negative size or one past 16384 x 16384 pixels.
HBITMAP WINAPI CreateCompatibleBitmap(HDC hdc, int cx, int cy)
{
    Trace trace("CreateCompatibleBitmap");
    trace.handle("hdc", hdc).number("cx", cx).number("cy", cy);
    DeviceContext* dc;
    Target target;
    HBITMAP bitmap = nullptr;
    if (Drawing(hdc, dc, target)) bitmap = NewDdb(trace, cx, cy, target.monochrome);
    return trace.returns(bitmap);
}

// CreateBitmap: a monochrome (1 bit per pixel) or colour (32 bits: blue,
// green, red and an unused byte) bitmap of one plane, its rows from
// lpBits, top row first, each a whole number of 16-bit words; black without
// lpBits. Of a monochrome row's bits, the highest first, 1 is white. NULL
// for other depths and sizes as CreateCompatibleBitmap.
HBITMAP WINAPI CreateBitmap(int nWidth, int nHeight, UINT nPlanes, UINT nBitCount, const void* lpBits)
{
    Trace trace("CreateBitmap");
    trace.number("nWidth", nWidth).number("nHeight", nHeight).number("nPlanes", nPlanes).number("nBitCount", nBitCount).pointer("lpBits", lpBits);
    if (nPlanes != 1 || (nBitCount != 1 && nBitCount != 32)) return trace.returns(static_cast<HBITMAP>(nullptr));
    HBITMAP bitmap = NewDdb(trace, nWidth, nHeight, nBitCount == 1);
    Bitmap* made = FindBitmap(bitmap);
    if (made != nullptr && lpBits != nullptr && bitmap != StockBitmap()) {
        const unsigned char* bytes = static_cast<const unsigned char*>(lpBits);
        size_t rowBytes = (static_cast<size_t>(nWidth) * nBitCount + 15) / 16 * 2;
        for (int y = 0; y < nHeight; y++, bytes += rowBytes) {
            std::uint32_t* row = &made->pixels[static_cast<size_t>(y) * static_cast<size_t>(nWidth)];
            for (int x = 0; x < nWidth; x++) {
                if (nBitCount == 1) {
                    row[x] = (bytes[x / 8] >> (7 - x % 8)) & 1 ? 0xFFFFFF : 0;
                } else {
                    row[x] = bytes[4 * x] | (bytes[4 * x + 1] << 8) | (bytes[4 * x + 2] << 16);
                }
            }
        }
    }
    return trace.returns(bitmap);
}

// CreateDIBSection: a black DIB of 24 or 32 bits per pixel (BI_RGB,
// DIB_RGB_COLORS), bottom-up for a positive biHeight, top-down for a
// negative one; *ppvBits gets its pixels, which GDI draws into and reads:
// what the program writes there is what BitBlt copies. NULL (and *ppvBits
// NULL) for anything else, a file mapping (hSection) included.
HBITMAP WINAPI CreateDIBSection(HDC hdc, const BITMAPINFO* pbmi, UINT usage, void** ppvBits, HANDLE hSection, DWORD offset)
{
    Trace trace("CreateDIBSection");
    trace.handle("hdc", hdc).pointer("pbmi", pbmi).number("usage", usage).pointer("ppvBits", ppvBits).handle("hSection", hSection).number("offset", offset);
    void* bits = nullptr;
    HBITMAP bitmap = nullptr;
    if (pbmi != nullptr && usage == DIB_RGB_COLORS && hSection == nullptr && pbmi->bmiHeader.biSize >= sizeof(BITMAPINFOHEADER) &&
        pbmi->bmiHeader.biPlanes == 1 && pbmi->bmiHeader.biCompression == BI_RGB) {
        const BITMAPINFOHEADER& header = pbmi->bmiHeader;
        bitmap = NewDibSection(trace, header.biWidth, header.biHeight, header.biBitCount, &bits);
    }
    if (ppvBits != nullptr) *ppvBits = bits;
    return trace.returns(bitmap);
}

// BitBlt: copies the cx x cy pixels at x1, y1 of hdcSrc to x, y of hdc
// with a raster operation of the list in windows.h (hdcSrc unused by
// DSTINVERT, PATCOPY, PATINVERT, BLACKNESS and WHITENESS, whose pattern is
// hdc's brush), within hdc's clip; FALSE for another operation or a
// context that is not open.
BOOL WINAPI BitBlt(HDC hdc, int x, int y, int cx, int cy, HDC hdcSrc, int x1, int y1, DWORD rop)
{
    Trace trace("BitBlt");
    trace.handle("hdc", hdc).number("x", x).number("y", y).number("cx", cx).number("cy", cy).handle("hdcSrc", hdcSrc)
        .number("x1", x1).number("y1", y1).number("rop", rop);
    BOOL done = Run({hdc, x, y, cx, cy, hdcSrc, x1, y1, cx, cy, rop});
    return trace.returns(done);
}

// StretchBlt: BitBlt from a source rectangle of another size, each
// destination pixel the source pixel it falls on; when shrinking, the
// pixels left out are combined as SetStretchBltMode says. A width or
// height of opposite signs mirrors the image.
BOOL WINAPI StretchBlt(HDC hdcDest, int xDest, int yDest, int wDest, int hDest, HDC hdcSrc, int xSrc, int ySrc, int wSrc,
                       int hSrc, DWORD rop)
{
    Trace trace("StretchBlt");
    trace.handle("hdcDest", hdcDest).number("xDest", xDest).number("yDest", yDest).number("wDest", wDest).number("hDest", hDest)
        .handle("hdcSrc", hdcSrc).number("xSrc", xSrc).number("ySrc", ySrc).number("wSrc", wSrc).number("hSrc", hSrc).number("rop", rop);
    BOOL done = Run({hdcDest, xDest, yDest, wDest, hDest, hdcSrc, xSrc, ySrc, wSrc, hSrc, rop});
    return trace.returns(done);
}

// PatBlt: BitBlt's operations that read no source, on the rectangle (a
// negative width or height extends it to the left or up).
BOOL WINAPI PatBlt(HDC hdc, int x, int y, int w, int h, DWORD rop)
{
    Trace trace("PatBlt");
    trace.handle("hdc", hdc).number("x", x).number("y", y).number("w", w).number("h", h).number("rop", rop);
    Uses uses;
    BOOL done = RopUses(rop, uses) && uses != Uses::Source && Run({hdc, x, y, w, h, nullptr, 0, 0, w, h, rop});
    return trace.returns(done);
}

// SetStretchBltMode: BLACKONWHITE (the default), WHITEONBLACK or
// COLORONCOLOR; returns the previous mode, 0 for another or a context that
// is not open.
int WINAPI SetStretchBltMode(HDC hdc, int mode)
{
    Trace trace("SetStretchBltMode");
    trace.handle("hdc", hdc).number("mode", mode);
    DeviceContext* dc = OpenedDc(hdc);
    int previous = 0;
    if (dc != nullptr && mode >= BLACKONWHITE && mode <= COLORONCOLOR) {
        previous = dc->stretchMode;
        dc->stretchMode = mode;
    }
    return trace.returns(previous);
}
