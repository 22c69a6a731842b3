// regions: regions made from rectangles and ellipses and combined in every
// mode, as the program observes them: the kind CombineRgn gives, GetRgnBox,
// PtInRegion at chosen points, the pixels of small ellipses, EqualRgn,
// OffsetRgn, RectInRegion, the errors for bad handles and modes; FillRgn,
// PaintRgn and FrameRgn read back by GetPixel; InvalidateRgn and ValidateRgn
// seen in the next WM_PAINT's rcPaint and GetClipBox; SelectClipRgn,
// ExtSelectClipRgn in each mode and SelectObject of a region, what FillRect
// then colours. Then the window closes itself.
// Actions: none. Journal: exact values (client coordinates); the client
// area's own size only as a relation.
// Elliptic regions: their box is the rectangle less its right and bottom
// edges, and the layer holds the pixels whose centre the ellipse inscribed in
// that box holds. The documentation gives no rule; Wine's ellipses are
// narrower at some sizes (an even side of the box: 7 x 7, 14 x 9), which are
// journaled by their box, centre and corners only.
// Where Wine and the documentation disagree: the region of
// CreateEllipticRgn(0,0,3,3) is the single rectangle {0,0,2,2}, a
// SIMPLEREGION as documented; Wine says COMPLEXREGION. (Wine
// crashes on CreateRectRgnIndirect(NULL), on which the documentation is
// silent; the layer returns NULL, and no case here calls it.)
#include <windows.h>

#include "journal.h"

// Runs a fixed script of GDI region calls inside one window and journals each result, so that two
// platforms can be compared line by line. The window procedure hands every WM_PAINT to Paint,
// which counts them: the first runs the region, ellipse, filling and clipping cases in turn, and
// each of the first two leaves an update region that brings the next. The third paint destroys the
// window, and WM_DESTROY ends the message loop. The cases share the paint's device context, so
// whatever one selects or clips has to be undone before the next reads pixels.
static const COLORREF kRed = RGB(255, 0, 0);
static const COLORREF kBlue = RGB(0, 0, 255);

// Returns one of four static buffers in rotation, so up to four results can stand in one Journal
// call, as Paint uses two. A fifth call overwrites the first, so a result must be used at once and
// not kept.
static const char* Text(const RECT& r)
{
    static char texts[4][64];
    static int next = 0;
    char* text = texts[next++ % 4];
    std::snprintf(text, sizeof texts[0], "{%d,%d,%d,%d}", (int) r.left, (int) r.top, (int) r.right, (int) r.bottom);
    return text;
}

// The four names stand for the return values 0 to 3 that region calls share; anything else shows
// as "other" rather than passing for one of them.
static const char* Kind(int kind)
{
    switch (kind) {
    case ERROR: return "ERROR";
    case NULLREGION: return "NULLREGION";
    case SIMPLEREGION: return "SIMPLEREGION";
    case COMPLEXREGION: return "COMPLEXREGION";
    }
    return "other";
}

// The region's box and which of the chosen points it holds ('1') or not ('0').
static void Describe(const char* what, HRGN region)
{
    // Points are chosen around the half-open edges of a (10,10)-(50,40) and b (30,20)-(80,60).
    // (49,39) is a's last pixel and (50,40) is already outside it, so a alone gives 1110110000 and
    // b alone 0011111000. The last two lie in the box of the union but in neither rectangle, which
    // tells a region from its box. Another point needs room in held, which must keep a place for
    // the terminator.
    static const POINT kPoints[] = {{10, 10}, {20, 15}, {49, 39}, {50, 40}, {40, 30}, {30, 20}, {79, 59}, {80, 60}, {20, 50}, {70, 15}};
    char held[16];
    int n = 0;
    for (const POINT& p : kPoints) held[n++] = PtInRegion(region, p.x, p.y) ? '1' : '0';
    held[n] = '\0';
    // Filled with values no case expects, so a GetRgnBox that fails without writing shows up as
    // {1,2,3,4}.
    RECT box = {1, 2, 3, 4};
    int kind = GetRgnBox(region, &box);
    Journal("%s: GetRgnBox -> %s %s, points %s", what, Kind(kind), Text(box), held);
}

