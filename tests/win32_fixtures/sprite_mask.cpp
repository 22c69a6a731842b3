// sprite_mask: a sprite drawn over a background through its mask (the mask
// made from the sprite's key colour by BitBlt's colour-to-monochrome rule,
// the sprite's outside blackened by the monochrome-to-colour rule, then
// SRCAND and SRCPAINT); the monochrome trap (a bitmap compatible with a new
// memory DC is monochrome, and colours drawn into it come out black or
// white); each raster operation of BitBlt and PatBlt on known pixels;
// StretchBlt enlarging, shrinking in each stretch mode and mirroring;
// SetROP2 on lines and shapes; SelectObject, DeleteObject, GetObjectA and
// GetCurrentObject of bitmaps, pens and brushes; the same shapes, pixels
// and texts drawn into the window and into a memory DC; blits far outside; a
// hatched brush, SetROP2 and a clip region in a memory DC. All in
// the first WM_PAINT, read back with GetPixel; then the window closes itself.
// Actions: none. Normalisation: none.
// Where Wine and the documentation disagree: DeleteObject of a bitmap still
// selected into a DC returns zero per its documentation, and leaves the
// bitmap as it is; Wine returns 1 and deletes it once it is deselected.
// Wine makes a bitmap of a negative width; the layer refuses it (NULL).
// Wine deletes the window's DC from BeginPaint with DeleteDC, which the
// documentation has released by EndPaint only; the layer refuses (0).
#include <windows.h>

#include <climits>

#include "journal.h"

static const COLORREF kRed = RGB(255, 0, 0);
static const COLORREF kBlue = RGB(0, 0, 255);
// No pixel that should show may have this exact colour: the mask turns each match white, so such a
// pixel would become a hole in the sprite.
static const COLORREF kKey = RGB(255, 0, 255);  // the sprite's transparent colour

// FillRect leaves out the right and bottom edges, so Fill(hdc, 3, 3, 7, 7, c) paints pixels 3 to 6
// each way. The brush is passed to FillRect and never selected, so a brush that the caller has
// selected into the DC stays in place.
static void Fill(HDC hdc, int left, int top, int right, int bottom, COLORREF colour)
{
    RECT r = {left, top, right, bottom};
    HBRUSH brush = CreateSolidBrush(colour);
    FillRect(hdc, &r, brush);
    DeleteObject(brush);
}

// Works on 8 x 8 bitmaps made twice, first from the memory DC and then from the window's DC, with
// the same drawing in each. CreateCompatibleBitmap takes its format from what the given DC holds
// at that moment, and the memory DC still holds its one-bit stock bitmap.
static void Trap(HDC hdc)
{
    HDC memory = CreateCompatibleDC(hdc);
    BITMAP info;
    GetObjectA(GetCurrentObject(memory, OBJ_BITMAP), sizeof info, &info);
    Journal("a new memory DC holds a %d x %d bitmap of %d bit(s)", info.bmWidth, info.bmHeight, info.bmBitsPixel);
    HBITMAP trap = CreateCompatibleBitmap(memory, 8, 8);
    GetObjectA(trap, sizeof info, &info);
    Journal("CreateCompatibleBitmap(the memory DC): %d bit(s)", info.bmBitsPixel);
    HGDIOBJ old = SelectObject(memory, trap);
    Fill(memory, 0, 0, 4, 8, kRed);
    Fill(memory, 4, 0, 8, 8, RGB(255, 255, 0));
    // The two reads fall in different halves: (1,1) in the red columns 0 to 3, (5,1) in the yellow
    // columns 4 to 7.
    Journal("  red drawn into it reads %s, yellow %s", ColourText(GetPixel(memory, 1, 1)), ColourText(GetPixel(memory, 5, 1)));
    // SetPixel returns the colour it really stored, which on a one-bit bitmap need not be the blue
    // asked for, so both the result and a fresh read are journalled.
    COLORREF set = SetPixel(memory, 2, 2, kBlue);
    Journal("  SetPixel(blue) -> %s, reads %s", ColourText(set), ColourText(GetPixel(memory, 2, 2)));
    // The stock bitmap goes back first, because a bitmap has to be out of every DC before it is
    // deleted. It also leaves the DC ready for the second bitmap.
    SelectObject(memory, old);
    DeleteObject(trap);
    HBITMAP right = CreateCompatibleBitmap(hdc, 8, 8);
    GetObjectA(right, sizeof info, &info);
    Journal("CreateCompatibleBitmap(the window's DC): %d x %d, %d bits, %d bytes a row", info.bmWidth, info.bmHeight,
            info.bmBitsPixel, info.bmWidthBytes);
    old = SelectObject(memory, right);
    Fill(memory, 0, 0, 8, 8, kRed);
    Journal("  red drawn into it reads %s", ColourText(GetPixel(memory, 1, 1)));
    SelectObject(memory, old);
    DeleteObject(right);
    DeleteDC(memory);
}

