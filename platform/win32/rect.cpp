// Rectangles: the RECT functions of USER32. A rectangle holds the points
// left <= x < right and top <= y < bottom; it is empty when right <= left
// or bottom <= top. Arithmetic wraps at 32 bits, as Windows' does, and a
// null pointer makes the function fail (FALSE), never crash.
#include "layer.h"
#include "trace.h"

#include <cstdint>

namespace win32 {

namespace {

// a + b with 32-bit wrap-around, defined where signed overflow is not.
LONG Wrapped(LONG a, long long b)
{
    return static_cast<LONG>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

}  // namespace

bool SameRect(const RECT& a, const RECT& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

}  // namespace win32

using namespace win32;

// SetRect: the rectangle of those sides, as given (not reordered).
BOOL WINAPI SetRect(LPRECT lprc, int xLeft, int yTop, int xRight, int yBottom)
{
    Trace trace("SetRect");
    trace.pointer("lprc", lprc).number("xLeft", xLeft).number("yTop", yTop).number("xRight", xRight).number("yBottom", yBottom);
    if (lprc == nullptr) return trace.returns(FALSE);
    *lprc = {xLeft, yTop, xRight, yBottom};
    return trace.returns(TRUE);
}

// SetRectEmpty: all four sides 0.
BOOL WINAPI SetRectEmpty(LPRECT lprc)
{
    Trace trace("SetRectEmpty");
    trace.pointer("lprc", lprc);
    if (lprc == nullptr) return trace.returns(FALSE);
    *lprc = {0, 0, 0, 0};
    return trace.returns(TRUE);
}

// CopyRect: lprcDst becomes lprcSrc.
BOOL WINAPI CopyRect(LPRECT lprcDst, const RECT* lprcSrc)
{
    Trace trace("CopyRect");
    trace.pointer("lprcDst", lprcDst).rect("lprcSrc", lprcSrc);
    if (lprcDst == nullptr || lprcSrc == nullptr) return trace.returns(FALSE);
    *lprcDst = *lprcSrc;
    return trace.returns(TRUE);
}

// InflateRect: left and right move dx outwards, top and bottom dy (inwards
// for negative amounts); the result may be empty or reversed.
BOOL WINAPI InflateRect(LPRECT lprc, int dx, int dy)
{
    Trace trace("InflateRect");
    trace.rect("lprc", lprc).number("dx", dx).number("dy", dy);
    if (lprc == nullptr) return trace.returns(FALSE);
    *lprc = {Wrapped(lprc->left, -static_cast<long long>(dx)), Wrapped(lprc->top, -static_cast<long long>(dy)),
             Wrapped(lprc->right, dx), Wrapped(lprc->bottom, dy)};
    return trace.returns(TRUE);
}

// OffsetRect: the rectangle moved by dx, dy.
BOOL WINAPI OffsetRect(LPRECT lprc, int dx, int dy)
{
    Trace trace("OffsetRect");
    trace.rect("lprc", lprc).number("dx", dx).number("dy", dy);
    if (lprc == nullptr) return trace.returns(FALSE);
    *lprc = {Wrapped(lprc->left, dx), Wrapped(lprc->top, dy), Wrapped(lprc->right, dx), Wrapped(lprc->bottom, dy)};
    return trace.returns(TRUE);
}

// IntersectRect: the part both hold; when they share none (one of them
// empty, or only touching), lprcDst is set empty and the result is FALSE.
BOOL WINAPI IntersectRect(LPRECT lprcDst, const RECT* lprcSrc1, const RECT* lprcSrc2)
{
    Trace trace("IntersectRect");
    trace.pointer("lprcDst", lprcDst).rect("lprcSrc1", lprcSrc1).rect("lprcSrc2", lprcSrc2);
    if (lprcDst == nullptr || lprcSrc1 == nullptr || lprcSrc2 == nullptr) return trace.returns(FALSE);
    RECT both = IsEmpty(*lprcSrc1) || IsEmpty(*lprcSrc2) ? RECT{0, 0, 0, 0} : Intersection(*lprcSrc1, *lprcSrc2);
    *lprcDst = both;
    return trace.returns(IsEmpty(both) ? FALSE : TRUE);
}

// UnionRect: the smallest rectangle holding both, an empty one ignored;
// both empty, lprcDst is set empty and the result is FALSE.
BOOL WINAPI UnionRect(LPRECT lprcDst, const RECT* lprcSrc1, const RECT* lprcSrc2)
{
    Trace trace("UnionRect");
    trace.pointer("lprcDst", lprcDst).rect("lprcSrc1", lprcSrc1).rect("lprcSrc2", lprcSrc2);
    if (lprcDst == nullptr || lprcSrc1 == nullptr || lprcSrc2 == nullptr) return trace.returns(FALSE);
    std::vector<RECT> held;
    for (const RECT* r : {lprcSrc1, lprcSrc2}) {
        if (!IsEmpty(*r)) held.push_back(*r);
    }
    *lprcDst = Bounds(held);
    return trace.returns(held.empty() ? FALSE : TRUE);
}

// SubtractRect: lprcSrc1 without lprcSrc2 where what is left is a
// rectangle (lprcSrc2 covers a whole side of it), else lprcSrc1 unchanged;
// FALSE, lprcDst set empty, when nothing is left.
BOOL WINAPI SubtractRect(LPRECT lprcDst, const RECT* lprcSrc1, const RECT* lprcSrc2)
{
    Trace trace("SubtractRect");
    trace.pointer("lprcDst", lprcDst).rect("lprcSrc1", lprcSrc1).rect("lprcSrc2", lprcSrc2);
    if (lprcDst == nullptr || lprcSrc1 == nullptr || lprcSrc2 == nullptr) return trace.returns(FALSE);
    RECT rest = *lprcSrc1;
    RECT cut = IsEmpty(rest) || IsEmpty(*lprcSrc2) ? RECT{0, 0, 0, 0} : Intersection(rest, *lprcSrc2);
    if (!IsEmpty(cut)) {
        if (cut.left == rest.left && cut.right == rest.right) {
            if (cut.top == rest.top) {
                rest.top = cut.bottom;
            } else if (cut.bottom == rest.bottom) {
                rest.bottom = cut.top;
            }
        } else if (cut.top == rest.top && cut.bottom == rest.bottom) {
            if (cut.left == rest.left) {
                rest.left = cut.right;
            } else if (cut.right == rest.right) {
                rest.right = cut.left;
            }
        }
    }
    bool remains = !IsEmpty(rest);
    *lprcDst = remains ? rest : RECT{0, 0, 0, 0};
    return trace.returns(remains ? TRUE : FALSE);
}

// PtInRect: whether the rectangle holds the point (its right and bottom sides excluded).
BOOL WINAPI PtInRect(const RECT* lprc, POINT pt)
{
    Trace trace("PtInRect");
    trace.rect("lprc", lprc).number("pt.x", pt.x).number("pt.y", pt.y);
    bool in = lprc != nullptr && pt.x >= lprc->left && pt.x < lprc->right && pt.y >= lprc->top && pt.y < lprc->bottom;
    return trace.returns(in ? TRUE : FALSE);
}

// IsRectEmpty: whether the rectangle has no area; TRUE for a null pointer.
BOOL WINAPI IsRectEmpty(const RECT* lprc)
{
    Trace trace("IsRectEmpty");
    trace.rect("lprc", lprc);
    return trace.returns(lprc == nullptr || IsEmpty(*lprc) ? TRUE : FALSE);
}

// EqualRect: whether the four sides are the same; FALSE for a null pointer.
BOOL WINAPI EqualRect(const RECT* lprc1, const RECT* lprc2)
{
    Trace trace("EqualRect");
    trace.rect("lprc1", lprc1).rect("lprc2", lprc2);
    return trace.returns(lprc1 != nullptr && lprc2 != nullptr && SameRect(*lprc1, *lprc2) ? TRUE : FALSE);
}