// The pixels of a region, row by row, '#' where PtInRegion holds them.
static void Rows(const char* what, HRGN region, int right, int bottom)
{
    Journal("%s:", what);
    for (int y = -1; y <= bottom; y++) {
        char row[64];
        int n = 0;
        for (int x = -1; x <= right && n < 62; x++) row[n++] = PtInRegion(region, x, y) ? '#' : '.';
        row[n] = '\0';
        Journal("  %s", row);
    }
}

// Works on region handles alone and draws nothing. Several steps reuse what an earlier one left in
// result, joined or empty, so their order matters.
static void Combining()
{
    HRGN a = CreateRectRgn(10, 10, 50, 40);
    HRGN b = CreateRectRgn(30, 20, 80, 60);
    // CombineRgn replaces the contents of a region that exists already and does not create one,
    // hence this empty region as the destination.
    HRGN result = CreateRectRgn(0, 0, 0, 0);
    Describe("a (10,10)-(50,40)", a);
    Describe("b (30,20)-(80,60)", b);
    Describe("CreateRectRgn(0,0,0,0)", result);
    struct Mode {
        int mode;
        const char* name;
    } modes[] = {{RGN_AND, "RGN_AND"}, {RGN_OR, "RGN_OR"}, {RGN_XOR, "RGN_XOR"}, {RGN_DIFF, "RGN_DIFF"}, {RGN_COPY, "RGN_COPY"}};
    for (const Mode& m : modes) {
        int kind = CombineRgn(result, a, b, m.mode);
        char what[64];
        std::snprintf(what, sizeof what, "CombineRgn %s -> %s", m.name, Kind(kind));
        Describe(what, result);
    }
    // RGN_DIFF depends on the order of its sources: the loop took b from a, and this takes a from
    // b, leaving an L whose box is still b's, {30,20,80,60}.
    CombineRgn(result, b, a, RGN_DIFF);
    Describe("CombineRgn b RGN_DIFF a", result);
    // The modes run from 1 (RGN_AND) to 5 (RGN_COPY), so 0 and 6 are the nearest values outside
    // them. If neither call touches the destination, the line after repeats the box and points of
    // b less a.
    Journal("CombineRgn mode 0 -> %s, mode 6 -> %s", Kind(CombineRgn(result, a, b, 0)), Kind(CombineRgn(result, a, b, 6)));
    Describe("  the result is left as it was", result);
    // A stock pen is a live GDI handle of the wrong type, a different case from a NULL or deleted
    // handle.
    Journal("CombineRgn with a handle that is no region -> %s", Kind(CombineRgn(result, a, (HRGN) GetStockObject(BLACK_PEN), RGN_OR)));
    Journal("CombineRgn into NULL -> %s", Kind(CombineRgn(NULL, a, b, RGN_OR)));

    // The edges are half-open: left covers x 0 to 9 and right begins at 10, so they touch without
    // sharing a pixel. Their union is exactly the rectangle (0,0)-(20,10) and their intersection
    // is empty; left with below makes (0,0)-(10,20) likewise.
    HRGN left = CreateRectRgn(0, 0, 10, 10), right = CreateRectRgn(10, 0, 20, 10), below = CreateRectRgn(0, 10, 10, 20);
    HRGN joined = CreateRectRgn(0, 0, 0, 0);
    Journal("touching side by side, RGN_OR -> %s", Kind(CombineRgn(joined, left, right, RGN_OR)));
    Journal("touching one above the other, RGN_OR -> %s", Kind(CombineRgn(joined, left, below, RGN_OR)));
    Journal("touching, RGN_AND -> %s", Kind(CombineRgn(joined, left, right, RGN_AND)));
    Journal("the same, RGN_XOR -> %s", Kind(CombineRgn(joined, left, left, RGN_XOR)));
    Journal("the same, RGN_DIFF -> %s", Kind(CombineRgn(joined, left, left, RGN_DIFF)));

    // The same corners as a, given in the opposite order; EqualRgn(a, reversed) further down tells
    // whether they make the same region.
    HRGN reversed = CreateRectRgn(50, 40, 10, 10);
    Describe("CreateRectRgn(50,40,10,10)", reversed);
    // No width but a height of 15, so it holds no pixel although its coordinates are not zero.
    HRGN empty = CreateRectRgn(5, 5, 5, 20);
    Describe("CreateRectRgn(5,5,5,20)", empty);
    RECT r = {10, 10, 50, 40};
    HRGN indirect = CreateRectRgnIndirect(&r);
    Journal("EqualRgn(CreateRectRgnIndirect, a) -> %d, EqualRgn(a, reversed) -> %d, EqualRgn(a, b) -> %d",
            EqualRgn(indirect, a), EqualRgn(a, reversed), EqualRgn(a, b));
    HRGN ab = CreateRectRgn(0, 0, 0, 0), ba = CreateRectRgn(0, 0, 0, 0);
    CombineRgn(ab, a, b, RGN_OR);
    CombineRgn(ba, b, a, RGN_OR);
    // joined is empty here because its last use took left from itself. The second comparison is
    // thus between two empty regions made in different ways, and it would change meaning if joined
    // were reused before it.
    Journal("EqualRgn(a OR b, b OR a) -> %d, EqualRgn(empty, (0,0,0,0)) -> %d", EqualRgn(ab, ba), EqualRgn(empty, joined));

    // across shares only x 45 to 49 and y 35 to 39 with a, while touching starts at x 50, the
    // first column a leaves out. hole lies inside the overlap (30,20)-(50,40) that RGN_XOR
    // removes, so a test against the region's box alone would wrongly report a hit.
    RECT inside = {20, 15, 25, 18}, across = {45, 35, 100, 100}, touching = {50, 10, 60, 40}, hole = {32, 22, 48, 38};
    Journal("RectInRegion a: inside %d, across %d, touching its right %d", RectInRegion(a, &inside), RectInRegion(a, &across),
            RectInRegion(a, &touching));
    CombineRgn(result, a, b, RGN_XOR);
    Journal("RectInRegion a XOR b: in the hole %d, across it %d", RectInRegion(result, &hole), RectInRegion(result, &across));
    RECT backwards = {25, 18, 20, 15};
    Journal("RectInRegion a, sides reversed: %d", RectInRegion(a, &backwards));

    // Moves the region itself, not a copy: the box {10,10,80,60} becomes {15,0,85,50}. Describe
    // keeps its points fixed, so the string of held points changes too, to 0111110001.
    Journal("OffsetRgn(a XOR b, 5, -10) -> %s", Kind(OffsetRgn(result, 5, -10)));
    Describe("  moved", result);
    Journal("OffsetRgn(empty, 5, 5) -> %s", Kind(OffsetRgn(empty, 5, 5)));

    Journal("DeleteObject(region) -> %d", DeleteObject(reversed));
    RECT box;
    // The handle is used on purpose after its deletion, to record the error results. For the same
    // reason reversed is absent from the list deleted at the end.
    Journal("then GetRgnBox -> %s, DeleteObject again -> %d", Kind(GetRgnBox(reversed, &box)), DeleteObject(reversed));
    Journal("PtInRegion(NULL) -> %d, GetRgnBox(NULL) -> %s, OffsetRgn(NULL) -> %s", PtInRegion(NULL, 1, 1),
            Kind(GetRgnBox(NULL, &box)), Kind(OffsetRgn(NULL, 1, 1)));

    HGDIOBJ regions[] = {a, b, result, left, right, below, joined, empty, indirect, ab, ba};
    for (HGDIOBJ region : regions) DeleteObject(region);
}