// The steps depend on their order: the mask is taken while the key colour is still in the sprite,
// the sprite's outside is then blackened, and only then are the two blits to the window made. The
// end of the function uses the same two bitmaps to test selection and deletion.
static void Sprite(HDC hdc)
{
    HDC sprite = CreateCompatibleDC(hdc);
    HBITMAP spriteBits = CreateCompatibleBitmap(hdc, 10, 10);
    HGDIOBJ oldSprite = SelectObject(sprite, spriteBits);
    Fill(sprite, 0, 0, 10, 10, kKey);
    // The visible part is the 4 x 4 square of pixels 3 to 6; the rest keeps the key colour. So
    // (0,0) stands for the outside and (4,4) for the inside in the reads below.
    Fill(sprite, 3, 3, 7, 7, kRed);
    HDC mask = CreateCompatibleDC(hdc);
    // One plane of one bit, with no initial bits: the contents are undefined until the SRCCOPY
    // below writes all 100 pixels.
    HBITMAP maskBits = CreateBitmap(10, 10, 1, 1, NULL);
    HGDIOBJ oldMask = SelectObject(mask, maskBits);
    SetBkColor(sprite, kKey);  // colour to monochrome: the key colour becomes white, the rest black
    BitBlt(mask, 0, 0, 10, 10, sprite, 0, 0, SRCCOPY);
    Journal("mask: key %s, sprite %s", ColourText(GetPixel(mask, 0, 0)), ColourText(GetPixel(mask, 4, 4)));
    SetBkColor(sprite, RGB(0, 0, 0));  // monochrome to colour: white takes the background colour, black the text colour
    SetTextColor(sprite, RGB(255, 255, 255));
    // White mask pixels arrive as black and black ones as white. Outside, key AND black gives
    // black; inside, red AND white stays red. The black outside is what lets SRCPAINT leave the
    // background alone later.
    BitBlt(sprite, 0, 0, 10, 10, mask, 0, 0, SRCAND);
    Journal("sprite with its outside blackened: %s, inside %s", ColourText(GetPixel(sprite, 0, 0)),
            ColourText(GetPixel(sprite, 4, 4)));
    // Two bands, blue for y 10 to 19 and green for y 20 to 29. The sprite is placed at 15,15, so
    // its red square covers 18 to 21 and crosses the boundary, which shows both backgrounds being
    // kept.
    Fill(hdc, 10, 10, 40, 30, kBlue);
    Fill(hdc, 10, 20, 40, 30, RGB(0, 160, 0));
    // This needs the window DC's default black text and white background colours, so that the mask
    // arrives unchanged. White outside keeps the background; black inside clears pixels 18 to 21
    // to make room for the sprite.
    BitBlt(hdc, 15, 15, 10, 10, mask, 0, 0, SRCAND);
    Journal("after SRCAND: (15,15) %s, (19,19) %s, (15,24) %s", ColourText(GetPixel(hdc, 15, 15)),
            ColourText(GetPixel(hdc, 19, 19)), ColourText(GetPixel(hdc, 15, 24)));
    // Black OR background gives the background, and red OR the cleared black gives red. (21,21) is
    // the square's last pixel, in the green band, and (15,24) is a key pixel over green.
    BitBlt(hdc, 15, 15, 10, 10, sprite, 0, 0, SRCPAINT);
    Journal("after SRCPAINT: (15,15) %s, (19,19) %s, (21,21) %s, (15,24) %s", ColourText(GetPixel(hdc, 15, 15)),
            ColourText(GetPixel(hdc, 19, 19)), ColourText(GetPixel(hdc, 21, 21)), ColourText(GetPixel(hdc, 15, 24)));

    // The mask on a colour DC with other colours: black bits take the text colour, white the background.
    SetTextColor(hdc, RGB(0, 160, 0));
    SetBkColor(hdc, RGB(255, 255, 0));
    BitBlt(hdc, 50, 10, 10, 10, mask, 0, 0, SRCCOPY);
    Journal("mask to the window in green on yellow: key %s, sprite %s", ColourText(GetPixel(hdc, 50, 10)),
            ColourText(GetPixel(hdc, 54, 14)));
    // Back to the default colours: the texts drawn later by Scene take their text colour from this
    // DC, and are compared with those in a memory DC that has the defaults.
    SetTextColor(hdc, RGB(0, 0, 0));
    SetBkColor(hdc, RGB(255, 255, 255));

    // A bitmap can be selected into one DC at a time, and the sprite DC still holds this one, so
    // the selection should fail and leave the mask DC as it was.
    Journal("SelectObject(the sprite's bitmap into another DC) -> NULL %s", YesNo(SelectObject(mask, spriteBits) == NULL));
    Journal("DeleteObject(a bitmap still selected) -> %d", DeleteObject(spriteBits));
    Journal("GetCurrentObject(OBJ_BITMAP) is it %s", YesNo(GetCurrentObject(sprite, OBJ_BITMAP) == spriteBits));
    SelectObject(sprite, oldSprite);
    // With the sprite DC back on its stock bitmap, the selection that was refused above can be
    // tried again. It pushes the mask out, so putting oldMask back on the next line leaves both
    // bitmaps free for deletion.
    Journal("SelectObject once it is out -> previous is the mask %s", YesNo(SelectObject(mask, spriteBits) == maskBits));
    SelectObject(mask, oldMask);
    DeleteDC(sprite);
    DeleteDC(mask);
    Journal("DeleteObject(no longer selected) -> %d, %d", DeleteObject(spriteBits), DeleteObject(maskBits));
}

