// win32_spy [--sans NAME]... [--trace FILE] -- PROGRAM [ARGS...]
// What `./course spy` runs: PROGRAM with the layer's trace on (WIN32_TRACE),
// and each line of that trace, as it comes, shown for a beginner on standard
// error: a message the window procedure receives at the left
// (`WM_MOUSEMOVE  x=123 y=45  boutons: gauche`), each call the program makes
// indented below it (`TextOutA (0, 20) « 123, 45 (souris)   »`). A message
// or call named by --sans is not shown, nor the calls made in answer to a
// message not shown. The program's standard output is left alone. The trace
// is written to FILE and kept (--trace), else to a temporary file whose
// part already shown is freed as it goes. The program only ever appends to
// a file, which never waits for the reader: the spy cannot slow it down,
// however fast the messages come.
#include "backend.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <set>
#include <sched.h>
#include <spawn.h>
#include <string>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// ------------------------------------------------------------------- names

enum class Reading { Plain, Point, Mouse, Size, Command, Char, Key, Cursor };

struct MessageName {
    unsigned value;
    const char* name;
    Reading reading;
};

struct Name {
    unsigned long value;
    const char* name;
};

struct ButtonName {
    unsigned long value;
    const char* word;
};

#define WIN32_MESSAGE(name, how) {name, #name, Reading::how},
const MessageName kMessages[] = {
#include <win32_names.inc>
};
#define WIN32_BUTTON(name, word) {name, word},
const ButtonName kButtons[] = {
#include <win32_names.inc>
};
#define WIN32_KEY(name) {name, #name},
const Name kKeys[] = {
#include <win32_names.inc>
    {0, nullptr}};
#define WIN32_ANSWER(name) {name, #name},
const Name kAnswers[] = {
#include <win32_names.inc>
};
#define WIN32_BOX(name) {static_cast<unsigned long>(name), #name},
const Name kBoxStyles[] = {
#include <win32_names.inc>
};
#define WIN32_NOTIFICATION(name) {name, #name},
const Name kNotifications[] = {
#include <win32_names.inc>
};
#define WIN32_HITTEST(name) {static_cast<unsigned long>(name) & 0xFFFF, #name},
const Name kHitTests[] = {
#include <win32_names.inc>
};

const MessageName* FindMessage(unsigned long value)
{
    for (const MessageName& m : kMessages) {
        if (m.value == value) return &m;
    }
    return nullptr;
}

bool IsMessageName(const std::string& name)
{
    for (const MessageName& m : kMessages) {
        if (name == m.name) return true;
    }
    return false;
}

std::string MessageText(unsigned long value)
{
    const MessageName* m = FindMessage(value);
    if (m != nullptr) return m->name;
    char text[32];
    std::snprintf(text, sizeof text, "message 0x%04lX", value);
    return text;
}

template <size_t N>
std::string NameOf(const Name (&names)[N], unsigned long value)
{
    for (const Name& n : names) {
        if (n.name != nullptr && n.value == value) return n.name;
    }
    return std::to_string(value);
}

// The MB_ styles of `type`: each style is a value within its own group of
// four bits (buttons, icon, default button...), MB_OK being "no other button".
std::string BoxStyles(unsigned long type)
{
    std::string shown;
    for (const Name& style : kBoxStyles) {
        unsigned long group = 0xF;
        while (style.value > group) group <<= 4;
        if ((type & group) == style.value) shown += (shown.empty() ? "" : "|") + std::string(style.name);
    }
    return shown.empty() ? std::to_string(type) : shown;
}

// ----------------------------------------------------------- trace lines

struct Field {
    std::string name, value;
};

struct Line {
    std::string function;
    std::vector<Field> fields;
    std::string result;  // after " -> ", or ""
};

// The end of the value that starts at `at`: a quoted string, a {record}
// (which may hold strings and records), or a word.
size_t ValueEnd(const std::string& text, size_t at)
{
    if (at >= text.size() || (text[at] != '"' && text[at] != '{')) return std::min(text.find(' ', at), text.size());
    int depth = 0;
    bool quoted = false;
    for (size_t i = at; i < text.size(); i++) {
        char c = text[i];
        if (quoted) {
            if (c == '\\') i++;
            else if (c == '"') quoted = false;
        } else if (c == '"') {
            quoted = true;
        } else if (c == '{') {
            depth++;
        } else if (c == '}') {
            depth--;
        }
        if (!quoted && depth == 0) return i + 1;
    }
    return text.size();
}