static void Ellipses()
{
    // Every case starts at 0,0, which Rows relies on: it scans from -1 and takes only the right
    // and bottom limits.
    struct Case {
        int left, top, right, bottom;
    } cases[] = {{0, 0, 10, 8}, {0, 0, 12, 12}, {0, 0, 12, 5}, {0, 0, 3, 3}, {0, 0, 2, 9}, {0, 0, 1, 1}};
    for (const Case& c : cases) {
        HRGN region = CreateEllipticRgn(c.left, c.top, c.right, c.bottom);
        RECT box = {1, 2, 3, 4};
        int kind = GetRgnBox(region, &box);
        char what[96];
        std::snprintf(what, sizeof what, "CreateEllipticRgn(%d,%d,%d,%d): %s %s", c.left, c.top, c.right, c.bottom, Kind(kind),
                      Text(box));
        Rows(what, region, c.right, c.bottom);
        DeleteObject(region);
    }
    // Sizes whose pixels Wine and the layer's rule do not share: the box and the centre only.
    struct Size {
        int right, bottom;
    } sizes[] = {{7, 7}, {14, 9}};
    for (const Size& size : sizes) {
        HRGN region = CreateEllipticRgn(0, 0, size.right, size.bottom);
        RECT box = {1, 2, 3, 4};
        int kind = GetRgnBox(region, &box);
        // The corners are read from the box GetRgnBox has just filled, one pixel in from its
        // exclusive right and bottom. The centre uses integer halves: (3,3) for 7 x 7 and (7,4)
        // for 14 x 9.
        Journal("CreateEllipticRgn(0,0,%d,%d): %s %s, holds its centre %d, its box's corners %d%d%d%d", size.right, size.bottom,
                Kind(kind), Text(box), PtInRegion(region, size.right / 2, size.bottom / 2), PtInRegion(region, 0, 0),
                PtInRegion(region, box.right - 1, 0), PtInRegion(region, 0, box.bottom - 1),
                PtInRegion(region, box.right - 1, box.bottom - 1));
        DeleteObject(region);
    }
    RECT r = {0, 0, 30, 20};
    HRGN indirect = CreateEllipticRgnIndirect(&r);
    HRGN direct = CreateEllipticRgn(0, 0, 30, 20);
    RECT box;
    GetRgnBox(indirect, &box);
    Journal("CreateEllipticRgnIndirect(0,0,30,20): box %s, equal to CreateEllipticRgn: %d", Text(box), EqualRgn(indirect, direct));
    DeleteObject(indirect);
    DeleteObject(direct);
}

