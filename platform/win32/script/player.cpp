// WIN32_SCRIPT=FILE: runs the program without a display. Each time the
// program waits for a message, the next user action of FILE happens:
//   move X Y        the client area now starts at screen X, Y (WM_MOVE)
//   mouse X Y       the pointer moves over the client area (WM_MOUSEMOVE)
//   mouse X Y left  the same with the left button held
//   ldown X Y, lup X Y, rdown X Y, rup X Y, mdown X Y, mup X Y, ldouble X Y
//                   button presses and releases (left, right, middle)
//   wheel X Y DELTA the wheel turned over client X, Y (WHEEL_DELTA a notch)
//   leave           the pointer leaves the window (a `mouse` line brings it back)
//   key VK [down|up]  a key pressed, released, or both; VK is a number, a
//                   VK_ name of windows.h or a letter or digit
//   type TEXT       the rest of the line (UTF-8) typed, key by key
//   size W H        the client area resized to W x H (at most the screen, 1280 x 1024)
//   minimize, restore, maximize   the buttons of the title bar
//   wait MS         MS milliseconds pass on the program's clock
//   screenshot FILE the client area saved as a PNG file
// Each acts on the active window: the one that has the keyboard (an open
// dialog box, say), else the last enabled one.
//   menu ID [POS]   the user opens the drop-down of the bar at position POS
//                   (from 0; without it, the one that holds ID), then chooses
//                   the item ID (nothing for a grayed or disabled item; an ID
//                   in no menu is posted all the same). While a shortcut menu
//                   is open, its item ID; `key VK_ESCAPE` or a button pressed
//                   dismisses it (the press then reaches the window), other
//                   keys and moves do nothing
//   click ID        a click in the middle of the control ID of the active window
//   focus ID        the control ID takes the keyboard, as a click into it gives it
//   pick ID TEXT    a click on the item TEXT (UTF-8) of the list box ID, where
//                   it is shown (nothing when no item shown has that text)
//   close           the close box (WM_CLOSE)
//   answer N        the next message box, or the shell's question, is closed
//                   with button N (6 Oui, 7 Non for the question)
//   answer escape   the next message box gets the Escape key; `key` lines
//                   right after a box opens go to it (Return, space, Tab, Escape),
//                   and `wait` lines let the program's timers run under it
//   in a file dialog (« Ouvrir », « Enregistrer sous »): `type NAME` fills
//                   its file name (a name, or a path, relative to the dialog's
//                   folder or absolute), `key VK_RETURN` chooses it, `key
//                   VK_ESCAPE` (or `answer escape`) cancels, `wait` lets time pass;
//                   in a colour dialog the same, `type R G B` (0 to 255) giving
//                   the colour
// Blank lines and lines starting with # are skipped. A bad line (a line
// holding a NUL byte is one) or a script that cannot be read ends the run
// with status 2 before the program starts. When the script is used up, up
// to ten seconds pass while timers run, then the user closes the active
// window, then the next; if the program still waits with a window it was
// asked to close still open, the session ends (GetMessageA returns 0). A
// message box open then gets its default button once those seconds are over.
#include "script.h"

#include "../backend.h"
#include "../shell/dialogue.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <map>
#include <set>

namespace win32 {

namespace {

// The characters a key types on a US keyboard, Shift as held (the layer
// adds the control characters).
std::string Typed(int key, bool shift)
{
    if (key >= 'A' && key <= 'Z') return std::string(1, static_cast<char>(shift ? key : key + 'a' - 'A'));
    if (key >= '0' && key <= '9') return std::string(1, shift ? ")!@#$%^&*("[key - '0'] : static_cast<char>(key));
    if (key >= VK_NUMPAD0 && key <= VK_NUMPAD9) return std::string(1, static_cast<char>('0' + key - VK_NUMPAD0));
    return key == VK_SPACE ? " " : "";
}

// The key of a Windows-1252 character typed: its letter or digit key, the
// space bar, or VK_PACKET for the others, as Windows' SendInput gives them.
int KeyOf(unsigned char c)
{
    if (c >= 'a' && c <= 'z') return c - 'a' + 'A';
    if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return c;
    return c == ' ' ? VK_SPACE : VK_PACKET;
}

// Where a maximised client area starts and how big it is, on the script's
// 1280 x 1024 screen: Windows 10's maximised caption is 23 pixels high.
const int kScreenWidth = 1280;
const int kScreenHeight = 1024;
const int kMaximizedCaption = 23;

// The virtual clock starts here, as a machine up for a while.
const DWORD kClockStart = 100000;
// How long timers may run once the script is used up, before the user closes.
const int kIdleMilliseconds = 10000;

// The player is the backend and the shell's dialogue at once: the question
// takes its answer from the same lines as the message boxes.
class ScriptBackend : public Backend, private ShellDialogue {
public:
    explicit ScriptBackend(const char* path) { load(path); }