// Each operation is applied to two neighbouring pixels, (100,10) by BitBlt with a one-pixel source
// and (101,10) by PatBlt, which has no source. PatBlt is also given the codes that need a source,
// and its return value is journalled beside the pixel.
static void Operations(HDC hdc)
{
    // S is the exact complement of D (0x33 and 0xCC make 0xFF, and so on). With full colour,
    // SRCAND therefore gives black, SRCPAINT and SRCINVERT give white, NOTSRCCOPY gives D, and
    // SRCERASE and DSTINVERT give S. PATINVERT gives P XOR D, 3C 96 CC.
    const COLORREF d = RGB(0x33, 0x66, 0x99), s = RGB(0xCC, 0x99, 0x66), p = RGB(0x0F, 0xF0, 0x55);
    HDC source = CreateCompatibleDC(hdc);
    HBITMAP bits = CreateCompatibleBitmap(hdc, 1, 1);
    HGDIOBJ old = SelectObject(source, bits);
    SetPixel(source, 0, 0, s);
    HBRUSH pattern = CreateSolidBrush(p);
    // The pattern operations use the brush selected here. Fill does not disturb it, so it holds
    // for the whole loop.
    HGDIOBJ oldBrush = SelectObject(hdc, pattern);
    struct {
        const char* name;
        DWORD rop;
    } rops[] = {
        {"SRCCOPY", SRCCOPY},     {"SRCPAINT", SRCPAINT},   {"SRCAND", SRCAND},   {"SRCINVERT", SRCINVERT},
        {"SRCERASE", SRCERASE},   {"NOTSRCCOPY", NOTSRCCOPY}, {"DSTINVERT", DSTINVERT}, {"PATCOPY", PATCOPY},
        {"PATINVERT", PATINVERT}, {"BLACKNESS", BLACKNESS}, {"WHITENESS", WHITENESS},
    };
    Journal("D %s, S %s, P %s", ColourText(d), ColourText(s), ColourText(p));
    for (auto& rop : rops) {
        // Both pixels are reset to D before each operation; otherwise it would combine with the
        // result of the previous one.
        Fill(hdc, 100, 10, 102, 11, d);
        BOOL blitted = BitBlt(hdc, 100, 10, 1, 1, source, 0, 0, rop.rop);
        BOOL patted = PatBlt(hdc, 101, 10, 1, 1, rop.rop);
        Journal("%s: BitBlt %d %s, PatBlt %d %s", rop.name, blitted, ColourText(GetPixel(hdc, 100, 10)), patted,
                ColourText(GetPixel(hdc, 101, 10)));
    }
    Fill(hdc, 100, 12, 104, 14, d);
    // Negative sizes extend left and up from 104,14, so the block is columns 102 and 103, rows 12
    // and 13. The reads take its two opposite corners and (101,13), just outside, which should
    // still be D.
    BOOL patted = PatBlt(hdc, 104, 14, -2, -2, PATCOPY);
    Journal("PatBlt(-2 x -2 from 104,14, PATCOPY) -> %d: (102,12) %s, (103,13) %s, (101,13) %s", patted,
            ColourText(GetPixel(hdc, 102, 12)), ColourText(GetPixel(hdc, 103, 13)), ColourText(GetPixel(hdc, 101, 13)));
    SelectObject(hdc, oldBrush);
    DeleteObject(pattern);
    Journal("BitBlt(SRCCOPY) without a source DC -> %d", BitBlt(hdc, 100, 10, 1, 1, NULL, 0, 0, SRCCOPY));
    SelectObject(source, old);
    DeleteObject(bits);
    DeleteDC(source);
    // The handle is used on purpose after DeleteDC, with no other call between, to journal what
    // BitBlt returns for a DC that no longer exists.
    Journal("BitBlt from a deleted DC -> %d", BitBlt(hdc, 100, 10, 1, 1, source, 0, 0, SRCCOPY));
}

