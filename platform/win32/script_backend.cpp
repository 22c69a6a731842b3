// WIN32_SCRIPT=FILE: runs the program without a display. Each time the
// program waits for a message, the next user action of FILE happens:
//   move X Y        the client area now starts at screen X, Y (WM_MOVE)
//   mouse X Y       the pointer moves over the client area (WM_MOUSEMOVE)
//   mouse X Y left  the same with the left button held
//   ldown X Y, lup X Y, rdown X Y, rup X Y, ldouble X Y   button presses
//   menu ID         the user chooses the menu item ID (not checked against the menu)
//   close           the close box (WM_CLOSE)
//   answer N        the next message box, or the shell's question, is closed
//                   with button N (6 Oui, 7 Non for the question)
// Blank lines and lines starting with # are skipped. A bad line (a line
// holding a NUL byte is one) or a script that cannot be read ends the run
// with status 2 before the program starts. When the script is used up, the
// user closes the window; if the program still waits, the session ends
// (GetMessageA returns 0).
#include "backend.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <sstream>

namespace win32 {

namespace {

struct Action {
    std::string verb;
    int x = 0, y = 0;  // for the mouse and move actions; the number of menu and answer
    bool left = false;
};

bool ParseInt(const std::string& word, int& value)
{
    if (word.empty()) return false;
    char* end = nullptr;
    errno = 0;
    long parsed = std::strtol(word.c_str(), &end, 10);
    if (*end != '\0' || errno != 0 || parsed < -32768 || parsed > 65535) return false;
    value = static_cast<int>(parsed);
    return true;
}

// Reads one line into an action; returns what is wrong with it, or "".
std::string Parse(const std::string& line, Action& action)
{
    std::istringstream words(line);
    std::vector<std::string> w;
    for (std::string word; words >> word;) w.push_back(word);
    action.verb = w[0];
    const std::string& verb = w[0];
    bool point = verb == "move" || verb == "mouse" || verb == "ldown" || verb == "lup" || verb == "rdown" ||
                 verb == "rup" || verb == "ldouble";
    if (point) {
        bool withLeft = verb == "mouse" && w.size() == 4;
        if (w.size() != 3 && !withLeft) return "expected: " + verb + " X Y";
        if (withLeft && w[3] != "left") return "expected: mouse X Y left";
        if (!ParseInt(w[1], action.x) || !ParseInt(w[2], action.y)) return "bad coordinates";
        action.left = withLeft;
        return "";
    }
    if (verb == "menu" || verb == "answer") {
        if (w.size() != 2 || !ParseInt(w[1], action.x) || action.x < (verb == "menu" ? 0 : 1)) {
            return "expected: " + verb + " NUMBER";
        }
        return "";
    }
    if (verb == "close") return w.size() == 1 ? "" : "expected: close";
    return "unknown action \"" + verb + "\"";
}

// Reads one whole line, however long, with its line break and any NUL byte
// in it; false at the end of the file or on a read error (see ferror).
bool ReadLine(std::FILE* file, std::string& line)
{
    line.clear();
    for (int c; (c = std::getc(file)) != EOF;) {
        line += static_cast<char>(c);
        if (c == '\n') return true;
    }
    return !line.empty() && !std::ferror(file);
}

class ScriptBackend : public Backend {
public:
    explicit ScriptBackend(const char* path) { load(path); }

    void createWindow(const Window&) override {}
    void showWindow(const Window&, bool) override {}
    void destroyWindow(const Window&) override {}
    void setMenu(const Window&, const Menu*) override {}
    void setIcon(const Window&, GdkPixbuf*) override {}
    void textOut(const Window&, int, int, const std::string&) override {}

    int messageBox(const Window*, const std::string&, const std::string&, UINT) override
    {
        int button = answer_ > 0 ? answer_ : IDOK;  // IDOK: the default button of every box shown
        answer_ = 0;
        return button;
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

    void showProgress(const std::string&, std::size_t, std::size_t) override {}
    void endProgress() override {}
    void playSound() override {}

    void waitForUser() override
    {
        std::vector<HWND> live = LiveWindows();
        if (actions_.empty()) {
            endSession(live);
            return;
        }
        Action action = actions_.front();
        actions_.pop_front();
        if (action.verb == "answer") {
            answer_ = action.x;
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
            bool nul = line.find('\0') != std::string::npos;
            if (!nul && (line.find_first_not_of(" \t\n\v\f\r") == std::string::npos || line[0] == '#')) continue;
            Action action;
            std::string problem = nul ? "a NUL byte" : Parse(line, action);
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

    static void perform(HWND window, const Action& a)
    {
        LPARAM at = MAKELPARAM(a.x, a.y);
        if (a.verb == "move") SendFromUser(window, WM_MOVE, 0, at);
        if (a.verb == "mouse") PostFromUser(window, WM_MOUSEMOVE, a.left ? MK_LBUTTON : 0, at);
        if (a.verb == "ldown") PostFromUser(window, WM_LBUTTONDOWN, MK_LBUTTON, at);
        if (a.verb == "lup") PostFromUser(window, WM_LBUTTONUP, 0, at);
        if (a.verb == "rdown") PostFromUser(window, WM_RBUTTONDOWN, MK_RBUTTON, at);
        if (a.verb == "rup") PostFromUser(window, WM_RBUTTONUP, 0, at);
        if (a.verb == "ldouble") {
            // Without CS_DBLCLKS, Windows turns the second click into a plain press.
            bool doubles = (FindWindow(window)->classStyle & CS_DBLCLKS) != 0;
            PostFromUser(window, doubles ? WM_LBUTTONDBLCLK : WM_LBUTTONDOWN, MK_LBUTTON, at);
        }
        if (a.verb == "menu") PostFromUser(window, WM_COMMAND, static_cast<WPARAM>(a.x), 0);
        if (a.verb == "close") SendFromUser(window, WM_CLOSE, 0, 0);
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

    std::deque<Action> actions_;
    int answer_ = 0;
    bool closed_ = false;
};

}  // namespace

std::unique_ptr<Backend> MakeScriptBackend(const char* path)
{
    return std::make_unique<ScriptBackend>(path);
}

}  // namespace win32