static void Pixels(HDC hdc, const char* what, const POINT* points, int count)
{
    char line[512];
    int n = std::snprintf(line, sizeof line, "%s:", what);
    // More than 40 bytes must remain before another point is added. snprintf returns the length it
    // wanted, not what it wrote, so n could otherwise pass the end of the buffer and sizeof line -
    // n would wrap round.
    for (int i = 0; i < count && n < (int) sizeof line - 40; i++) {
        n += std::snprintf(line + n, sizeof line - n, " (%d,%d) %s", (int) points[i].x, (int) points[i].y,
                           ColourText(GetPixel(hdc, points[i].x, points[i].y)));
    }
    Journal("%s", line);
}

// Draws in an area of its own, x 110 to 350 and y 100 to 160, which the rectangles of Clipping do
// not reach, so neither disturbs the pixels the other reads back.
static void Filling(HDC hdc)
{
    HBRUSH red = CreateSolidBrush(kRed), blue = CreateSolidBrush(kBlue);
    HRGN a = CreateRectRgn(110, 110, 150, 140), b = CreateRectRgn(130, 120, 180, 160), both = CreateRectRgn(0, 0, 0, 0);
    CombineRgn(both, a, b, RGN_XOR);
    Journal("FillRgn(a XOR b, red) -> %d", FillRgn(hdc, both, red));
    // In turn: a only, two points in the overlap that XOR leaves unpainted, b only, b's last
    // pixel, the pixel just past it, and one inside the box but in neither rectangle.
    POINT xorPoints[] = {{110, 110}, {140, 130}, {149, 139}, {150, 140}, {179, 159}, {180, 160}, {120, 150}};
    Pixels(hdc, "  pixels", xorPoints, 7);
    Journal("FillRgn(no region) -> %d, FillRgn(NULL_BRUSH) -> %d", FillRgn(hdc, NULL, red),
            FillRgn(hdc, a, (HBRUSH) GetStockObject(NULL_BRUSH)));
    // A system colour index plus one, cast to a brush, is the form FillRect and a window class
    // accept; this records what FillRgn makes of it. The pixel read next is already red from the
    // XOR fill, so it stays red if nothing is painted.
    Journal("FillRgn(COLOR_WINDOWTEXT + 1) -> %d", FillRgn(hdc, a, (HBRUSH) (COLOR_WINDOWTEXT + 1)));
    POINT windowText[] = {{120, 120}};
    Pixels(hdc, "  pixel", windowText, 1);

    HRGN oval = CreateEllipticRgn(200, 100, 240, 130);
    // PaintRgn takes no brush and uses the selected one. The old brush goes back before the
    // cleanup, since a brush still selected into a device context cannot be deleted.
    HGDIOBJ old = SelectObject(hdc, blue);
    Journal("PaintRgn(ellipse, blue selected) -> %d", PaintRgn(hdc, oval));
    POINT ovalPoints[] = {{220, 115}, {200, 100}, {201, 115}, {220, 100}, {239, 129}};
    Pixels(hdc, "  pixels", ovalPoints, 5);
    SelectObject(hdc, old);

    HRGN frame = CreateRectRgn(260, 100, 300, 140);
    Journal("FrameRgn(rect, red, 3, 2) -> %d", FrameRgn(hdc, frame, red, 3, 2));
    // Pairs on either side of each inner edge. With a width of 3 and a height of 2, the frame
    // covers x 260 to 262 and 297 to 299, and y 100 to 101 and 138 to 139; so (262,120) is framed
    // and (263,120) is not, (280,101) is and (280,102) is not.
    POINT framePoints[] = {{260, 100}, {262, 120}, {263, 120}, {280, 101}, {280, 102}, {299, 139}, {297, 120}, {296, 120}, {280, 138}, {280, 137}};
    Pixels(hdc, "  pixels", framePoints, 10);
    Journal("FrameRgn(negative width) -> %d", FrameRgn(hdc, frame, red, -1, 2));
    HRGN frameL = CreateRectRgn(310, 100, 330, 140), foot = CreateRectRgn(310, 120, 350, 140);
    // The destination is also a source. The stem and foot become one L, and the interior point
    // (320,130) shows whether the border follows the joined outline only.
    CombineRgn(frameL, frameL, foot, RGN_OR);
    Journal("FrameRgn(an L, blue, 1, 1) -> %d", FrameRgn(hdc, frameL, blue, 1, 1));
    POINT lPoints[] = {{310, 100}, {329, 110}, {328, 110}, {330, 120}, {340, 120}, {340, 121}, {349, 130}, {320, 139}, {320, 130}};
    Pixels(hdc, "  pixels", lPoints, 9);

    HGDIOBJ objects[] = {red, blue, a, b, both, oval, frame, frameL, foot};
    for (HGDIOBJ object : objects) DeleteObject(object);
}