// The source is four colours in row 0 and the same four reversed in row 1, so a pixel read back
// tells which column and row it came from.
static void Stretching(HDC hdc)
{
    HDC source = CreateCompatibleDC(hdc);
    HBITMAP bits = CreateCompatibleBitmap(hdc, 4, 2);
    HGDIOBJ old = SelectObject(source, bits);
    const COLORREF row[4] = {kRed, RGB(0, 160, 0), kBlue, RGB(255, 255, 255)};
    for (int x = 0; x < 4; x++) {
        SetPixel(source, x, 0, row[x]);
        SetPixel(source, x, 1, row[3 - x]);
    }
    // Each source pixel becomes a 2 x 2 block. (150,10) and (151,11) are both the red of column 0,
    // (152,10) the green of column 1, (157,13) column 3 of row 1, red again, and (150,12) column 0
    // of row 1, white.
    StretchBlt(hdc, 150, 10, 8, 4, source, 0, 0, 4, 2, SRCCOPY);
    Journal("StretchBlt twice as large: (150,10) %s, (151,11) %s, (152,10) %s, (157,13) %s, (150,12) %s",
            ColourText(GetPixel(hdc, 150, 10)), ColourText(GetPixel(hdc, 151, 11)), ColourText(GetPixel(hdc, 152, 10)),
            ColourText(GetPixel(hdc, 157, 13)), ColourText(GetPixel(hdc, 150, 12)));
    struct {
        const char* name;
        int mode;
    } modes[] = {{"BLACKONWHITE", BLACKONWHITE}, {"WHITEONBLACK", WHITEONBLACK}, {"COLORONCOLOR", COLORONCOLOR}};
    // Two source pixels fall on each destination pixel: red with green, blue with white.
    // BLACKONWHITE ANDs them, giving black and blue; WHITEONBLACK ORs them, giving (255,160,0) and
    // white; COLORONCOLOR drops pixels without mixing. The first previous mode is the DC's
    // default, the later ones the mode of the turn before.
    for (auto& mode : modes) {
        int previous = SetStretchBltMode(hdc, mode.mode);
        StretchBlt(hdc, 150, 20, 2, 1, source, 0, 0, 4, 1, SRCCOPY);
        Journal("StretchBlt half as large, %s (previous %d): %s %s", mode.name, previous, ColourText(GetPixel(hdc, 150, 20)),
                ColourText(GetPixel(hdc, 151, 20)));
    }
    SetStretchBltMode(hdc, COLORONCOLOR);
    // The source starts at its last column, 3, and its width of -4 runs leftwards, so the row
    // should come out reversed: white, blue, green, red.
    StretchBlt(hdc, 150, 30, 4, 1, source, 3, 0, -4, 1, SRCCOPY);
    Journal("StretchBlt mirrored by the source: %s %s %s %s", ColourText(GetPixel(hdc, 150, 30)),
            ColourText(GetPixel(hdc, 151, 30)), ColourText(GetPixel(hdc, 152, 30)), ColourText(GetPixel(hdc, 153, 30)));
    SelectObject(source, old);
    DeleteObject(bits);
    DeleteDC(source);
}

