// rect_functions: what each rectangle function gives for a table of cases
// (ordinary, empty, reversed, overlapping, touching, inside, huge values,
// null pointers): its result and the rectangle it wrote. No window.
// Actions: none. Journal: exact values, no normalisation.
// Where Wine and the documentation disagree: nowhere in these cases.
#include <windows.h>

#include "journal.h"

// Formats a rectangle for the journal in one of four static buffers used in turn, so up to four
// results can stand in one Journal call; a fifth would overwrite the first. The IntersectRect line
// of TwoRectangles needs three at once. A null pointer gives the word NULL and takes no buffer.
static const char* Text(const RECT* r)
{
    static char texts[4][64];
    static int next = 0;
    if (r == NULL) return "NULL";
    char* text = texts[next++ % 4];
    std::snprintf(text, sizeof texts[0], "{%d,%d,%d,%d}", (int) r->left, (int) r->top, (int) r->right, (int) r->bottom);
    return text;
}

// One case: its label in the journal and the two operands. Their order matters to SubtractRect,
// which takes b away from a.
struct Pair {
    const char* what;
    RECT a, b;
};

// Rectangles two at a time, for the functions of two rectangles.
static const Pair kPairs[] = {
    {"overlapping", {10, 10, 50, 40}, {30, 20, 80, 60}},
    {"inside", {0, 0, 100, 100}, {20, 30, 40, 50}},
    {"touching on the right", {0, 0, 10, 10}, {10, 0, 20, 10}},
    {"touching below", {0, 0, 10, 10}, {0, 10, 10, 20}},
    {"apart", {0, 0, 10, 10}, {50, 50, 60, 60}},
    {"the first empty", {5, 5, 5, 20}, {0, 0, 10, 10}},
    {"the second empty", {0, 0, 10, 10}, {3, 8, 9, 8}},
    {"both empty", {5, 5, 5, 5}, {7, 7, 2, 9}},
    {"the first reversed", {20, 20, 0, 0}, {5, 5, 15, 15}},
    {"negative", {-30, -20, -5, -1}, {-10, -10, 10, 10}},
    {"the same", {1, 2, 3, 4}, {1, 2, 3, 4}},
    {"a whole top strip", {0, 0, 40, 40}, {-5, -5, 45, 10}},
    {"a whole bottom strip", {0, 0, 40, 40}, {0, 30, 40, 40}},
    {"a whole left strip", {0, 0, 40, 40}, {-1, -1, 15, 41}},
    {"a whole right strip", {0, 0, 40, 40}, {25, 0, 40, 40}},
    {"a middle band", {0, 0, 40, 40}, {-1, 10, 41, 20}},
    {"a corner", {0, 0, 40, 40}, {20, 20, 60, 60}},
    {"all of it", {0, 0, 40, 40}, {-10, -10, 50, 50}},
};

static void TwoRectangles()
{
    for (size_t i = 0; i < sizeof kPairs / sizeof kPairs[0]; i++) {
        const Pair& p = kPairs[i];
        // Values that no case can produce, set again before each call, so that an output left
        // unwritten shows as such instead of repeating the previous result.
        RECT out = {111, 222, 333, 444};
        BOOL result = IntersectRect(&out, &p.a, &p.b);
        Journal("IntersectRect %s %s %s -> %d %s", p.what, Text(&p.a), Text(&p.b), result, Text(&out));
        out = {111, 222, 333, 444};
        result = UnionRect(&out, &p.a, &p.b);
        Journal("UnionRect %s -> %d %s", p.what, result, Text(&out));
        out = {111, 222, 333, 444};
        // The difference is cut only when b spans the whole width or height of a and reaches one
        // of its edges: {0,0,40,40} less {-5,-5,45,10} gives {0,10,40,40}. A corner or a middle
        // band would leave something that is not one rectangle, so a comes back whole.
        result = SubtractRect(&out, &p.a, &p.b);
        Journal("SubtractRect %s -> %d %s", p.what, result, Text(&out));
        Journal("EqualRect %s -> %d", p.what, EqualRect(&p.a, &p.b));
    }
}

