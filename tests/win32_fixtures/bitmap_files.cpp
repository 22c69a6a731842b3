// bitmap_files: .bmp files of each depth (1, 4, 8, 24 and 32 bits, with
// their palettes, bottom-up and top-down, rows padded to 32 bits), written
// by the program itself, loaded with LoadImageA, described by GetObjectA,
// shown with BitBlt and read back with GetPixel; the BITMAP resource of
// bitmap_files.rc by LoadBitmapA and LoadImageA (stretched); LR_CREATEDIBSECTION;
// DIB sections whose memory the program writes and reads; and a table of
// hostile files (truncated, lying sizes, compressions and depths not in the
// format) that LoadImageA must refuse. Everything happens in the first
// WM_PAINT; then the window closes itself.
// Actions: none. Normalisation: of a stretched bitmap, only the size and the
// corners are journaled (the documentation gives no way of stretching:
// Wine blends neighbours, the layer repeats pixels).
// Where Wine and the documentation disagree: Wine shows a top-down 24-bit
// file black, where BITMAPINFOHEADER documents a negative biHeight as a
// top-down bitmap. Wine loads files whose data the header does not
// describe as the format documents it (a header or rows cut short, the
// pixels past the end, a width or height of 0, a depth of 7, the 8-bit
// rows of an RLE8 header, an unknown compression, more colours than 8 bits
// index): the layer gives NULL, LoadImageA's failure, rather than pixels
// made up from what is not in the file.
#include <windows.h>

#include <cstring>
#include <vector>

#include "journal.h"

// ---------------------------------------------------------- writing .bmp files

static void Put16(std::vector<unsigned char>& bytes, size_t at, unsigned value)
{
    bytes[at] = value & 0xFF;
    bytes[at + 1] = (value >> 8) & 0xFF;
}

static void Put32(std::vector<unsigned char>& bytes, size_t at, unsigned value)
{
    Put16(bytes, at, value & 0xFFFF);
    Put16(bytes, at + 2, value >> 16);
}

// A 3 x 2 .bmp file: its palette (colours of 0x00RRGGBB, none for 24 and 32
// bits) and its six pixels, top row first (palette indexes, or colours).
static std::vector<unsigned char> BmpFile(int bits, bool topDown, const unsigned* palette, int colours, const unsigned* pixels)
{
    const int width = 3, height = 2;
    size_t rowBytes = (width * bits + 31) / 32 * 4;
    size_t offset = 14 + 40 + 4 * colours;
    std::vector<unsigned char> bytes(offset + rowBytes * height, 0);
    bytes[0] = 'B';
    bytes[1] = 'M';
    Put32(bytes, 2, static_cast<unsigned>(bytes.size()));
    Put32(bytes, 10, static_cast<unsigned>(offset));
    Put32(bytes, 14, 40);
    Put32(bytes, 18, width);
    Put32(bytes, 22, static_cast<unsigned>(topDown ? -height : height));
    Put16(bytes, 26, 1);
    Put16(bytes, 28, bits);
    Put32(bytes, 46, colours);
    for (int i = 0; i < colours; i++) Put32(bytes, 54 + 4 * i, palette[i]);  // RGBQUAD: blue, green, red, 0
    for (int y = 0; y < height; y++) {
        int stored = topDown ? y : height - 1 - y;
        unsigned char* row = &bytes[offset + rowBytes * stored];
        for (int x = 0; x < width; x++) {
            unsigned value = pixels[y * width + x];
            if (bits == 1) row[x / 8] |= value << (7 - x % 8);
            if (bits == 4) row[x / 2] |= value << (x % 2 == 0 ? 4 : 0);
            if (bits == 8) row[x] = value;
            for (int b = 0; b < bits / 8 && bits >= 24; b++) row[x * bits / 8 + b] = (value >> (8 * b)) & 0xFF;
        }
    }
    return bytes;
}

static void Save(const char* name, const std::vector<unsigned char>& bytes)
{
    std::FILE* file = std::fopen(name, "wb");
    if (file == NULL) return;
    if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
}

// ------------------------------------------------------------ what is seen

static int shownAt = 10;  // where the next bitmap goes in the window