// Lines and shapes combine the pen and brush with the pixels already there, so each expected
// colour depends on the blue laid down first. The shapes are placed apart so that none is mixed
// with another's result.
static void Mixes(HDC hdc)
{
    Fill(hdc, 200, 10, 240, 40, kBlue);
    HPEN white = CreatePen(PS_SOLID, 1, RGB(255, 255, 255));
    HGDIOBJ oldPen = SelectObject(hdc, white);
    Journal("SetROP2(R2_XORPEN) -> previous %d", SetROP2(hdc, R2_XORPEN));
    MoveToEx(hdc, 200, 12, NULL);
    // White XOR blue is (255,255,0), yellow. Drawing the same line again XORs the same pixels and
    // brings the blue back, the usual way to draw and remove a rubber band.
    LineTo(hdc, 240, 12);
    Journal("a white line XORed over blue: %s", ColourText(GetPixel(hdc, 210, 12)));
    MoveToEx(hdc, 200, 12, NULL);
    LineTo(hdc, 240, 12);
    Journal("  twice: %s", ColourText(GetPixel(hdc, 210, 12)));
    // R2_NOT inverts the destination and ignores the pen's colour: blue gives yellow here too,
    // whatever pen is selected.
    SetROP2(hdc, R2_NOT);
    MoveToEx(hdc, 200, 14, NULL);
    LineTo(hdc, 240, 14);
    Journal("R2_NOT line: %s", ColourText(GetPixel(hdc, 210, 14)));
    HBRUSH red = CreateSolidBrush(kRed);
    HGDIOBJ oldBrush = SelectObject(hdc, red);
    SetROP2(hdc, R2_XORPEN);
    // The mix applies to both the outline and the interior: the white pen over blue gives yellow
    // at (200,20), the red brush over blue gives magenta at (205,25).
    Rectangle(hdc, 200, 20, 210, 30);
    Journal("R2_XORPEN Rectangle, white pen and red brush over blue: edge %s, inside %s", ColourText(GetPixel(hdc, 200, 20)),
            ColourText(GetPixel(hdc, 205, 25)));
    SetROP2(hdc, R2_NOTXORPEN);
    // R2_NOTXORPEN is the inverse of the XOR: red XOR blue is magenta, and its inverse is
    // (0,255,0) at the centre.
    Ellipse(hdc, 220, 20, 240, 40);
    Journal("R2_NOTXORPEN Ellipse: inside %s", ColourText(GetPixel(hdc, 230, 30)));
    RECT r = {212, 20, 218, 30};
    // Painted while R2_NOTXORPEN is still set, in the gap between the rectangle, which ends at
    // 209, and the ellipse, which starts at 220. Plain red shows that the mode was not applied.
    FillRect(hdc, &r, red);
    Journal("FillRect is not mixed: %s", ColourText(GetPixel(hdc, 214, 25)));
    Journal("SetROP2(R2_COPYPEN) -> previous %d", SetROP2(hdc, R2_COPYPEN));
    SelectObject(hdc, oldBrush);
    SelectObject(hdc, oldPen);
    DeleteObject(red);
    DeleteObject(white);
}

static void Objects(HDC hdc)
{
    // These comparisons also rely on Operations and Mixes having put back the pens and brushes
    // they replaced in this same DC.
    Journal("GetCurrentObject: pen BLACK_PEN %s, brush WHITE_BRUSH %s, font SYSTEM_FONT %s",
            YesNo(GetCurrentObject(hdc, OBJ_PEN) == GetStockObject(BLACK_PEN)),
            YesNo(GetCurrentObject(hdc, OBJ_BRUSH) == GetStockObject(WHITE_BRUSH)),
            YesNo(GetCurrentObject(hdc, OBJ_FONT) == GetStockObject(SYSTEM_FONT)));
    HPEN pen = CreatePen(PS_DASH, 1, kRed);
    LOGPEN logPen = {};
    int got = GetObjectA(pen, sizeof logPen, &logPen);
    Journal("GetObjectA(pen) -> %d: style %u, width %d, %s", got, logPen.lopnStyle, static_cast<int>(logPen.lopnWidth.x),
            ColourText(logPen.lopnColor));
    DeleteObject(pen);
    HBRUSH brush = CreateSolidBrush(kBlue);
    LOGBRUSH logBrush = {};
    got = GetObjectA(brush, sizeof logBrush, &logBrush);
    Journal("GetObjectA(brush) -> %d: style %u, %s", got, logBrush.lbStyle, ColourText(logBrush.lbColor));
    DeleteObject(brush);
    got = GetObjectA(GetStockObject(NULL_BRUSH), sizeof logBrush, &logBrush);
    Journal("GetObjectA(NULL_BRUSH) -> %d: style %u", got, logBrush.lbStyle);
    HBITMAP bitmap = CreateCompatibleBitmap(hdc, 5, 3);
    // With a NULL buffer, GetObjectA returns the size the structure needs, which makes it a cheap
    // test of whether a handle is still a bitmap; the next journal line uses it on the deleted
    // one.
    Journal("GetObjectA(bitmap, 0, NULL) -> %d", GetObjectA(bitmap, 0, NULL));
    DeleteObject(bitmap);
    Journal("GetObjectA(a deleted bitmap) -> %d", GetObjectA(bitmap, 0, NULL));
    Journal("CreateCompatibleBitmap(-1 x 5) -> NULL %s", YesNo(CreateCompatibleBitmap(hdc, -1, 5) == NULL));
    // A zero dimension is documented to give a 1 x 1 monochrome bitmap, not a failure. The
    // structure is zeroed first, so a failed call would show as 0 x 0 with 0 bits.
    HBITMAP empty = CreateCompatibleBitmap(hdc, 0, 0);
    BITMAP info = {};
    GetObjectA(empty, sizeof info, &info);
    Journal("CreateCompatibleBitmap(0 x 0): %d x %d, %d bit(s)", info.bmWidth, info.bmHeight, info.bmBitsPixel);
    DeleteObject(empty);
    // Ten thousand million pixels: at 4 bytes each that is 40 GB, chosen to be refused. If the
    // handle is NULL, the DeleteObject below has nothing to delete.
    HBITMAP huge = CreateCompatibleBitmap(hdc, 100000, 100000);
    Journal("CreateCompatibleBitmap(100000 x 100000) -> NULL %s", YesNo(huge == NULL));
    DeleteObject(huge);
}