static void Clipping(HDC hdc)
{
    HRGN clip = CreateRectRgn(380, 165, 420, 200), hole = CreateRectRgn(395, 175, 405, 185);
    CombineRgn(clip, clip, hole, RGN_DIFF);
    Journal("SelectClipRgn(a square with a hole) -> %s", Kind(SelectClipRgn(hdc, clip)));
    RECT box = {1, 2, 3, 4};
    int kind = GetClipBox(hdc, &box);
    Journal("  GetClipBox -> %s %s", Kind(kind), Text(box));
    Journal("  DeleteObject of the region, the context keeping a copy -> %d", DeleteObject(clip));
    HBRUSH red = CreateSolidBrush(kRed);
    // Reaches past the clip on every side, 10 pixels across and 5 down, so colour found outside
    // the square would mean the clip was not applied.
    RECT all = {370, 160, 430, 205};
    FillRect(hdc, &all, red);
    // The clip has to go before the pixels are read, because GetPixel gives CLR_INVALID for a
    // point outside the clipping region.
    Journal("SelectClipRgn(NULL) -> %s", Kind(SelectClipRgn(hdc, NULL)));
    POINT seen[] = {{380, 165}, {419, 199}, {400, 180}, {395, 175}, {394, 175}, {375, 180}, {420, 180}, {400, 200}};
    Pixels(hdc, "  pixels", seen, 8);
    HRGN square = CreateRectRgn(0, 0, 10, 10);
    // For a region, SelectObject returns the kind of region and not the object selected before, so
    // there is nothing to select back; SelectClipRgn(hdc, NULL) undoes it below.
    HGDIOBJ selected = SelectObject(hdc, square);
    Journal("SelectObject(a region) gives SIMPLEREGION: %s", YesNo(selected == (HGDIOBJ) SIMPLEREGION));
    kind = GetClipBox(hdc, &box);
    Journal("  GetClipBox -> %s %s", Kind(kind), Text(box));
    Journal("SelectClipRgn(not a region) -> %s", Kind(SelectClipRgn(hdc, (HRGN) red)));
    kind = GetClipBox(hdc, &box);
    Journal("  the clip is left as it was: %s %s", Kind(kind), Text(box));
    SelectClipRgn(hdc, NULL);

    // From no clip of the program's: RGN_OR keeps all; then two squares, less a corner.
    HRGN first = CreateRectRgn(330, 165, 350, 185), second = CreateRectRgn(345, 180, 365, 200), corner = CreateRectRgn(330, 165, 335, 170);
    Journal("ExtSelectClipRgn(RGN_OR) with no clip -> %s", Kind(ExtSelectClipRgn(hdc, first, RGN_OR)));
    kind = GetClipBox(hdc, &box);
    Journal("  the client area still: %s %s", Kind(kind), YesNo(box.left == 0 && box.top == 0 && box.right > 365 && box.bottom > 200));
    // RGN_COPY replaces the clip, which starts the sequence afresh; a union with the whole client
    // area would have hidden the shape of the squares.
    Journal("ExtSelectClipRgn(RGN_COPY) -> %s", Kind(ExtSelectClipRgn(hdc, first, RGN_COPY)));
    Journal("ExtSelectClipRgn(RGN_OR) -> %s", Kind(ExtSelectClipRgn(hdc, second, RGN_OR)));
    Journal("ExtSelectClipRgn(RGN_DIFF) -> %s", Kind(ExtSelectClipRgn(hdc, corner, RGN_DIFF)));
    kind = GetClipBox(hdc, &box);
    Journal("  GetClipBox -> %s %s", Kind(kind), Text(box));
    // A NULL region is accepted with RGN_COPY only, and 9 is no mode. The fill that follows shows
    // whether the clip survived both calls.
    Journal("ExtSelectClipRgn(NULL, RGN_AND) -> %s, mode 9 -> %s", Kind(ExtSelectClipRgn(hdc, NULL, RGN_AND)),
            Kind(ExtSelectClipRgn(hdc, first, 9)));
    RECT most = {325, 160, 370, 205};
    FillRect(hdc, &most, red);
    Journal("ExtSelectClipRgn(NULL, RGN_COPY) -> %s", Kind(ExtSelectClipRgn(hdc, NULL, RGN_COPY)));
    // (330,165) falls in the removed corner and (335,165) just beside it. (355,170) and (340,195)
    // are inside the box but in neither square, so they tell a clip to the region from a clip to
    // its box.
    POINT parts[] = {{330, 165}, {335, 165}, {349, 184}, {364, 199}, {355, 170}, {340, 195}, {336, 170}};
    Pixels(hdc, "  pixels", parts, 7);
    HGDIOBJ made[] = {square, hole, red, first, second, corner};
    for (HGDIOBJ object : made) DeleteObject(object);
}