// The bitmap's size and depth, then its pixels BitBlt'ed to the window and
// read back there: all of them, or only the corners of a stretched one.
static void Show(HDC hdc, const char* what, HBITMAP bitmap, int width, int height, bool stretched = false)
{
    if (bitmap == NULL) {
        Journal("%s: NULL", what);
        return;
    }
    BITMAP info;
    int got = GetObjectA(bitmap, sizeof info, &info);
    Journal("%s: GetObjectA -> %d: %d x %d, %d bits, %d plane(s), bits in memory %s", what, got, info.bmWidth,
            info.bmHeight, info.bmBitsPixel, info.bmPlanes, YesNo(info.bmBits != NULL));
    HDC memory = CreateCompatibleDC(hdc);
    HGDIOBJ old = SelectObject(memory, bitmap);
    BOOL blitted = BitBlt(hdc, shownAt, 10, width, height, memory, 0, 0, SRCCOPY);
    if (stretched) {
        Journal("  BitBlt %d, corners: %s %s %s %s", blitted, ColourText(GetPixel(hdc, shownAt, 10)),
                ColourText(GetPixel(hdc, shownAt + width - 1, 10)), ColourText(GetPixel(hdc, shownAt, 10 + height - 1)),
                ColourText(GetPixel(hdc, shownAt + width - 1, 10 + height - 1)));
    }
    for (int y = 0; y < height && !stretched; y++) {
        char line[512] = "";
        for (int x = 0; x < width; x++) {
            std::strcat(line, " ");
            std::strcat(line, ColourText(GetPixel(hdc, shownAt + x, 10 + y)));
        }
        Journal("  BitBlt %d, row %d:%s", blitted, y, line);
    }
    shownAt += width + 10;
    SelectObject(memory, old);
    DeleteDC(memory);
}

static const unsigned kRed = 0xFF0000, kGreen = 0x00A000, kBlue = 0x0000FF, kWhite = 0xFFFFFF, kGrey = 0x808080;

static void Files(HDC hdc)
{
    const unsigned blackWhite[] = {0, kWhite};
    const unsigned redBlue[] = {kRed, kBlue};
    const unsigned sixteen[] = {0, kRed, kGreen, kBlue, kWhite, kGrey, 0x123456, 0xFEDCBA,
                                0x010203, 0x040506, 0x070809, 0x0A0B0C, 0x0D0E0F, 0x101112, 0x131415, 0x161718};
    const unsigned six[] = {kGrey, kWhite, kBlue, kGreen, kRed, 0x123456};
    const unsigned alternate[] = {1, 0, 1, 0, 1, 0};
    const unsigned indexes[] = {1, 2, 3, 4, 5, 6};
    const unsigned rgb[] = {kRed, kGreen, kBlue, kWhite, kGrey, 0x123456};
    struct {
        const char* name;
        std::vector<unsigned char> bytes;
    } files[] = {
        {"mono.bmp", BmpFile(1, false, blackWhite, 2, alternate)},
        {"two_colours.bmp", BmpFile(1, false, redBlue, 2, alternate)},
        {"sixteen.bmp", BmpFile(4, false, sixteen, 16, indexes)},
        {"six_of_256.bmp", BmpFile(8, false, six, 6, indexes)},
        {"rgb24.bmp", BmpFile(24, false, NULL, 0, rgb)},
        {"top_down24.bmp", BmpFile(24, true, NULL, 0, rgb)},
        {"rgb32.bmp", BmpFile(32, false, NULL, 0, rgb)},
    };
    for (auto& file : files) {
        Save(file.name, file.bytes);
        Show(hdc, file.name, static_cast<HBITMAP>(LoadImageA(NULL, file.name, IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE)), 3, 2);
    }
    Show(hdc, "rgb24.bmp at 6 x 4", static_cast<HBITMAP>(LoadImageA(NULL, "rgb24.bmp", IMAGE_BITMAP, 6, 4, LR_LOADFROMFILE)), 6, 4, true);
    HBITMAP dib = static_cast<HBITMAP>(LoadImageA(NULL, "rgb24.bmp", IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION));
    BITMAP info = {};
    GetObjectA(dib, sizeof info, &info);
    const unsigned char* row = static_cast<const unsigned char*>(info.bmBits);
    Journal("rgb24.bmp LR_CREATEDIBSECTION: %d bits, %d bytes a row, first bytes in memory %s",
            info.bmBitsPixel, info.bmWidthBytes,
            row == NULL ? "none" : ColourText(RGB(row[2], row[1], row[0])));
    Show(hdc, "rgb24.bmp LR_CREATEDIBSECTION", dib, 3, 2);
    DeleteObject(dib);
}