    void createControl(const Control&) override {}
    void updateControl(const Control&) override {}
    void focusControl(HWND, const Control*) override {}
    void destroyControl(const Control&) override {}

    void placeWindow(const Window& window, Placement wanted) override
    {
        if (wanted == Placement::Minimized) minimize(window.handle);
        if (wanted == Placement::Maximized) maximize(window.handle);
        if (wanted == Placement::Normal) restore(window.handle);
    }

    void showBox(const MessageBoxView& box) override
    {
        std::vector<int> buttons = BoxButtons(box.type);
        size_t focus = static_cast<size_t>(std::find(buttons.begin(), buttons.end(), DefaultButton(box.type)) - buttons.begin());
        boxes_.push_back({box.handle, box.type, focus});
    }

    void showPopupMenu(const PopupMenuView& popup) override { popup_ = popup.handle; }
    void closePopupMenu(HWND) override { popup_ = nullptr; }

    void closeBox(HWND box) override
    {
        boxes_.erase(std::find_if(boxes_.begin(), boxes_.end(), [box](const Box& b) { return b.handle == box; }));
    }

    void showFileDialog(const FileDialogView& dialog) override
    {
        choosers_.push_back({dialog.handle, false, dialog.name, dialog.filter, 0, false});
    }

    void showColorDialog(const ColorDialogView& dialog) override
    {
        choosers_.push_back({dialog.handle, true, "", 0, dialog.initial, false});
    }

    void closeChooser(HWND dialog) override
    {
        choosers_.erase(std::find_if(choosers_.begin(), choosers_.end(), [dialog](const Chooser& c) { return c.handle == dialog; }));
    }

    // A console program waits for no message: its question takes the answer
    // that the last wait brought, or else the next line when it is an answer.
    int confirm(const Window*, const std::string&, const std::string&) override
    {
        if (answer_ == 0 && !actions_.empty() && actions_.front().verb == "answer") {
            answer_ = actions_.front().x;
            actions_.pop_front();
        }
        int button = answer_ > 0 ? answer_ : IDNO;  // Non: the default button
        answer_ = 0;
        return button;
    }

    ShellDialogue& shellDialogue() override { return *this; }
    SIZE screenSize() override { return {kScreenWidth, kScreenHeight}; }

    RECT workArea() override { return {0, 0, kScreenWidth, kScreenHeight}; }
    DWORD milliseconds() override { return clock_; }
    void sleep(DWORD milliseconds) override { clock_ += milliseconds; }

