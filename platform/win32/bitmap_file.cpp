// .bmp files and BITMAP resources, decoded from the documented format: a
// BITMAPFILEHEADER (a file only), a BITMAPINFOHEADER (or a later header of
// which it is the start), the colour table, then the rows, each a whole
// number of 32-bit words, bottom row first unless biHeight is negative.
// Read: 1, 4 and 8 bits with their palette, 24 and 32 bits, BI_RGB. Any
// other header, depth or compression (RLE, bit fields), a size that the
// data does not hold, fails: no bitmap. A 1-bit bitmap whose palette is
// black then white stays monochrome, as Windows keeps it.
#include "layer.h"
#include "trace.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <new>

namespace win32 {

namespace {

// The largest .bmp file read: 256 MiB.
const std::streamoff kLargestFile = 256LL << 20;

struct Decoded {
    int width = 0, height = 0;
    int bitsPixel = 0;
    bool monochrome = false;
    std::vector<std::uint32_t> pixels;  // top row first
};

template <class Record>
bool Read(std::span<const unsigned char> data, size_t at, Record& record)
{
    if (at > data.size() || data.size() - at < sizeof(Record)) return false;
    std::memcpy(&record, data.data() + at, sizeof(Record));
    return true;
}

// The index of pixel x in a row of a palette's depth.
unsigned IndexAt(const unsigned char* row, int x, int bits)
{
    if (bits == 8) return row[x];
    if (bits == 4) return (row[x / 2] >> (x % 2 == 0 ? 4 : 0)) & 0xF;
    return (row[x / 8] >> (7 - x % 8)) & 1;
}

// The DIB that starts at `header` (its info header), its rows at `bits`
// (0: just after the colour table).
bool DecodeDib(std::span<const unsigned char> data, size_t header, size_t bits, Decoded& image)
{
    BITMAPINFOHEADER info;
    if (!Read(data, header, info) || (info.biSize != 40 && info.biSize != 108 && info.biSize != 124)) return false;
    int depth = info.biBitCount;
    bool known = depth == 1 || depth == 4 || depth == 8 || depth == 24 || depth == 32;
    if (!known || info.biPlanes != 1 || info.biCompression != BI_RGB || info.biWidth <= 0 || info.biHeight == 0) return false;
    long long width = info.biWidth, height = info.biHeight < 0 ? -static_cast<long long>(info.biHeight) : info.biHeight;
    if (width > 16384 || height > 16384) return false;
    size_t colours = depth <= 8 ? (info.biClrUsed == 0 ? 1u << depth : info.biClrUsed) : info.biClrUsed;
    if (depth <= 8 && colours > (1u << depth)) return false;
    size_t table = header + info.biSize;
    if (colours > (data.size() - std::min(data.size(), table)) / 4) return false;
    std::vector<std::uint32_t> palette(colours);
    for (size_t i = 0; i < colours; i++) {
        const unsigned char* quad = data.data() + table + 4 * i;
        palette[i] = quad[0] | (quad[1] << 8) | (quad[2] << 16);
    }
    if (bits == 0) bits = table + 4 * colours;
    size_t rowBytes = (static_cast<size_t>(width) * depth + 31) / 32 * 4;
    if (bits > data.size() || (data.size() - bits) / rowBytes < static_cast<size_t>(height)) return false;
    image.width = static_cast<int>(width);
    image.height = static_cast<int>(height);
    image.bitsPixel = depth;
    image.monochrome = depth == 1 && colours == 2 && palette[0] == 0 && palette[1] == 0xFFFFFF;
    image.pixels.assign(static_cast<size_t>(width * height), 0);
    for (long long y = 0; y < height; y++) {
        long long stored = info.biHeight > 0 ? height - 1 - y : y;
        const unsigned char* row = data.data() + bits + static_cast<size_t>(stored) * rowBytes;
        std::uint32_t* out = &image.pixels[static_cast<size_t>(y * width)];
        for (long long x = 0; x < width; x++) {
            if (depth <= 8) {
                unsigned index = IndexAt(row, static_cast<int>(x), depth);
                out[x] = index < colours ? palette[index] : 0;  // past the table: black
            } else {
                const unsigned char* p = row + x * (depth / 8);
                out[x] = p[0] | (p[1] << 8) | (p[2] << 16);
            }
        }
    }
    return true;
}

bool DecodeFile(const std::string& path, Decoded& image)
{
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file) return false;
    std::streamoff size = file.tellg();
    if (size <= 0 || size > kLargestFile) return false;
    std::vector<unsigned char> data(static_cast<size_t>(size));
    file.seekg(0);
    if (!file.read(reinterpret_cast<char*>(data.data()), size)) return false;
    BITMAPFILEHEADER header;
    if (!Read(std::span<const unsigned char>(data), 0, header) || header.bfType != 0x4D42) return false;  // "BM"
    if (header.bfOffBits < sizeof header + sizeof(BITMAPINFOHEADER)) return false;
    return DecodeDib(data, sizeof header, header.bfOffBits, image);
}

// The image at cx x cy (0: its own width or height), each pixel the one it falls on.
Decoded Sized(Decoded image, int cx, int cy)
{
    int width = cx > 0 ? cx : image.width, height = cy > 0 ? cy : image.height;
    if (width == image.width && height == image.height) return image;
    Decoded sized = image;
    sized.width = width;
    sized.height = height;
    sized.pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
    for (int y = 0; y < height; y++) {
        int from = static_cast<int>(static_cast<long long>(y) * image.height / height);
        for (int x = 0; x < width; x++) {
            int column = static_cast<int>(static_cast<long long>(x) * image.width / width);
            sized.pixels[static_cast<size_t>(y) * width + x] = image.pixels[static_cast<size_t>(from) * image.width + column];
        }
    }
    return sized;
}

// The bitmap of a decoded image: a DIB section of its own depth (24 or 32
// bits only), or a device-dependent one, monochrome when the image is.
HBITMAP BitmapOf(Trace& trace, const Decoded& image, int cx, int cy, UINT fuLoad)
{
    long long width = cx > 0 ? cx : image.width, height = cy > 0 ? cy : image.height;
    if (cx < 0 || cy < 0 || width > 16384 || height > 16384) return nullptr;
    Decoded sized = Sized(image, cx, cy);
    if (fuLoad & LR_CREATEDIBSECTION) {
        if (sized.bitsPixel != 24 && sized.bitsPixel != 32) return nullptr;
        return NewBitmapOf(trace, sized.width, sized.height, sized.bitsPixel, true, sized.pixels);
    }
    return NewBitmapOf(trace, sized.width, sized.height, sized.monochrome ? 1 : 32, false, sized.pixels);
}

const WORD kBitmapType = 2;  // RT_BITMAP

bool DecodeResource(LPCSTR name, Decoded& image)
{
    std::span<const unsigned char> data = FindResourceData(kBitmapType, IdOf(name));
    return !data.empty() && DecodeDib(data, 0, 0, image);
}

}  // namespace