// Number of WM_PAINT messages so far, which serves as the step of the script in Paint.
static int paints = 0;

// Each step journals what the previous one left to repaint, then sets up the next after EndPaint.
// Paint 1 invalidates a XOR b, whose box {10,10,80,60} is what paint 2 should report; paint 2
// leaves the lower half of a 100 by 100 square, {0,50,100,100}, for paint 3. A step that left no
// update region would bring no further WM_PAINT, and the window would not close itself.
static void Paint(HWND hwnd)
{
    PAINTSTRUCT ps;
    HDC hdc = BeginPaint(hwnd, &ps);
    paints++;
    RECT clip = {1, 2, 3, 4};
    int kind = GetClipBox(hdc, &clip);
    if (paints == 1) {
        RECT client;
        GetClientRect(hwnd, &client);
        Journal("WM_PAINT 1: GetClipBox -> %s, the client area: %s", Kind(kind), YesNo(EqualRect(&clip, &client)));
        Combining();
        Ellipses();
        Filling(hdc);
        Clipping(hdc);
    } else {
        Journal("WM_PAINT %d: rcPaint %s, GetClipBox -> %s %s", paints, Text(ps.rcPaint), Kind(kind), Text(clip));
    }
    EndPaint(hwnd, &ps);
    if (paints == 1) {
        HRGN a = CreateRectRgn(10, 10, 50, 40), b = CreateRectRgn(30, 20, 80, 60);
        CombineRgn(a, a, b, RGN_XOR);
        // FALSE leaves the background unerased. The window keeps its own update region, so a can
        // be deleted straight after.
        Journal("InvalidateRgn(a XOR b) -> %d", InvalidateRgn(hwnd, a, FALSE));
        Journal("InvalidateRgn(not a region) -> %d", InvalidateRgn(hwnd, (HRGN) GetStockObject(BLACK_PEN), FALSE));
        DeleteObject(a);
        DeleteObject(b);
    } else if (paints == 2) {
        RECT all = {0, 0, 100, 100};
        InvalidateRect(hwnd, &all, FALSE);
        HRGN top = CreateRectRgn(0, 0, 100, 50);
        Journal("ValidateRgn(the top half) -> %d", ValidateRgn(hwnd, top));
        DeleteObject(top);
    } else {
        HDC dc = GetDC(hwnd);
        RECT client;
        GetClientRect(hwnd, &client);
        // A context from GetDC is not limited to an update region as BeginPaint's is, so its clip
        // is compared with the whole client area.
        kind = GetClipBox(dc, &clip);
        Journal("GetDC: GetClipBox -> %s, the client area: %s", Kind(kind), YesNo(EqualRect(&clip, &client)));
        ReleaseDC(hwnd, dc);
        // Sends WM_DESTROY before it returns, so hwnd must not be used after this call.
        DestroyWindow(hwnd);
    }
}