    void waitForUser(int timeout) override
    {
        if (waiting_ > 0) {
            pass(timeout);
            return;
        }
        if (!boxes_.empty()) {
            playBox(timeout);
            return;
        }
        if (!choosers_.empty()) {
            playChooser(timeout);
            return;
        }
        if (popup_ != nullptr) {
            playPopup(timeout);
            return;
        }
        std::vector<HWND> live = LiveWindows();
        if (actions_.empty()) {
            if (!idle(timeout)) endSession(live);
            return;
        }
        Action action = actions_.front();
        actions_.pop_front();
        if (action.verb == "answer") {
            answer_ = action.x;
        } else if (action.verb == "wait") {
            waiting_ = action.x;
            pass(timeout);
        } else if (!live.empty()) {
            perform(ActiveWindow(), action);
        }
    }

private:
    void load(const char* path)
    {
        std::FILE* file = std::fopen(path, "r");
        if (file == nullptr) {
            std::fprintf(stderr, "WIN32_SCRIPT %s: %s\n", path, std::strerror(errno));
            std::exit(2);
        }
        std::string line;
        for (int number = 1; ReadLine(file, line); number++) {
            // Blank: only the white space that also separates words, \v and \f included.
            bool nul = line.back() == '\0';
            bool tooLong = line.size() > kLongestLine && line.back() != '\n';
            if (!nul && !tooLong && (line.find_first_not_of(" \t\n\v\f\r") == std::string::npos || line[0] == '#')) continue;
            Action action;
            std::string problem = nul ? "a NUL byte" : tooLong ? "a line longer than 4 MiB" : Parse(line, action);
            if (!problem.empty()) {
                std::fprintf(stderr, "WIN32_SCRIPT %s:%d: %s\n", path, number, problem.c_str());
                std::exit(2);
            }
            actions_.push_back(action);
        }
        if (std::ferror(file)) {
            std::fprintf(stderr, "WIN32_SCRIPT %s: %s\n", path, std::strerror(errno));
            std::exit(2);
        }
        std::fclose(file);
    }

    // The box opened last takes the answer that the last wait brought, or
    // else the script's next answer and key lines, as a user closes it:
    // Return or the space bar press the button that has the keyboard (at
    // first the default one), Tab moves on to the next, Escape closes it as
    // Windows documents (not a Oui/Non box). A wait lets time pass under it,
    // and the release of the button whose press opened it reaches the
    // window as on Windows, where it was queued before the box came. Any
    // other line finds it closed with its default button; so does the end
    // of the script, once the timers have run as they run then.
    void playBox(int timeout)
    {
        Box& box = boxes_.back();
        int button = answer_ > 0 ? answer_ : answer_ < 0 ? EscapeButton(box.type) : 0;
        answer_ = 0;
        if (button == 0 && !actions_.empty() && IsRelease(actions_.front().verb)) {
            Action release = actions_.front();
            actions_.pop_front();
            std::vector<HWND> windows = LiveWindows();
            if (!windows.empty()) perform(windows.front(), release);
            return;
        }
        if (button == 0 && actions_.empty() && idle(timeout)) return;
        if (button == 0 && !actions_.empty() && actions_.front().verb == "wait") {
            waiting_ = actions_.front().x;
            actions_.pop_front();
            pass(timeout);
            return;
        }
        if (button == 0 && !actions_.empty() && (actions_.front().verb == "answer" || actions_.front().verb == "key")) {
            Action a = actions_.front();
            actions_.pop_front();
            std::vector<int> buttons = BoxButtons(box.type);
            if (a.verb == "answer") {
                button = a.x > 0 ? a.x : EscapeButton(box.type);
            } else if (a.text != "up") {
                if (a.x == VK_TAB) box.focus = (box.focus + 1) % buttons.size();
                if (a.x == VK_RETURN || a.x == VK_SPACE) button = buttons[box.focus];
                if (a.x == VK_ESCAPE) button = EscapeButton(box.type);
            }
            if (button != 0) AnswerFromUser(box.handle, button);
            return;
        }
        AnswerFromUser(box.handle, button != 0 ? button : DefaultButton(box.type));
    }

