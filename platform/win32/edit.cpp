// The system class EDIT: a text field, single-line or multi-line. Its
// procedure keeps the selection (the caret at its end) and the limit,
// takes the user's typing and caret keys, and tells the parent EN_SETFOCUS,
// EN_KILLFOCUS, EN_UPDATE, EN_CHANGE and EN_MAXTEXT; drawn, it asks its
// parent for its colours (WM_PAINT); its text is the window's, set and read
// by DefWindowProcA.
#include "layer.h"

#include <algorithm>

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

// The selection replaced by `text`, the caret after it. A user's typing
// stops at the limit, and the parent is told with EN_MAXTEXT.
void ReplaceSelection(HWND hwnd, std::string text, bool byUser)
{
    text = OneLine(*FindWindow(hwnd), text);
    Control* c = ControlView(hwnd);
    if (byUser && text.size() > Room(hwnd)) {
        // Told first; the text then changes by what fits, if anything, and
        // the parent hears of a change all the same, as under Wine. What
        // fits goes into the text as the parent left it, which may be another.
        text.resize(Room(hwnd));
        NotifyParent(hwnd, EN_MAXTEXT);
        if ((c = ControlView(hwnd)) == nullptr) return;
        text.resize(std::min(text.size(), Room(hwnd)));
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

// EM_GETLINECOUNT: the lines ended by CR LF (a multi-line edit's own
// wrapping of long lines is the desktop's and is not counted).
LRESULT LineCount(HWND hwnd)
{
    if (!IsMultiline(*FindWindow(hwnd))) return 1;
    const std::string& text = TextOf(hwnd);
    LRESULT lines = 1;
    for (size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at + 2)) lines++;
    return lines;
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
            c->selStart = c->selEnd = static_cast<DWORD>(TextOf(hwnd).size());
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