static void Resources(HDC hdc)
{
    HINSTANCE instance = GetModuleHandleA(NULL);
    Show(hdc, "LoadBitmapA(DAMIER)", LoadBitmapA(instance, "DAMIER"), 2, 2);
    Show(hdc, "LoadImageA(DAMIER) at 4 x 4", static_cast<HBITMAP>(LoadImageA(instance, "DAMIER", IMAGE_BITMAP, 4, 4, 0)), 4, 4, true);
    Journal("LoadBitmapA(ABSENT) -> NULL: %s", YesNo(LoadBitmapA(instance, "ABSENT") == NULL));
}

// ------------------------------------------------------------- hostile files

static void Hostile()
{
    const unsigned indexes[] = {1, 2, 3, 4, 5, 0};
    const unsigned six[] = {kGrey, kWhite, kBlue, kGreen, kRed, 0x123456};
    const std::vector<unsigned char> good = BmpFile(8, false, six, 6, indexes);
    struct Case {
        const char* what;
        size_t at;     // the field changed: its offset in the file, its size (0: none)
        int size;
        unsigned value;
        size_t keep;   // the bytes kept (0: all)
    };
    const Case cases[] = {
        {"the file as written", 0, 0, 0, 0},
        {"not BM", 0, 2, 0x5858, 0},
        {"header cut short", 0, 0, 0, 30},
        {"pixel rows cut short", 0, 0, 0, good.size() - 4},
        {"pixels past the end (bfOffBits)", 10, 4, 0x7FFFFFF0, 0},
        {"bfSize smaller than the file", 2, 4, 10, 0},
        {"biSizeImage far too large", 34, 4, 0x7FFFFFF0, 0},
        {"width 0", 18, 4, 0, 0},
        {"height 0", 22, 4, 0, 0},
        {"width 2^31 - 1", 18, 4, 0x7FFFFFFF, 0},
        {"height 2^30", 22, 4, 0x40000000, 0},
        {"height -2^31", 22, 4, 0x80000000, 0},
        {"depth 7", 28, 2, 7, 0},
        {"RLE8 compression", 30, 4, 1, 0},
        {"compression 99", 30, 4, 99, 0},
        {"1000 colours of 256", 46, 4, 1000, 0},
        {"header size 7", 14, 4, 7, 0},
    };
    for (const Case& c : cases) {
        std::vector<unsigned char> bytes = good;
        if (c.size == 2) Put16(bytes, c.at, c.value);
        if (c.size == 4) Put32(bytes, c.at, c.value);
        if (c.keep != 0) bytes.resize(c.keep);
        Save("hostile.bmp", bytes);
        HANDLE image = LoadImageA(NULL, "hostile.bmp", IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE);
        Journal("hostile, %s: NULL %s", c.what, YesNo(image == NULL));
        DeleteObject(image);
    }
    Save("empty.bmp", std::vector<unsigned char>());
    Journal("hostile, an empty file: NULL %s", YesNo(LoadImageA(NULL, "empty.bmp", IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE) == NULL));
    Journal("hostile, no such file: NULL %s", YesNo(LoadImageA(NULL, "absent.bmp", IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE) == NULL));
}

// ---------------------------------------------------------------- DIB sections