    // The file or colour dialog open takes the script's next lines as a
    // user fills it: the first `type` replaces the name a file dialog shows
    // (selected, as in Windows' dialog), the next ones add to it, and in a
    // colour dialog `type R G B` sets the colour; Return chooses, Escape
    // cancels, a wait lets time pass under it. Any other line, or the end
    // of the script once the timers have run, finds it cancelled.
    void playChooser(int timeout)
    {
        Chooser& chooser = choosers_.back();
        if (actions_.empty()) {
            if (!idle(timeout)) AnswerFromUser(chooser.handle, IDCANCEL);
            return;
        }
        const Action& a = actions_.front();
        bool down = a.verb == "key" && a.text != "up";
        if (a.verb == "wait") {
            waiting_ = a.x;
            actions_.pop_front();
            pass(timeout);
        } else if (a.verb == "type") {
            chooser.name = (chooser.typed ? chooser.name : "") + a.text;
            chooser.typed = true;
            if (chooser.color) chooser.colour = ColourTyped(a.text, chooser.colour);
            actions_.pop_front();
        } else if (down && a.x == VK_RETURN) {
            actions_.pop_front();
            if (chooser.color) {
                ColorFromUser(chooser.handle, chooser.colour);
            } else {
                FileFromUser(chooser.handle, chooser.name, chooser.filter);
            }
        } else if (a.verb == "key" && !(down && a.x == VK_ESCAPE)) {
            actions_.pop_front();  // a key that does nothing in the dialog (a release)
        } else {
            if (a.verb == "key" || (a.verb == "answer" && a.x < 0)) actions_.pop_front();
            AnswerFromUser(chooser.handle, IDCANCEL);
        }
    }

    // "R G B" typed into a colour dialog, each 0 to 255; anything else leaves
    // the colour as it was.
    static COLORREF ColourTyped(const std::string& text, COLORREF was)
    {
        int red, green, blue;
        char rest;
        if (std::sscanf(text.c_str(), "%d %d %d %c", &red, &green, &blue, &rest) != 3) return was;
        for (int channel : {red, green, blue}) {
            if (channel < 0 || channel > 255) return was;
        }
        return RGB(red, green, blue);
    }

    // The shortcut menu open takes the script's next line: `menu ID` chooses
    // ID, Escape or a button pressed dismisses it (the press then plays as
    // usual: it reaches the window, as under Wine), a wait lets time pass;
    // any other line is used up doing nothing. At the end of the script the
    // user dismisses it.
    void playPopup(int timeout)
    {
        HWND popup = popup_;
        if (actions_.empty()) {
            MenuChosenFromUser(popup, 0);
            return;
        }
        Action a = actions_.front();
        actions_.pop_front();
        if (a.verb == "wait") {
            waiting_ = a.x;
            pass(timeout);
        } else if (a.verb == "menu") {
            MenuChosenFromUser(popup, static_cast<UINT>(a.x));
        } else if (a.verb == "key" && a.x == VK_ESCAPE && a.text != "up") {
            MenuChosenFromUser(popup, 0);
        } else if (a.verb == "ldown" || a.verb == "rdown" || a.verb == "mdown" || a.verb == "ldouble") {
            MenuChosenFromUser(popup, 0);
            std::vector<HWND> windows = LiveWindows();
            if (!windows.empty()) perform(windows.front(), a);
        }
    }

    static bool IsRelease(const std::string& verb) { return verb == "lup" || verb == "rup" || verb == "mup"; }

    // Once the script is used up, time passes while timers run (up to the
    // next one), for ten seconds at most; false when it is over or no
    // timer runs.
    bool idle(int timeout)
    {
        if (timeout < 0 || idle_ <= 0) return false;
        int step = std::min(std::max(timeout, 1), idle_);
        idle_ -= step;
        clock_ += static_cast<DWORD>(step);
        return true;
    }

    // Time passes while the script waits: up to the next timer, one
    // millisecond for a program that only peeks, or the whole wait.
    void pass(int timeout)
    {
        int step = timeout < 0 ? waiting_ : std::min(std::max(timeout, 1), waiting_);
        waiting_ -= step;
        clock_ += static_cast<DWORD>(step);
    }

    bool down(int key) const { return keys_.count(key) != 0; }

    // The keys and buttons held, as a desktop tells them before each action.
    Held held() const
    {
        Held h;
        h.shift = down(VK_SHIFT) || down(VK_LSHIFT) || down(VK_RSHIFT);
        h.control = down(VK_CONTROL) || down(VK_LCONTROL) || down(VK_RCONTROL);
        h.alt = down(VK_MENU) || down(VK_LMENU) || down(VK_RMENU);
        h.left = buttons_.count(Button::Left) != 0;
        h.middle = buttons_.count(Button::Middle) != 0;
        h.right = buttons_.count(Button::Right) != 0;
        return h;
    }