HBITMAP LoadBitmapImage(Trace& trace, HINSTANCE instance, LPCSTR name, int cx, int cy, UINT fuLoad)
{
    Decoded image;
    bool fromFile = (fuLoad & LR_LOADFROMFILE) != 0;
    if (name == nullptr || (fromFile && IS_INTRESOURCE(name)) || (!fromFile && instance != ProgramInstance())) return nullptr;
    try {
        bool decoded = fromFile ? DecodeFile(name, image) : DecodeResource(name, image);
        return decoded ? BitmapOf(trace, image, cx, cy, fuLoad) : nullptr;
    } catch (const std::bad_alloc&) {
        return nullptr;  // a size the memory does not hold: LoadImageA fails
    }
}

}  // namespace win32

using namespace win32;

// LoadBitmapA: the program's BITMAP resource of that name (or
// MAKEINTRESOURCEA number) as a device-dependent bitmap; NULL when there is
// none, it cannot be read, or hInstance is not the program's (the system's
// OBM_ bitmaps are not there).
HBITMAP WINAPI LoadBitmapA(HINSTANCE hInstance, LPCSTR lpBitmapName)
{
    Trace trace("LoadBitmapA");
    trace.handle("hInstance", hInstance).text("lpBitmapName", lpBitmapName);
    HBITMAP bitmap = LoadBitmapImage(trace, hInstance, lpBitmapName, 0, 0, 0);
    return trace.returns(bitmap);
}