// The fields of `text` ("name=value name=value -> result"); false if it is not that.
bool ParseFields(const std::string& text, Line& line)
{
    size_t at = 0;
    while (at < text.size()) {
        if (text[at] == ' ') {
            at++;
        } else if (text.compare(at, 3, "-> ") == 0) {
            line.result = text.substr(at + 3);
            return true;
        } else {
            size_t equals = text.find('=', at);
            if (equals == std::string::npos || text.find(' ', at) < equals) return false;
            size_t end = ValueEnd(text, equals + 1);
            line.fields.push_back({text.substr(at, equals - at), text.substr(equals + 1, end - equals - 1)});
            at = end;
        }
    }
    return true;
}

bool ParseLine(const std::string& text, Line& line)
{
    size_t space = text.find(' ');
    line.function = text.substr(0, space);
    return line.function.find('=') == std::string::npos &&
           (space == std::string::npos || ParseFields(text.substr(space + 1), line));
}

std::string Get(const std::vector<Field>& fields, const std::string& name)
{
    for (const Field& f : fields) {
        if (f.name == name) return f.value;
    }
    return "";
}

unsigned long long Number(const std::string& value)
{
    return std::strtoull(value.c_str(), nullptr, 10);
}

// A quoted string of the trace as the program meant it: Windows-1252 bytes,
// shown in UTF-8.
std::string Unquoted(const std::string& value)
{
    std::string bytes;
    for (size_t i = 1; i + 1 < value.size(); i++) {
        if (value[i] == '\\' && value[i + 1] == 'x' && i + 3 < value.size()) {
            bytes += static_cast<char>(std::strtol(value.substr(i + 2, 2).c_str(), nullptr, 16));
            i += 3;
        } else {
            if (value[i] == '\\') i++;
            bytes += value[i];
        }
    }
    return win32::Utf8FromAnsi(bytes);
}

std::string Shown(const std::string& name, const std::string& value);

// A value as a beginner reads it: texts between « », message numbers by name.
std::string ShownValue(const std::string& name, const std::string& value)
{
    if (value.size() >= 2 && value.front() == '"') return "« " + Unquoted(value) + " »";
    if (value.size() >= 2 && value.front() == '{') {
        Line record;
        if (!ParseFields(value.substr(1, value.size() - 2), record)) return value;
        std::string inner;
        for (const Field& f : record.fields) inner += (inner.empty() ? "" : " ") + Shown(f.name, f.value);
        return "{" + inner + "}";
    }
    if (name == "uMsg" || name == "Msg" || name == "message") return MessageText(Number(value));
    return value;
}

std::string Shown(const std::string& name, const std::string& value)
{
    return name + "=" + ShownValue(name, value);
}

// ------------------------------------------------------------- messages

short Low(unsigned long long value)
{
    return static_cast<short>(value & 0xFFFF);
}

short High(unsigned long long value)
{
    return static_cast<short>((value >> 16) & 0xFFFF);
}

std::string Buttons(unsigned long long keys)
{
    std::string words;
    for (const ButtonName& b : kButtons) {
        if ((keys & b.value) != 0) words += (words.empty() ? "" : ", ") + std::string(b.word);
    }
    return "boutons: " + (words.empty() ? "aucun" : words);
}

std::string Character(unsigned long long code)
{
    if (code < 0x20 || code == 0x7F || code > 0xFF) return "code " + std::to_string(code);
    return "'" + win32::Utf8FromAnsi(std::string(1, static_cast<char>(code))) + "'";
}

std::string Key(unsigned long long code)
{
    bool own = (code >= '0' && code <= '9') || (code >= 'A' && code <= 'Z');
    return own ? "'" + std::string(1, static_cast<char>(code)) + "'" : NameOf(kKeys, code);
}

// `WM_MOUSEMOVE  x=123 y=45  boutons: gauche`: a message the window procedure receives.
std::string MessageLine(unsigned long message, unsigned long long wParam, long long lParam)
{
    const MessageName* m = FindMessage(message);
    std::string head = MessageText(message) + "  ";
    auto lp = static_cast<unsigned long long>(lParam);
    std::string point = "x=" + std::to_string(Low(lp)) + " y=" + std::to_string(High(lp));
    switch (m == nullptr ? Reading::Plain : m->reading) {
    case Reading::Point: return head + point;
    case Reading::Mouse: return head + point + "  " + Buttons(wParam);
    case Reading::Size:
        return head + "largeur=" + std::to_string(Low(lp) & 0xFFFF) + " hauteur=" + std::to_string(High(lp) & 0xFFFF);
    case Reading::Command: {
        unsigned id = wParam & 0xFFFF, code = (wParam >> 16) & 0xFFFF;
        std::string from = lParam != 0 ? "contrôle, " + NameOf(kNotifications, code) : code == 1 ? "raccourci" : "menu";
        return head + "id=" + std::to_string(id) + " (" + from + ")";
    }
    case Reading::Char: return head + Character(wParam);
    case Reading::Key: return head + Key(wParam);
    case Reading::Cursor:
        return head + "zone=" + NameOf(kHitTests, lp & 0xFFFF) + " souris=" + MessageText((lp >> 16) & 0xFFFF);
    case Reading::Plain: break;
    }
    if (wParam == 0 && lParam == 0) return MessageText(message);
    return head + "wParam=" + std::to_string(wParam) + " lParam=" + std::to_string(lParam);
}