    void press(HWND window, int key)
    {
        Held before = held();
        keys_.insert(key);
        KeyFromUser(window, static_cast<UINT>(key), true, before, Typed(key, before.shift));
    }

    void release(HWND window, int key)
    {
        Held before = held();
        keys_.erase(key);
        KeyFromUser(window, static_cast<UINT>(key), false, before, "");
    }

    void type(HWND window, const std::string& utf8)
    {
        for (char c : AnsiFromUtf8(utf8)) {
            auto key = static_cast<UINT>(KeyOf(static_cast<unsigned char>(c)));
            KeyFromUser(window, key, true, held(), std::string(1, c));
            KeyFromUser(window, key, false, held(), "");
        }
    }

    // A press, a second click or a release, the button held from a press to its release.
    void button(HWND window, Button which, bool pressed, bool second, POINT at)
    {
        ButtonFromUser(window, which, pressed, at, held(), second);
        if (pressed) {
            buttons_.insert(which);
        } else {
            buttons_.erase(which);
        }
    }

    // The placement before a maximise, for the restore.
    struct Normal {
        POINT origin;
        SIZE client;
        bool maximizedBeforeMinimize;
    };

    Normal& normalOf(HWND window) { return normals_[window]; }

    void minimize(HWND window)
    {
        const Window* w = FindWindow(window);
        if (w == nullptr) return;
        normalOf(window).maximizedBeforeMinimize = w->placement == Placement::Maximized;
        SendFromUser(window, WM_SIZE, SIZE_MINIMIZED, 0);
    }

    void maximize(HWND window)
    {
        const Window* w = FindWindow(window);
        if (w == nullptr) return;
        if (w->placement == Placement::Normal) normalOf(window) = {ClientOrigin(*w), ClientSize(*w), false};
        int menuBar = w->menu != nullptr ? kMenuBarHeight : 0;
        PlaceFromUser(window, Placement::Maximized, {0, kMaximizedCaption + menuBar},
                      {kScreenWidth, kScreenHeight - kMaximizedCaption - menuBar});
    }

    void restore(HWND window)
    {
        const Window* w = FindWindow(window);
        if (w == nullptr) return;
        if (w->placement == Placement::Minimized) {
            if (normalOf(window).maximizedBeforeMinimize) {
                maximize(window);
            } else {
                SIZE client = {w->width - 2 * kFrameSide, w->height - kFrameTop - kFrameSide - (w->menu != nullptr ? kMenuBarHeight : 0)};
                SendFromUser(window, WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.cx, client.cy));
            }
        } else if (w->placement == Placement::Maximized) {
            const Normal& normal = normalOf(window);
            PlaceFromUser(window, Placement::Normal, normal.origin, normal.client);
        }
    }

    void screenshot(HWND window, const std::string& path)
    {
        const Window* w = FindWindow(window);
        if (w != nullptr && !SavePng(WithControls(*w), path)) {
            std::fprintf(stderr, "WIN32_SCRIPT screenshot %s: %s\n", path.c_str(), std::strerror(errno));
            std::exit(2);
        }
    }

    void perform(HWND window, const Action& a)
    {
        LPARAM at = MAKELPARAM(a.x, a.y);
        POINT point = {a.x, a.y};
        const std::string& v = a.verb;
        if (v == "move") SendFromUser(window, WM_MOVE, 0, at);
        if (v == "mouse") {
            Held h = held();
            h.left = h.left || a.left;
            PointerFromUser(window, point, h);
        }
        if (v == "ldown" || v == "lup" || v == "ldouble") button(window, Button::Left, v != "lup", v == "ldouble", point);
        if (v == "rdown" || v == "rup") button(window, Button::Right, v == "rdown", false, point);
        if (v == "mdown" || v == "mup") button(window, Button::Middle, v == "mdown", false, point);
        if (v == "leave") LeaveFromUser(window);
        if (v == "wheel") WheelFromUser(window, a.delta / static_cast<double>(WHEEL_DELTA), point, held());
        if (v == "key" && a.text != "up") press(window, a.x);
        if (v == "key" && a.text != "down") release(window, a.x);
        if (v == "type") type(window, a.text);
        // A user's mouse cannot make the window larger than the screen.
        if (v == "size") {
            SendFromUser(window, WM_SIZE, SIZE_RESTORED, MAKELPARAM(std::min(a.x, kScreenWidth), std::min(a.y, kScreenHeight)));
        }
        if (v == "minimize") minimize(window);
        if (v == "maximize") maximize(window);
        if (v == "restore") restore(window);
        if (v == "screenshot") screenshot(window, a.text);
        if (v == "menu") MenuCommandFromUser(window, static_cast<UINT>(a.x), a.y);
        if (v == "close") SendFromUser(window, WM_CLOSE, 0, 0);
        if (v == "click") click(window, a.x);
        if (v == "focus") focus(window, a.x);
        if (v == "pick") pick(window, a.x, AnsiFromUtf8(a.text));
    }