static LRESULT CALLBACK WndProc(HWND hwnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    switch (uMsg) {
    case WM_PAINT:
        Paint(hwnd);
        return 0;
    case WM_DESTROY:
        Journal("WM_DESTROY");
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcA(hwnd, uMsg, wParam, lParam);
}

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nCmdShow)
{
    (void) hPrevInstance;
    (void) lpCmdLine;
    // The structure starts uninitialised, so every field is assigned below, the unused ones too.
    WNDCLASSA classe;
    classe.style = 0;
    classe.lpfnWndProc = WndProc;
    classe.cbClsExtra = 0;
    classe.cbWndExtra = 0;
    classe.hInstance = hInstance;
    classe.hIcon = LoadIconA(NULL, IDI_APPLICATION);
    classe.hCursor = LoadCursorA(NULL, IDC_ARROW);
    // BeginPaint erases with this brush, so a point that no drawing reached reads back as white.
    classe.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    classe.lpszMenuName = NULL;
    classe.lpszClassName = "REGIONS";
    if (RegisterClassA(&classe) == 0) return 1;
    // The pixels read back reach x 420 and y 200, so a smaller window would put some of them
    // outside the client area and change the journal.
    HWND hwnd = CreateWindowA("REGIONS", "Regions", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT, 450, 250, NULL,
                              NULL, hInstance, NULL);
    ShowWindow(hwnd, nCmdShow);
    MSG msg;
    // GetMessageA returns 0 for the WM_QUIT that PostQuitMessage posts, and that message's wParam
    // becomes the exit code.
    while (GetMessageA(&msg, NULL, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return static_cast<int>(msg.wParam);
}