// ---------------------------------------------------------------- calls

std::string Text(const std::vector<Field>& fields, const std::string& name)
{
    return ShownValue(name, Get(fields, name));
}

// `    TextOutA (0, 20) « 123, 45 (souris)   »`: a call, in the form of the
// few a beginner meets first, else every argument by name.
std::string CallLine(const Line& line)
{
    const std::vector<Field>& f = line.fields;
    std::string shown = "    " + line.function;
    std::string result = line.result.empty() ? "" : "  -> " + line.result;
    if (line.function == "TextOutA") {
        return shown + " (" + Get(f, "x") + ", " + Get(f, "y") + ") " + Text(f, "lpString");
    }
    if (line.function == "MessageBoxA") {
        return shown + " " + Text(f, "lpCaption") + " : " + Text(f, "lpText") + "  " +
               BoxStyles(Number(Get(f, "uType"))) + "  -> " + NameOf(kAnswers, Number(line.result));
    }
    std::string quota = Get(f, "quota");
    for (const Field& field : f) {
        if (field.name != "quota") shown += " " + Shown(field.name, field.value);
    }
    if (!quota.empty()) {
        return shown + result + "  (refusé : le programme a déjà " + quota +
               " objets GDI, le maximum de Windows ; chaque pinceau ou stylo créé doit être détruit par DeleteObject)";
    }
    return shown + result;
}

// ------------------------------------------------------------------ view

// The message a line is about: the one received, sent, posted, or taken
// from the queue; 0 (no message has number 0 here) if none.
unsigned long MessageOf(const Line& line)
{
    for (const Field& f : line.fields) {
        if (f.name == "uMsg" || f.name == "Msg") return Number(f.value);
        if (f.value.size() > 1 && f.value.front() == '{') {
            Line record;
            if (ParseFields(f.value.substr(1, f.value.size() - 2), record) && !Get(record.fields, "message").empty()) {
                return Number(Get(record.fields, "message"));
            }
        }
    }
    return 0;
}

class View {
public:
    explicit View(std::set<std::string> hidden) : hidden_(std::move(hidden)) {}

    // The line shown for one line of the trace, or "" when it is hidden.
    std::string show(const std::string& text)
    {
        Line line;
        if (!ParseLine(text, line)) return text;
        if (unsigned long message = MessageOf(line)) hiding_ = hidden_.count(MessageText(message)) != 0;
        if (hiding_ || hidden_.count(line.function) != 0) return "";
        if (line.function == "WndProc") {
            return MessageLine(MessageOf(line), Number(Get(line.fields, "wParam")),
                               std::strtoll(Get(line.fields, "lParam").c_str(), nullptr, 10));
        }
        return CallLine(line);
    }

private:
    std::set<std::string> hidden_;
    bool hiding_ = false;  // the calls now made answer a message not shown
};

// ------------------------------------------------------------------- run

int Usage()
{
    std::fprintf(stderr, "usage: win32_spy [--sans NAME]... [--trace FILE] -- PROGRAM [ARGS...]\n");
    return 2;
}

// Shows every whole line of the trace from `pending` on; keeps the rest.
void ShowLines(View& view, std::string& pending)
{
    std::string out;
    size_t start = 0;
    for (size_t end; (end = pending.find('\n', start)) != std::string::npos; start = end + 1) {
        std::string shown = view.show(pending.substr(start, end - start));
        if (!shown.empty()) out += shown + "\n";
    }
    pending.erase(0, start);
    if (!out.empty() && ::write(2, out.data(), out.size()) < 0) std::exit(1);
}

bool IsRegular(int fd)
{
    struct stat info;
    return ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
}

int NotAFile(const std::string& path)
{
    std::fprintf(stderr, "%s n'est pas un fichier ordinaire (un tube, un périphérique...) : "
                         "--trace attend le nom d'un fichier.\n", path.c_str());
    return -1;
}