// The same shapes, pixels and texts drawn with their corner at x, y.
static void Scene(HDC hdc, int x, int y)
{
    HBRUSH blue = CreateSolidBrush(kBlue);
    HPEN dashed = CreatePen(PS_DASH, 1, kRed);
    HGDIOBJ oldBrush = SelectObject(hdc, blue);
    Rectangle(hdc, x + 2, y + 2, x + 30, y + 20);
    Ellipse(hdc, x + 32, y + 2, x + 60, y + 36);
    HGDIOBJ oldPen = SelectObject(hdc, dashed);
    // This line is drawn while the background mode is OPAQUE and the background colour still
    // white, so the gaps between the dashes are painted white. Setting the yellow earlier would
    // colour them.
    MoveToEx(hdc, x, y + 38, NULL);
    LineTo(hdc, x + 99, y + 25);
    SelectObject(hdc, oldPen);
    SelectObject(hdc, oldBrush);
    SetPixel(hdc, x + 98, y + 1, kRed);
    SetBkColor(hdc, RGB(255, 255, 0));
    TextOutA(hdc, x + 62, y + 2, "Abc", 3);
    RECT box = {x + 62, y + 20, x + 100, y + 40};
    // TRANSPARENT keeps the yellow from being painted behind this second text, unlike the first.
    // The accented letters are single bytes in the ANSI code page.
    SetBkMode(hdc, TRANSPARENT);
    DrawTextA(hdc, "D\xE9j\xE0", -1, &box, DT_SINGLELINE | DT_CENTER);
    // The mode and colour go back to the defaults, because the window's DC is used again by the
    // caller and by the tests after it.
    SetBkMode(hdc, OPAQUE);
    SetBkColor(hdc, RGB(255, 255, 255));
    DeleteObject(dashed);
    DeleteObject(blue);
}

// The scene drawn into the window and into a colour memory DC copied beside
// it: the same pixels.
static void SameDrawing(HDC hdc)
{
    Fill(hdc, 0, 150, 210, 190, RGB(255, 255, 255));
    Scene(hdc, 0, 150);
    HDC memory = CreateCompatibleDC(hdc);
    HBITMAP bits = CreateCompatibleBitmap(hdc, 100, 40);
    HGDIOBJ old = SelectObject(memory, bits);
    // A new bitmap's contents are not to be relied on, so it gets the same white ground as the
    // window. The memory DC's own defaults match the state of the window's DC, which the
    // comparison needs.
    Fill(memory, 0, 0, 100, 40, RGB(255, 255, 255));
    Scene(memory, 0, 0);
    BitBlt(hdc, 110, 150, 100, 40, memory, 0, 0, SRCCOPY);
    int differ = 0, drawn = 0;
    for (int y = 0; y < 40; y++) {
        for (int x = 0; x < 100; x++) {
            COLORREF window = GetPixel(hdc, x, 150 + y);
            if (window != GetPixel(hdc, 110 + x, 150 + y)) differ++;
            // Counting the drawn pixels guards against two blank scenes passing as equal. The
            // rectangle alone covers 28 x 18 = 504 pixels, just over the threshold of 500.
            if (window != RGB(255, 255, 255)) drawn++;
        }
    }
    Journal("the scene in the window and in a memory DC: pixels drawn more than 500 %s, pixels that differ %d",
            YesNo(drawn > 500), differ);
    SelectObject(memory, old);
    DeleteObject(bits);
    DeleteDC(memory);
}