    static const Control* controlOf(HWND window, int id)
    {
        for (const Control* c : ControlsOf(window)) {
            if (c->id == id) return c;
        }
        return nullptr;
    }

    // A press and a release of the left button over the middle of the control.
    void click(HWND window, int id)
    {
        const Control* c = controlOf(window, id);
        if (c == nullptr) return;
        POINT at = {(c->place.left + c->place.right) / 2, (c->place.top + c->place.bottom) / 2};
        PointerFromUser(window, at, held());
        button(window, Button::Left, true, false, at);
        button(window, Button::Left, false, false, at);
    }

    // A click in the middle of the row where the list box shows that item.
    void pick(HWND window, int id, const std::string& text)
    {
        const Control* c = controlOf(window, id);
        if (c == nullptr || c->kind != ControlKind::ListBox) return;
        const int border = c->bordered ? 1 : 0, line = FaceOf(c->font).cell;
        const int shown = (c->place.bottom - c->place.top - 2 * border) / line;
        for (int i = c->top; i < static_cast<int>(c->items.size()) && i < c->top + shown; i++) {
            if (c->items[static_cast<size_t>(i)].text != text) continue;
            POINT at = {(c->place.left + c->place.right) / 2, c->place.top + border + (i - c->top) * line + line / 2};
            PointerFromUser(window, at, held());
            button(window, Button::Left, true, false, at);
            button(window, Button::Left, false, false, at);
            return;
        }
    }

    void focus(HWND, int id)
    {
        const Control* c = nullptr;
        for (HWND window : LiveWindows()) {
            if (c == nullptr) c = controlOf(window, id);
        }
        if (c != nullptr) FocusFromUser(c->handle);
    }

    // The script is used up: the user closes the active window (an open
    // dialog box before its owner), and if the program goes on waiting all
    // the same with that window open, the session ends.
    void endSession(const std::vector<HWND>& live)
    {
        HWND active = ActiveWindow();
        if (live.empty() || closed_.count(active) != 0) {
            EndSession();
            return;
        }
        closed_.insert(active);
        SendFromUser(active, WM_CLOSE, 0, 0);
    }

    // A message box open, and which of its buttons has the keyboard.
    struct Box {
        HWND handle;
        UINT type;
        size_t focus;
    };

    std::deque<Action> actions_;
    // A file or colour dialog open, and the file name or colour it shows.
    struct Chooser {
        HWND handle;
        bool color;
        std::string name;
        size_t filter;
        COLORREF colour;
        bool typed;
    };

    std::vector<Box> boxes_;  // the boxes open, the latest last
    std::vector<Chooser> choosers_;  // the file or colour dialog open, if any
    HWND popup_ = nullptr;    // the shortcut menu open
    int answer_ = 0;  // -1: Escape
    std::set<HWND> closed_;  // the windows the user closed once the script was used up
    DWORD clock_ = kClockStart;
    int waiting_ = 0;
    int idle_ = kIdleMilliseconds;
    std::set<int> keys_;
    std::set<Button> buttons_;
    std::map<HWND, Normal> normals_;
};

}  // namespace

std::unique_ptr<Backend> MakeScriptBackend(const char* path)
{
    return std::make_unique<ScriptBackend>(path);
}

}  // namespace win32