static void OneRectangle()
{
    static const RECT kOnes[] = {{10, 20, 30, 40}, {0, 0, 0, 0}, {5, 5, 5, 9}, {9, 9, 3, 3}, {-8, -6, -2, -1}};
    for (size_t i = 0; i < sizeof kOnes / sizeof kOnes[0]; i++) {
        RECT r = kOnes[i];
        Journal("IsRectEmpty %s -> %d", Text(&r), IsRectEmpty(&r));
        // Each function changes its rectangle in place, so it works on a copy and r can still be
        // journaled as the input.
        RECT grown = r;
        // A positive amount moves both sides outwards, a negative one inwards: {10,20,30,40}
        // becomes {7,22,33,38}.
        BOOL result = InflateRect(&grown, 3, -2);
        Journal("InflateRect %s by 3,-2 -> %d %s", Text(&r), result, Text(&grown));
        RECT moved = r;
        result = OffsetRect(&moved, -7, 11);
        Journal("OffsetRect %s by -7,11 -> %d %s", Text(&r), result, Text(&moved));
    }
    RECT shrunk = {10, 10, 20, 20};
    // Shrinking by more than half the width crosses the sides: left 18, right 12, with top and
    // bottom both 15.
    InflateRect(&shrunk, -8, -5);
    Journal("InflateRect {10,10,20,20} by -8,-5 -> %s (reversed, empty: %d)", Text(&shrunk), IsRectEmpty(&shrunk));
    // Chosen so that all four sides leave the 32-bit range: left would be 2147483700 and wraps to
    // -2147483596.
    RECT edge = {2147483600, -2147483600, 2147483640, -2147483590};
    OffsetRect(&edge, 100, -100);
    Journal("OffsetRect past 32 bits wraps: %s", Text(&edge));
}

static void Points()
{
    RECT r = {10, 20, 30, 40};
    // The left and top edges count as inside, the right and bottom ones as outside: (10,20) and
    // (29,39) are in, (30,25) and (15,40) are out.
    static const POINT kPoints[] = {{10, 20}, {29, 39}, {30, 25}, {15, 40}, {9, 25}, {20, 19}, {20, 30}};
    for (size_t i = 0; i < sizeof kPoints / sizeof kPoints[0]; i++) {
        Journal("PtInRect %s (%d,%d) -> %d", Text(&r), (int) kPoints[i].x, (int) kPoints[i].y, PtInRect(&r, kPoints[i]));
    }
    // The point lies between the corners, but the test needs left <= x < right, and 30 <= 20
    // fails.
    RECT reversed = {30, 40, 10, 20};
    POINT inside = {20, 30};
    Journal("PtInRect reversed %s (20,30) -> %d", Text(&reversed), PtInRect(&reversed, inside));
}

static void Setting()
{
    RECT r = {1, 1, 1, 1};
    // The corners are stored as given, without sorting, so this leaves a reversed rectangle.
    BOOL result = SetRect(&r, 40, 30, 20, 10);
    Journal("SetRect -> %d %s", result, Text(&r));
    result = SetRectEmpty(&r);
    Journal("SetRectEmpty -> %d %s", result, Text(&r));
    RECT from = {-1, -2, 3, 4};
    result = CopyRect(&r, &from);
    Journal("CopyRect -> %d %s", result, Text(&r));
}

static void NullPointers()
{
    RECT r = {1, 2, 3, 4};
    POINT pt = {2, 3};
    Journal("SetRect(NULL) -> %d", SetRect(NULL, 1, 2, 3, 4));
    Journal("SetRectEmpty(NULL) -> %d", SetRectEmpty(NULL));
    // Of the calls here, the second CopyRect is the one given r as its destination, so the last
    // journal line shows whether a null source changed it.
    Journal("CopyRect(NULL, r) -> %d, CopyRect(r, NULL) -> %d", CopyRect(NULL, &r), CopyRect(&r, NULL));
    Journal("InflateRect(NULL) -> %d, OffsetRect(NULL) -> %d", InflateRect(NULL, 1, 1), OffsetRect(NULL, 1, 1));
    Journal("IntersectRect(NULL, r, r) -> %d, UnionRect(NULL, r, r) -> %d", IntersectRect(NULL, &r, &r),
            UnionRect(NULL, &r, &r));
    Journal("PtInRect(NULL) -> %d", PtInRect(NULL, pt));
    Journal("EqualRect(r, NULL) -> %d", EqualRect(&r, NULL));
    Journal("the rectangle is left as it was: %s", Text(&r));
}

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nCmdShow)
{
    (void) hInstance;
    (void) hPrevInstance;
    (void) lpCmdLine;
    (void) nCmdShow;
    Setting();
    OneRectangle();
    Points();
    TwoRectangles();
    NullPointers();
    // Written after every group has returned, so a run that stops inside one lacks this line.
    Journal("done");
    return 0;
}