static void FarOutside(HDC hdc)
{
    HDC source = CreateCompatibleDC(hdc);
    HBITMAP bits = CreateCompatibleBitmap(hdc, 20, 20);
    HGDIOBJ old = SelectObject(source, bits);
    // This also wipes the scenes of SameDrawing, which have already been compared by then. The
    // pixel read at the end, (150,150), lies in this white area.
    Fill(hdc, 0, 100, 300, 200, RGB(255, 255, 255));
    // INT_MIN + INT_MAX is -1, so the destination ends left of and above the window, without the
    // sum itself overflowing.
    BOOL outside = BitBlt(hdc, INT_MIN, INT_MIN, INT_MAX, INT_MAX, source, 0, 0, SRCCOPY);
    // Here the destination is visible but the source is not: its coordinates run from INT_MIN to
    // -2 and never reach the bitmap at 0. A careless computation of the offset could wrap round
    // and draw.
    BOOL huge = BitBlt(hdc, 0, 100, INT_MAX, INT_MAX, source, INT_MIN, INT_MIN, SRCCOPY);
    BOOL stretched = StretchBlt(hdc, INT_MIN, INT_MIN, INT_MAX, INT_MAX, source, 0, 0, 20, 20, SRCCOPY);
    Journal("blits far outside -> %d %d %d, nothing drawn: %s", outside, huge, stretched, ColourText(GetPixel(hdc, 150, 150)));
    SelectObject(source, old);
    DeleteObject(bits);
    DeleteDC(source);
}

// A hatched brush and a clip region in a colour memory DC: FillRect unmixed,
// a Rectangle's hatch and its gaps (OPAQUE) mixed by SetROP2; the clip from
// the bitmap's size, narrowed by SelectClipRgn and given back by NULL, the
// region kept when another bitmap is selected.
static void MemoryHatchAndClip(HDC hdc)
{
    HDC memory = CreateCompatibleDC(hdc);
    RECT box;
    int kind = GetClipBox(memory, &box);
    Journal("a new memory DC's clip box: kind %d {%d,%d,%d,%d}", kind, static_cast<int>(box.left), static_cast<int>(box.top),
            static_cast<int>(box.right), static_cast<int>(box.bottom));
    HBITMAP bits = CreateCompatibleBitmap(hdc, 16, 16);
    HGDIOBJ old = SelectObject(memory, bits);
    kind = GetClipBox(memory, &box);
    Journal("  with a 16 x 16 bitmap: kind %d {%d,%d,%d,%d}", kind, static_cast<int>(box.left), static_cast<int>(box.top),
            static_cast<int>(box.right), static_cast<int>(box.bottom));
    Fill(memory, 0, 0, 16, 16, kBlue);
    HBRUSH hatch = CreateHatchBrush(HS_CROSS, kRed);
    LOGBRUSH logBrush = {};
    int got = GetObjectA(hatch, sizeof logBrush, &logBrush);
    Journal("GetObjectA(HS_CROSS brush) -> %d: style %u, %s, hatch %d", got, logBrush.lbStyle, ColourText(logBrush.lbColor),
            static_cast<int>(logBrush.lbHatch));
    SetROP2(memory, R2_XORPEN);
    SetBkMode(memory, TRANSPARENT);
    RECT r = {0, 0, 8, 8};
    FillRect(memory, &r, hatch);
    HGDIOBJ oldBrush = SelectObject(memory, hatch);
    HGDIOBJ oldPen = SelectObject(memory, GetStockObject(NULL_PEN));
    SetBkMode(memory, OPAQUE);
    // With a NULL_PEN a rectangle is one pixel smaller each way, so 17 and 9 make it fill exactly
    // columns 8 to 15 and rows 0 to 7, the hatch's second 8 x 8 tile.
    Rectangle(memory, 8, 0, 17, 9);
    SetROP2(memory, R2_COPYPEN);
    Journal("hatched FillRect, R2_XORPEN, TRANSPARENT, over blue: line %s, gap %s", ColourText(GetPixel(memory, 4, 1)),
            ColourText(GetPixel(memory, 1, 1)));
    // (12,1) and (9,1) are the points (4,1) and (1,1) of the first tile moved 8 to the right. Red
    // XOR blue gives magenta on the line; the gap takes the DC's white background colour, and
    // white XOR blue gives yellow.
    Journal("hatched Rectangle, R2_XORPEN, OPAQUE on white, over blue: line %s, gap %s", ColourText(GetPixel(memory, 12, 1)),
            ColourText(GetPixel(memory, 9, 1)));
    HRGN region = CreateRectRgn(0, 8, 8, 16);
    // SelectClipRgn works from a copy of the region, so the same handle can be selected again
    // below and deleted at the end.
    kind = SelectClipRgn(memory, region);
    GetClipBox(memory, &box);
    Journal("SelectClipRgn(memory DC, {0,8,8,16}) -> %d, clip box {%d,%d,%d,%d}", kind, static_cast<int>(box.left),
            static_cast<int>(box.top), static_cast<int>(box.right), static_cast<int>(box.bottom));
    Fill(memory, 0, 0, 16, 16, kRed);
    // The clip is lifted before the pixels are read, because GetPixel returns CLR_INVALID outside
    // the clip region. Of the three points only (1,9) lies inside it and should be red; the other
    // two should still be blue.
    kind = SelectClipRgn(memory, NULL);
    GetClipBox(memory, &box);
    Journal("SelectClipRgn(memory DC, NULL) -> %d, clip box {%d,%d,%d,%d}", kind, static_cast<int>(box.left),
            static_cast<int>(box.top), static_cast<int>(box.right), static_cast<int>(box.bottom));
    Journal("  red filled within the clip: (1,9) %s, (9,9) %s, (1,1) %s", ColourText(GetPixel(memory, 1, 9)),
            ColourText(GetPixel(memory, 9, 9)), ColourText(GetPixel(memory, 1, 1)));
    // A clip region stays the DC's when another bitmap is selected, and one
    // chosen while a memory DC holds its 1 x 1 stock bitmap holds once it has a larger one.
    SelectClipRgn(memory, region);
    HBITMAP other = CreateCompatibleBitmap(hdc, 20, 20);
    SelectObject(memory, other);
    kind = GetClipBox(memory, &box);
    Journal("SelectClipRgn({0,8,8,16}), then a 20 x 20 bitmap: kind %d {%d,%d,%d,%d}", kind, static_cast<int>(box.left),
            static_cast<int>(box.top), static_cast<int>(box.right), static_cast<int>(box.bottom));
    // Taking the 20 x 20 bitmap out of this DC is what allows it to be selected into the fresh
    // one.
    SelectObject(memory, bits);
    HDC fresh = CreateCompatibleDC(hdc);
    SelectClipRgn(fresh, region);
    SelectObject(fresh, other);
    kind = GetClipBox(fresh, &box);
    Journal("a new memory DC, SelectClipRgn({0,8,8,16}), then the 20 x 20 bitmap: kind %d {%d,%d,%d,%d}", kind,
            static_cast<int>(box.left), static_cast<int>(box.top), static_cast<int>(box.right), static_cast<int>(box.bottom));
    // Deleting the DC releases the bitmap it still holds, so this has to come before the
    // DeleteObject of that bitmap.
    DeleteDC(fresh);
    DeleteObject(other);
    SelectObject(memory, oldPen);
    SelectObject(memory, oldBrush);
    SelectObject(memory, old);
    DeleteObject(region);
    DeleteObject(hatch);
    DeleteObject(bits);
    DeleteDC(memory);
}

