// WIN32_SCRIPT=FILE: runs the program without a display. Each time the
// program waits for a message, the next user action of FILE happens:
//   move X Y        the client area now starts at screen X, Y (WM_MOVE)
//   mouse X Y       the pointer moves over the client area (WM_MOUSEMOVE)
//   mouse X Y left  the same with the left button held
//   ldown X Y, lup X Y, rdown X Y, rup X Y, mdown X Y, mup X Y, ldouble X Y
//                   button presses and releases (left, right, middle)
//   wheel X Y DELTA the wheel turned over client X, Y (WHEEL_DELTA a notch)
//   key VK [down|up]  a key pressed, released, or both; VK is a number, a
//                   VK_ name of windows.h or a letter or digit
//   type TEXT       the rest of the line (UTF-8) typed, key by key
//   size W H        the client area resized to W x H (at most the screen, 1280 x 1024)
//   minimize, restore, maximize   the buttons of the title bar
//   wait MS         MS milliseconds pass on the program's clock
//   screenshot FILE the client area (with its scroll bars) saved as a PNG file
//   menu ID         the user chooses the menu item ID (nothing for a grayed or
//                   disabled item; an ID in no menu is posted all the same)
//   click ID        a click in the middle of the control ID of the window
//   focus ID        the control ID takes the keyboard, as a click into it gives it
//   close           the close box (WM_CLOSE)
//   scroll vert|horz line-up|line-down|page-up|page-down
//                   a click on that part of the window's vertical or
//                   horizontal scroll bar (up: left for a horizontal one)
//   scroll vert|horz thumb POS  the bar's thumb dragged to where it stands
//                   for POS, as close as its pixels allow
//   answer N        the next message box, or the shell's question, is closed
//                   with button N (6 Oui, 7 Non for the question)
//   answer escape   the next message box gets the Escape key; `key` lines
//                   right after a box opens go to it (Return, space, Tab, Escape),
//                   and `wait` lines let the program's timers run under it
// Blank lines and lines starting with # are skipped. A bad line (a line
// holding a NUL byte is one) or a script that cannot be read ends the run
// with status 2 before the program starts. When the script is used up, up
// to ten seconds pass while timers run, then the user closes the window; if
// the program still waits, the session ends (GetMessageA returns 0). A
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

    void closeBox(HWND box) override
    {
        boxes_.erase(std::find_if(boxes_.begin(), boxes_.end(), [box](const Box& b) { return b.handle == box; }));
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
            perform(live.front(), action);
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

    // A user cannot choose a grayed or disabled item of the window's menus;
    // an identifier that is in none of them is posted all the same.
    static bool chooses(HWND window, UINT id)
    {
        const Window* w = FindWindow(window);
        const MenuItem* item = w != nullptr ? FindMenuItem(w->menu, id) : nullptr;
        return item == nullptr || !(item->flags & (MF_GRAYED | MF_DISABLED));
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
        if (v == "menu" && chooses(window, static_cast<UINT>(a.x))) PostFromUser(window, WM_COMMAND, static_cast<WPARAM>(a.x), 0);
        if (v == "close") SendFromUser(window, WM_CLOSE, 0, 0);
        if (v == "click") click(window, a.x);
        if (v == "scroll") scroll(window, a);
        if (v == "focus") focus(window, a.x);
    }

    static const Control* controlOf(HWND window, int id)
    {
        for (const Control* c : ControlsOf(window)) {
            if (c->id == id) return c;
        }
        return nullptr;
    }

    // A press and a release of the left button over the middle of the control.
    // The user's click on a part of the window's bar, or drag of its thumb.
    void scroll(HWND window, const Action& a)
    {
        const Window* w = FindWindow(window);
        int bar = a.text.rfind("vert", 0) == 0 ? SB_VERT : SB_HORZ;
        std::string part = a.text.substr(5);
        ScrollPart which = part == "line-up"     ? ScrollPart::LineUp
                           : part == "line-down" ? ScrollPart::LineDown
                           : part == "page-up"   ? ScrollPart::PageUp
                           : part == "page-down" ? ScrollPart::PageDown
                                                 : ScrollPart::Thumb;
        std::optional<POINT> at = w != nullptr ? ScrollBarPoint(*w, bar, which, w->bars[bar].pos) : std::nullopt;
        if (!at) return;
        PointerFromUser(window, *at, held());
        button(window, Button::Left, true, false, *at);
        w = FindWindow(window);
        std::optional<POINT> to = w != nullptr && which == ScrollPart::Thumb ? ScrollBarPoint(*w, bar, which, a.x) : at;
        if (!to) return;
        PointerFromUser(window, *to, held());
        button(window, Button::Left, false, false, *to);
    }

    void click(HWND window, int id)
    {
        const Control* c = controlOf(window, id);
        if (c == nullptr) return;
        POINT at = {(c->place.left + c->place.right) / 2, (c->place.top + c->place.bottom) / 2};
        PointerFromUser(window, at, held());
        button(window, Button::Left, true, false, at);
        button(window, Button::Left, false, false, at);
    }

    void focus(HWND, int id)
    {
        const Control* c = nullptr;
        for (HWND window : LiveWindows()) {
            if (c == nullptr) c = controlOf(window, id);
        }
        if (c != nullptr) FocusFromUser(c->handle);
    }

    // The script is used up: the user closes the window, and if the program
    // goes on waiting all the same, the session ends.
    void endSession(const std::vector<HWND>& live)
    {
        if (closed_ || live.empty()) {
            EndSession();
            return;
        }
        closed_ = true;
        for (HWND window : live) SendFromUser(window, WM_CLOSE, 0, 0);
    }

    // A message box open, and which of its buttons has the keyboard.
    struct Box {
        HWND handle;
        UINT type;
        size_t focus;
    };

    std::deque<Action> actions_;
    std::vector<Box> boxes_;  // the boxes open, the latest last
    int answer_ = 0;  // -1: Escape
    bool closed_ = false;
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