static void DibSections(HDC hdc)
{
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = 4;
    info.bmiHeader.biHeight = 2;  // bottom-up: the bottom row first in memory
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = NULL;
    HBITMAP dib = CreateDIBSection(hdc, &info, DIB_RGB_COLORS, &bits, NULL, 0);
    DWORD* words = static_cast<DWORD*>(bits);
    HDC memory = CreateCompatibleDC(hdc);
    HGDIOBJ old = SelectObject(memory, dib);
    Journal("32-bit DIB: a new one is black %s", ColourText(GetPixel(memory, 3, 1)));
    words[0] = 0x00FF0000;  // bottom left: red
    words[7] = 0x000000FF;  // top right: blue
    Journal("32-bit DIB: written in memory, GetPixel (0,1) %s, (3,0) %s", ColourText(GetPixel(memory, 0, 1)),
            ColourText(GetPixel(memory, 3, 0)));
    RECT top = {1, 0, 2, 1};
    HBRUSH green = CreateSolidBrush(RGB(0, 160, 0));
    FillRect(memory, &top, green);
    Journal("32-bit DIB: FillRect (1,0) seen in memory as 0x%08X", static_cast<unsigned>(words[5]));
    BitBlt(hdc, 10, 150, 4, 2, memory, 0, 0, SRCCOPY);
    Journal("32-bit DIB: BitBlt to the window: (10,151) %s, (13,150) %s, (11,150) %s", ColourText(GetPixel(hdc, 10, 151)),
            ColourText(GetPixel(hdc, 13, 150)), ColourText(GetPixel(hdc, 11, 150)));
    BITMAP described;
    GetObjectA(dib, sizeof described, &described);
    Journal("32-bit DIB: GetObjectA %d x %d, %d bits, %d bytes a row, bmBits is ppvBits %s", described.bmWidth,
            described.bmHeight, described.bmBitsPixel, described.bmWidthBytes, YesNo(described.bmBits == bits));
    SelectObject(memory, old);
    DeleteObject(dib);

    info.bmiHeader.biWidth = 3;
    info.bmiHeader.biHeight = -2;  // top-down
    info.bmiHeader.biBitCount = 24;
    dib = CreateDIBSection(hdc, &info, DIB_RGB_COLORS, &bits, NULL, 0);
    unsigned char* bytes = static_cast<unsigned char*>(bits);
    SelectObject(memory, dib);
    bytes[0] = 0x30;  // top left: blue 0x30, green 0x20, red 0x10
    bytes[1] = 0x20;
    bytes[2] = 0x10;
    bytes[12 + 6 + 2] = 0xFF;  // bottom right (rows of 12 bytes): red
    Journal("24-bit top-down DIB: GetPixel (0,0) %s, (2,1) %s", ColourText(GetPixel(memory, 0, 0)),
            ColourText(GetPixel(memory, 2, 1)));
    RECT middle = {1, 1, 2, 2};
    FillRect(memory, &middle, green);
    Journal("24-bit top-down DIB: FillRect (1,1) seen in memory as %02X %02X %02X, the padding %02X", bytes[15],
            bytes[16], bytes[17], bytes[21]);
    SetPixel(memory, 2, 0, RGB(1, 2, 3));
    Journal("24-bit top-down DIB: SetPixel (2,0) seen in memory as %02X %02X %02X", bytes[6], bytes[7], bytes[8]);
    SelectObject(memory, old);
    DeleteObject(dib);
    DeleteObject(green);

    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = 1;  // BI_RLE8, which a DIB section cannot be
    bits = &info;
    dib = CreateDIBSection(hdc, &info, DIB_RGB_COLORS, &bits, NULL, 0);
    Journal("CreateDIBSection(32 bits, RLE8) -> NULL %s, ppvBits NULL %s", YesNo(dib == NULL), YesNo(bits == NULL));
    Journal("CreateDIBSection(NULL info) -> NULL %s", YesNo(CreateDIBSection(hdc, NULL, DIB_RGB_COLORS, &bits, NULL, 0) == NULL));
    DeleteDC(memory);
}

static LRESULT CALLBACK WndProc(HWND hwnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    switch (uMsg) {
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC hdc = BeginPaint(hwnd, &ps);
        Files(hdc);
        Resources(hdc);
        Hostile();
        DibSections(hdc);
        EndPaint(hwnd, &ps);
        DestroyWindow(hwnd);
        return 0;
    }
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcA(hwnd, uMsg, wParam, lParam);
}

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nCmdShow)
{
    (void) hPrevInstance;
    (void) lpCmdLine;
    WNDCLASSA classe = {};
    classe.lpfnWndProc = WndProc;
    classe.hInstance = hInstance;
    classe.hCursor = LoadCursorA(NULL, IDC_ARROW);
    classe.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    classe.lpszClassName = "BITMAP FILES";
    if (RegisterClassA(&classe) == 0) return 1;
    HWND hwnd = CreateWindowA("BITMAP FILES", "Fichiers d'images", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
                              400, 250, NULL, NULL, hInstance, NULL);
    ShowWindow(hwnd, nCmdShow);
    MSG msg;
    while (GetMessageA(&msg, NULL, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return static_cast<int>(msg.wParam);
}
