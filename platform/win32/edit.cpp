// The system class EDIT: a text field, single-line or multi-line. Its
// procedure keeps the selection (the caret at its end) and the limit,
// takes the user's typing and caret keys, and tells the parent EN_SETFOCUS,
// EN_KILLFOCUS, EN_UPDATE, EN_CHANGE and EN_MAXTEXT; drawn, it asks its
// parent for its colours (WM_PAINT); its text is the window's, set and read
// by DefWindowProcA.
#include "layer.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <map>

namespace win32 {

namespace {

// The most text a user may type into an edit before EM_SETLIMITTEXT.
const DWORD kDefaultLimit = 32767;
// What EM_SETLIMITTEXT 0 sets for a single-line edit.
const DWORD kLargestLimit = 0x7FFFFFFE;

bool IsMultiline(const Window& window)
{
    return (window.style & ES_MULTILINE) != 0;
}

std::string& TextOf(HWND hwnd)
{
    return EditWindow(hwnd)->title;
}

DWORD Lower(const Control& c)
{
    return std::min(c.selStart, c.selEnd);
}

DWORD Upper(const Control& c)
{
    return std::max(c.selStart, c.selEnd);
}

// A single-line edit keeps its text up to the first line break.
std::string OneLine(const Window& window, const std::string& text)
{
    return IsMultiline(window) ? text : text.substr(0, text.find_first_of("\r\n"));
}

// The edit's text changed: the parent hears of it before (EN_UPDATE) and
// after (EN_CHANGE) it shows, as Windows sends them.
void Changed(HWND hwnd)
{
    NotifyParent(hwnd, EN_UPDATE);
    ShowControl(hwnd);
    NotifyParent(hwnd, EN_CHANGE);
}

// What the user may still type into the edit in place of its selection.
size_t Room(HWND hwnd)
{
    const Control& c = *ControlView(hwnd);
    size_t kept = TextOf(hwnd).size() - (Upper(c) - Lower(c));
    return kept >= c.limit ? 0 : c.limit - kept;
}

// The edit draws its text this far in from each side of the control, and a
// multi-line edit's first line this far below its top.
const int kTextInset = 3;
const int kTopInset = 2;

// The width of a vertical scroll bar (GetSystemMetrics' SM_CXVSCROLL), outside the client area.
const int kScrollBarWidth = 17;

// The width the edit's text is laid out in: its client area's (without its
// WS_VSCROLL scroll bar), less the insets.
int TextRoom(const Control& c)
{
    int client = static_cast<int>(c.place.right - c.place.left) - ((c.style & WS_VSCROLL) ? kScrollBarWidth : 0);
    return std::max(1, client - 2 * kTextInset);
}

// The text as the edit shows it (a password's characters as asterisks).
std::string ShownText(const Window& window)
{
    return (window.style & ES_PASSWORD) ? std::string(window.title.size(), '*') : window.title;
}

// How many characters of `text` fit in place of the selection: within the
// limit and, in a single-line edit without ES_AUTOHSCROLL, which does not
// scroll, within its width.
size_t Fitting(HWND hwnd, const std::string& text)
{
    size_t fits = std::min(text.size(), Room(hwnd));
    const Window& window = *FindWindow(hwnd);
    if (IsMultiline(window) || (window.style & ES_AUTOHSCROLL)) return fits;
    const Control& c = *window.control;
    std::string shown = ShownText(window);
    shown.erase(Lower(c), Upper(c) - Lower(c));
    bool password = (window.style & ES_PASSWORD) != 0;
    while (fits > 0) {
        std::string longer = shown;
        longer.insert(Lower(c), password ? std::string(fits, '*') : text.substr(0, fits));
        if (TextWidth(c.font, longer) <= TextRoom(c)) break;
        fits--;
    }
    return fits;
}

// The selection replaced by `text`, the caret after it. A user's typing
// stops at the limit (and at the width of a single-line edit that does not
// scroll), and the parent is told with EN_MAXTEXT.
void ReplaceSelection(HWND hwnd, std::string text, bool byUser)
{
    text = OneLine(*FindWindow(hwnd), text);
    Control* c = ControlView(hwnd);
    if (byUser && Fitting(hwnd, text) < text.size()) {
        // Told first; the text then changes by what fits, if anything, and
        // the parent hears of a change all the same, as under Wine. What
        // fits goes into the text as the parent left it, which may be another.
        text.resize(Fitting(hwnd, text));
        NotifyParent(hwnd, EN_MAXTEXT);
        if ((c = ControlView(hwnd)) == nullptr) return;
        text.resize(Fitting(hwnd, text));
    } else if (text.empty() && c->selStart == c->selEnd) {
        return;
    }
    DWORD from = Lower(*c);
    TextOf(hwnd).replace(from, Upper(*c) - from, text);
    c->selStart = c->selEnd = from + static_cast<DWORD>(text.size());
    Changed(hwnd);
}

// Backspace: the selection, or the character before the caret (both bytes of a line break).
void EraseBack(HWND hwnd)
{
    Control* c = ControlView(hwnd);
    if (c->selStart == c->selEnd) {
        if (c->selEnd == 0) return;
        bool lineBreak = c->selEnd >= 2 && TextOf(hwnd).compare(c->selEnd - 2, 2, "\r\n") == 0;
        c->selStart = c->selEnd - (lineBreak ? 2 : 1);
    }
    ReplaceSelection(hwnd, "", false);
}

// A character typed into an edit: text, a line break (multi-line edits),
// a tab (multi-line edits) or Backspace; a read-only edit takes none, an
// ES_NUMBER edit only digits.
void Typed(HWND hwnd, unsigned char character)
{
    const Window& window = *FindWindow(hwnd);
    if ((window.style & ES_READONLY) != 0) return;
    if (character == '\b') {
        EraseBack(hwnd);
        return;
    }
    bool multiline = IsMultiline(window);
    if (character == '\r' && multiline) {
        ReplaceSelection(hwnd, "\r\n", true);
        return;
    }
    if (character == '\t' && multiline) {
        ReplaceSelection(hwnd, "\t", true);
        return;
    }
    if (character < 0x20 || character == 0x7F) return;
    if ((window.style & ES_NUMBER) != 0 && (character < '0' || character > '9')) {
        MessageBeep(0);
        return;
    }
    ReplaceSelection(hwnd, std::string(1, static_cast<char>(character)), true);
}

// The caret keys of an edit: Left, Right, Home, End, and Delete.
void CaretKey(HWND hwnd, WPARAM key)
{
    Control* c = ControlView(hwnd);
    DWORD size = static_cast<DWORD>(TextOf(hwnd).size());
    DWORD at = c->selEnd;
    switch (key) {
    case VK_LEFT: at = c->selStart != c->selEnd ? Lower(*c) : at > 0 ? at - 1 : 0; break;
    case VK_RIGHT: at = c->selStart != c->selEnd ? Upper(*c) : std::min(size, at + 1); break;
    case VK_HOME: at = 0; break;
    case VK_END: at = size; break;
    case VK_DELETE:
        if ((FindWindow(hwnd)->style & ES_READONLY) != 0) return;
        if (c->selStart == c->selEnd && at < size) c->selEnd = at + 1;
        ReplaceSelection(hwnd, "", false);
        return;
    default: return;
    }
    c->selStart = c->selEnd = at;
    ShowControl(hwnd);
}

// EM_GETSEL: the selection's start and end, also written where wParam and
// lParam point (when they are not NULL); the return value has them in its
// low and high words, or is -1 when either is past 65535, as Windows documents.
LRESULT Selection(const Control& c, WPARAM start, LPARAM end)
{
    if (start != 0) *reinterpret_cast<DWORD*>(start) = Lower(c);
    if (end != 0) *reinterpret_cast<DWORD*>(end) = Upper(c);
    if (Upper(c) > 0xFFFF) return -1;
    return static_cast<LRESULT>(static_cast<DWORD>(MAKELONG(Lower(c), Upper(c))));
}

// EM_SETSEL: -1 as the start takes the selection away; an end of -1, or
// past the text, is the end of the text.
void SetSelection(HWND hwnd, WPARAM start, LPARAM end)
{
    Control& c = *ControlView(hwnd);
    DWORD size = static_cast<DWORD>(TextOf(hwnd).size());
    if (static_cast<int>(start) == -1) {
        c.selStart = c.selEnd;
        return;
    }
    auto bounded = [size](long long value) { return value < 0 || value > size ? size : static_cast<DWORD>(value); };
    c.selStart = bounded(static_cast<int>(start));
    c.selEnd = bounded(static_cast<int>(end));
}

// A line as the edit shows it: from `start` to `end` of its text, without its CR LF.
struct Line {
    size_t start, end;
};

// The width each byte of the edit's text is shown at (a password's as an asterisk).
using Advances = std::array<int, 256>;

// Measured once per font (a password's once per font too): an edit's text
// is laid out again at every change.
const Advances& AdvancesOf(const Control& c)
{
    static std::map<std::pair<int, bool>, Advances> measured;
    bool password = (c.style & ES_PASSWORD) != 0;
    auto [found, fresh] = measured.try_emplace({c.font, password});
    if (fresh) {
        for (int byte = 0; byte < 256; byte++) {
            found->second[static_cast<size_t>(byte)] = CharWidth(c.font, password ? '*' : static_cast<char>(byte));
        }
    }
    return found->second;
}

int AdvanceOf(const Advances& advances, char byte)
{
    return advances[static_cast<unsigned char>(byte)];
}

// Where a line too long for the edit's width, from `from` to `end`, breaks:
// after its last space that fits (a space just past the width stays on the
// line), else inside a word longer than the width; `end` when all fits.
size_t BreakOf(const std::string& text, const Advances& advances, int room, size_t from, size_t end)
{
    int width = 0;
    size_t space = std::string::npos;
    for (size_t at = from; at < end; at++) {
        width += AdvanceOf(advances, text[at]);
        if (width > room) {
            if (text[at] == ' ') return at + 1;
            return space != std::string::npos ? space + 1 : std::max(at, from + 1);
        }
        if (text[at] == ' ') space = at;
    }
    return end;
}

// The lines of the edit's text from `start`, the start of a line, on,
// added to `lines`: a single-line edit's one; a multi-line edit's, ended by
// CR LF and, without ES_AUTOHSCROLL, wrapped by words at its width.
void AddLines(const std::string& text, const Control& c, const Advances& advances, size_t start, std::vector<Line>& lines)
{
    bool multiline = (c.style & ES_MULTILINE) != 0;
    bool wraps = multiline && (c.style & ES_AUTOHSCROLL) == 0;
    int room = TextRoom(c);
    for (;;) {
        size_t end = multiline ? text.find("\r\n", start) : std::string::npos;
        if (end == std::string::npos) end = text.size();
        for (size_t from = start; wraps;) {
            size_t next = BreakOf(text, advances, room, from, end);
            if (next == end) {
                start = from;
                break;
            }
            lines.push_back({from, next});
            from = next;
        }
        lines.push_back({start, end});
        if (end == text.size()) return;
        start = end + 2;
    }
}

// The last layout made, kept because the text is laid out again at every
// change (a program may ask EM_GETLINECOUNT at each EN_CHANGE): a change
// at `p` leaves the lines before the one holding it, but one, as they were,
// since a line's break depends on no character past the next line's end.
struct Layout {
    HWND handle = nullptr;
    DWORD style = 0;
    int font = 0, room = 0;
    std::string text;
    std::vector<Line> lines;
};

// How many bytes two texts begin with alike: compared a block at a time
// (memcmp's speed), then byte by byte in the block that differs.
size_t CommonPrefix(const std::string& a, const std::string& b)
{
    const size_t kBlock = 256, shorter = std::min(a.size(), b.size());
    size_t at = 0;
    while (at + kBlock <= shorter && std::memcmp(a.data() + at, b.data() + at, kBlock) == 0) at += kBlock;
    while (at < shorter && a[at] == b[at]) at++;
    return at;
}

const std::vector<Line>& LinesOf(const std::string& text, const Control& c, const Advances& advances)
{
    static Layout last;
    bool same = last.handle == c.handle && last.style == c.style && last.font == c.font && last.room == TextRoom(c);
    size_t changed = 0;
    if (same) {
        changed = CommonPrefix(text, last.text);
        if (changed == text.size() && text.size() == last.text.size()) return last.lines;
    }
    auto holding = std::upper_bound(last.lines.begin(), last.lines.end(), changed,
                                    [](size_t at, const Line& line) { return at < line.start; });
    size_t kept = same ? static_cast<size_t>(std::max<std::ptrdiff_t>(holding - last.lines.begin() - 2, 0)) : 0;
    last.lines.resize(kept);
    size_t start = kept == 0 ? 0 : last.lines.back().end;
    if (kept > 0 && (c.style & ES_MULTILINE) && text.compare(start, 2, "\r\n") == 0) start += 2;
    AddLines(text, c, advances, start, last.lines);
    last = {c.handle, c.style, c.font, TextRoom(c), text, std::move(last.lines)};
    return last.lines;
}

// EM_GETLINECOUNT: the lines the edit shows.
LRESULT LineCount(HWND hwnd)
{
    const Window& window = *FindWindow(hwnd);
    return static_cast<LRESULT>(LinesOf(window.title, *window.control, AdvancesOf(*window.control)).size());
}

// Where a click at `at` puts the caret: on the line under it, at the
// character boundary nearest to it.
DWORD CaretAt(HWND hwnd, POINT at)
{
    const Window& window = *FindWindow(hwnd);
    const Control& c = *window.control;
    const std::string& text = window.title;
    const Advances& advances = AdvancesOf(c);
    const std::vector<Line>& lines = LinesOf(text, c, advances);
    long long row = IsMultiline(window) ? (at.y - kTopInset) / std::max(1, FaceOf(c.font).cell) : 0;
    const Line& line = lines[static_cast<size_t>(std::clamp<long long>(row, 0, static_cast<long long>(lines.size()) - 1))];
    int width = 0;
    for (size_t i = line.start; i < line.end; i++) width += AdvanceOf(advances, text[i]);
    DWORD align = window.style & 0x3;
    long long x = align == ES_CENTER  ? kTextInset + (TextRoom(c) - width) / 2
                  : align == ES_RIGHT ? kTextInset + TextRoom(c) - width
                                      : kTextInset;
    size_t nearest = line.start;
    long long distance = LLONG_MAX;
    for (size_t i = line.start;; i++) {
        if (std::llabs(at.x - x) < distance) {
            nearest = i;
            distance = std::llabs(at.x - x);
        }
        if (i == line.end) break;
        x += AdvanceOf(advances, text[i]);
    }
    return static_cast<DWORD>(nearest);
}

// WM_CREATE: the text as the edit keeps it, the default limit, and
// WS_BORDER taken off the style: the edit draws its frame inside its
// client area, as Wine's does.
void Created(HWND hwnd)
{
    Window& window = *EditWindow(hwnd);
    window.title = OneLine(window, window.title);
    window.style &= ~static_cast<DWORD>(WS_BORDER);
    ControlView(hwnd)->limit = kDefaultLimit;
    ShowControl(hwnd);
}

}  // namespace

std::vector<std::string> EditLines(const Control& c)
{
    std::vector<std::string> shown;
    for (const Line& line : LinesOf(c.text, c, AdvancesOf(c))) {
        size_t length = line.end - line.start;
        shown.push_back((c.style & ES_PASSWORD) ? std::string(length, '*') : c.text.substr(line.start, length));
    }
    return shown;
}

LRESULT CALLBACK EditProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    Control* c = ControlView(hwnd);
    switch (message) {
    case WM_CREATE:
        Created(hwnd);
        return 0;
    case WM_SETTEXT: {
        std::string text = lParam != 0 ? reinterpret_cast<const char*>(lParam) : "";
        DefWindowProcA(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(OneLine(*FindWindow(hwnd), text).c_str()));
        if ((c = ControlView(hwnd)) == nullptr) return TRUE;
        c->selStart = c->selEnd = 0;
        // EN_CHANGE: not sent for a multi-line edit's WM_SETTEXT, as Windows documents.
        if (!IsMultiline(*FindWindow(hwnd))) {
            Changed(hwnd);
        } else {
            ShowControl(hwnd);
        }
        return TRUE;
    }
    case WM_SETFONT:
        SetControlFont(hwnd, reinterpret_cast<HGDIOBJ>(wParam));
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(c->fontObject);
    case WM_PAINT:
        PaintControl(hwnd);
        return 0;
    case WM_SETFOCUS:
        NotifyParent(hwnd, EN_SETFOCUS);
        return 0;
    case WM_KILLFOCUS:
        NotifyParent(hwnd, EN_KILLFOCUS);
        return 0;
    case WM_LBUTTONDOWN:
        SetFocus(hwnd);
        if ((c = ControlView(hwnd)) != nullptr) {
            c->selStart = c->selEnd = CaretAt(hwnd, {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))});
            ShowControl(hwnd);
        }
        return 0;
    case WM_LBUTTONUP:
    case WM_KEYUP:
        return 0;
    case WM_KEYDOWN:
        CaretKey(hwnd, wParam);
        return 0;
    case WM_CHAR:
        Typed(hwnd, static_cast<unsigned char>(wParam));
        return 0;
    case EM_GETSEL: return Selection(*c, wParam, lParam);
    case EM_SETSEL:
        SetSelection(hwnd, wParam, lParam);
        ShowControl(hwnd);
        return 0;
    case EM_REPLACESEL:
        ReplaceSelection(hwnd, lParam != 0 ? reinterpret_cast<const char*>(lParam) : "", false);
        return 0;
    case EM_GETLINECOUNT: return LineCount(hwnd);
    case EM_SETLIMITTEXT:
        c->limit = wParam != 0 ? static_cast<DWORD>(wParam) : kLargestLimit;
        return 0;
    }
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

}  // namespace win32