// The file the program writes its trace into, open for reading (and for
// freeing what is shown); -1 once the reason is said. A raw trace asked for
// is emptied first; anything but a regular file (a FIFO would block the
// start, a device may never end) is refused before the program starts.
int OpenTrace(std::string& path, bool keep)
{
    if (!keep) {
        char name[] = "/tmp/win32-spy-XXXXXX";
        int fd = ::mkostemp(name, O_CLOEXEC);
        if (fd < 0) std::perror("win32_spy");
        path = name;
        return fd;
    }
    struct stat info;
    if (::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) return NotAFile(path);
    // O_NONBLOCK: should a FIFO take the name meanwhile, its opening does not wait.
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
    if (fd >= 0 && !IsRegular(fd)) {
        ::close(fd);
        return NotAFile(path);
    }
    if (fd < 0 || ::ftruncate(fd, 0) != 0) {
        std::fprintf(stderr, "%s : %s\n", path.c_str(), std::strerror(errno));
        if (fd >= 0) ::close(fd);
        return -1;
    }
    return fd;
}

// Frees the disk space of the part of the temporary trace already shown,
// once it reaches a mebibyte: the file keeps its size, its start reads as
// zeros, and what the program appends is not touched.
void DropShown(int trace, off_t shown, off_t& dropped)
{
    const off_t step = 1 << 20;
    off_t upTo = shown - shown % step;
    if (upTo > dropped && ::fallocate(trace, FALLOC_FL_PUNCH_HOLE | FALLOC_FL_KEEP_SIZE, dropped, upTo - dropped) == 0) {
        dropped = upTo;
    }
}

// Shows the trace as the program writes it, until the program has ended and
// every line is shown; returns its exit status. Between writes the spy
// sleeps until the file changes (inotify) or the program ends (its pidfd).
int Follow(int trace, const std::string& path, bool dropShown, pid_t child, View& view)
{
    int changes = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    int ended = static_cast<int>(::syscall(SYS_pidfd_open, child, 0));
    // Without them (an old kernel, no inotify left), a look every 10 ms.
    bool woken = changes >= 0 && ended >= 0;
    std::string pending;
    off_t shown = 0, dropped = 0;
    int status = 0;
    for (bool running = true, watching = false;;) {
        char buffer[65536];
        ssize_t got = ::read(trace, buffer, sizeof buffer);
        if (got > 0) {
            pending.append(buffer, static_cast<size_t>(got));
            ShowLines(view, pending);
            shown += got;
            if (dropShown) DropShown(trace, shown, dropped);
            continue;
        }
        if (!running) break;
        // The watch ends with its first event, so that a burst of lines costs
        // the program one wake-up of the spy; set anew, it takes one more
        // look for what came before it.
        if (woken && !watching) {
            woken = watching = ::inotify_add_watch(changes, path.c_str(), IN_MODIFY | IN_ONESHOT) >= 0;
            continue;
        }
        struct pollfd ready[2] = {{changes, POLLIN, 0}, {ended, POLLIN, 0}};
        ::poll(ready, 2, woken ? -1 : 10);
        while (::read(changes, buffer, sizeof buffer) > 0) {
            watching = false;
        }
        // One last reading once the program has ended.
        running = ::waitpid(child, &status, WNOHANG) == 0;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace

int main(int argc, char** argv)
{
    std::set<std::string> hidden;
    std::string tracePath;
    bool keep = false;
    int i = 1;
    for (; i + 1 < argc && std::strcmp(argv[i], "--") != 0; i += 2) {
        if (std::strcmp(argv[i], "--sans") == 0) {
            if (std::strncmp(argv[i + 1], "WM_", 3) == 0 && !IsMessageName(argv[i + 1])) {
                std::fprintf(stderr, "Message inconnu : %s (la liste : platform/win32/include/win32_names.inc)\n",
                             argv[i + 1]);
                return 2;
            }
            hidden.insert(argv[i + 1]);
        } else if (std::strcmp(argv[i], "--trace") == 0) {
            tracePath = argv[i + 1];
            keep = true;
        } else {
            return Usage();
        }
    }
    if (i + 1 >= argc || std::strcmp(argv[i], "--") != 0) return Usage();
    char** program = argv + i + 1;

    int trace = OpenTrace(tracePath, keep);
    if (trace < 0) return 2;

    // posix_spawn, not fork: the program starts as soon as if it were alone.
    ::setenv("WIN32_TRACE", tracePath.c_str(), 1);
    pid_t child;
    if (int failed = ::posix_spawn(&child, program[0], nullptr, nullptr, program, environ)) {
        std::fprintf(stderr, "%s : %s\n", program[0], std::strerror(failed));
        if (!keep) ::unlink(tracePath.c_str());
        return 127;
    }
    // Ctrl+C reaches the program, which ends; the spy shows its last lines.
    std::signal(SIGINT, SIG_IGN);
    // The spy runs only on a core with nothing else to do: on a busy one the
    // program goes first, and the spy catches up while it waits for the user.
    struct sched_param idle = {};
    ::sched_setscheduler(0, SCHED_IDLE, &idle);

    View view(hidden);
    int status = Follow(trace, tracePath, !keep, child, view);
    if (!keep) ::unlink(tracePath.c_str());
    return status;
}