static LRESULT CALLBACK WndProc(HWND hwnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    switch (uMsg) {
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC hdc = BeginPaint(hwnd, &ps);
        // All the tests share this one DC, in this order, and each has to put back the objects,
        // colours and mixing mode it changed. GetPixel reads only what is visible, so the window
        // must be large enough and uncovered when this runs.
        Trap(hdc);
        Sprite(hdc);
        Operations(hdc);
        Stretching(hdc);
        Mixes(hdc);
        Objects(hdc);
        SameDrawing(hdc);
        FarOutside(hdc);
        MemoryHatchAndClip(hdc);
        // Tried only after the last drawing, since the DC may not survive the call.
        Journal("DeleteDC(the window's DC) -> %d", DeleteDC(hdc));
        EndPaint(hwnd, &ps);
        // DestroyWindow sends WM_DESTROY before it returns, which posts the quit message and ends
        // the loop in WinMain. This is why the tests run once, without any user action.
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
    // Zeroing the structure covers the fields not set below, such as the style, the icon and the
    // extra bytes.
    WNDCLASSA classe = {};
    classe.lpfnWndProc = WndProc;
    classe.hInstance = hInstance;
    classe.hCursor = LoadCursorA(NULL, IDC_ARROW);
    classe.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    classe.lpszClassName = "SPRITE MASK";
    if (RegisterClassA(&classe) == 0) return 1;
    // 320 x 240 is the outer size, frame and caption included. The client area left has to reach
    // at least 240 across and 190 down, the extent of the drawings that are read back.
    HWND hwnd = CreateWindowA("SPRITE MASK", "Sprite et masque", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT, 320,
                              240, NULL, NULL, hInstance, NULL);
    ShowWindow(hwnd, nCmdShow);
    MSG msg;
    while (GetMessageA(&msg, NULL, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return static_cast<int>(msg.wParam);
}
