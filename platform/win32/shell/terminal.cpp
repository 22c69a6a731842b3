#include "terminal.h"

#include "../backend.h"

#include <fcntl.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <cctype>
#include <string>

namespace win32 {

namespace {

class Tty {
public:
    Tty() : fd_(::open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC)) {}
    ~Tty()
    {
        if (fd_ >= 0) ::close(fd_);
    }
    Tty(const Tty&) = delete;
    Tty& operator=(const Tty&) = delete;

    bool open() const { return fd_ >= 0; }

    void write(const std::string& text) const
    {
        for (size_t done = 0; fd_ >= 0 && done < text.size();) {
            ssize_t n = ::write(fd_, text.data() + done, text.size() - done);
            if (n <= 0) return;
            done += static_cast<size_t>(n);
        }
    }

    // One line typed at the terminal, without its line break (LF, or CR on a
    // terminal that does not turn it into LF); "" at its end.
    std::string readLine() const
    {
        std::string line;
        char c;
        while (fd_ >= 0 && ::read(fd_, &c, 1) == 1 && c != '\n' && c != '\r') {
            line += c;
        }
        return line;
    }

    int fd() const { return fd_; }

private:
    int fd_;
};

// Oui, in any case, with blanks around it only.
bool MeansYes(const std::string& reply)
{
    size_t first = 0, end = reply.size();
    while (first < end && std::isspace(static_cast<unsigned char>(reply[first]))) first++;
    while (end > first && std::isspace(static_cast<unsigned char>(reply[end - 1]))) end--;
    std::string word;
    for (size_t i = first; i < end; i++) {
        word += static_cast<char>(std::tolower(static_cast<unsigned char>(reply[i])));
    }
    return word == "o" || word == "oui";
}

// The terminal's settings while the question waits: a line typed and
// shown as it is typed, Enter (CR or LF) ending it, Ctrl+C interrupting. The
// settings found are put back afterwards, and by the signals that end the
// program meanwhile, as a password prompt does.
const int kEndingSignals[] = {SIGINT, SIGQUIT, SIGTERM, SIGHUP};
int questionFd = -1;
struct termios settingsFound;
struct sigaction actionsFound[sizeof kEndingSignals / sizeof kEndingSignals[0]];

void PutSettingsBack(int signal)
{
    ::tcsetattr(questionFd, TCSAFLUSH, &settingsFound);
    for (size_t i = 0; i < sizeof kEndingSignals / sizeof kEndingSignals[0]; i++) {
        ::sigaction(kEndingSignals[i], &actionsFound[i], nullptr);
    }
    if (signal != 0) ::raise(signal);  // now with the program's own action, once this handler returns
}

class LineMode {
public:
    explicit LineMode(int fd) : on_(::tcgetattr(fd, &settingsFound) == 0)
    {
        if (!on_) return;
        questionFd = fd;
        struct sigaction restore = {};
        restore.sa_handler = PutSettingsBack;
        sigemptyset(&restore.sa_mask);
        for (size_t i = 0; i < sizeof kEndingSignals / sizeof kEndingSignals[0]; i++) {
            ::sigaction(kEndingSignals[i], &restore, &actionsFound[i]);
        }
        struct termios asking = settingsFound;
        asking.c_lflag |= ICANON | ECHO | ECHOE | ECHOK | ISIG;
        asking.c_iflag |= ICRNL;
        asking.c_iflag &= ~(INLCR | IGNCR);
        ::tcsetattr(fd, TCSANOW, &asking);
    }
    ~LineMode()
    {
        if (on_) PutSettingsBack(0);
    }
    LineMode(const LineMode&) = delete;
    LineMode& operator=(const LineMode&) = delete;

private:
    bool on_;
};

class Terminal : public ShellDialogue {
public:
    // The owner and caption are the desktop's: the terminal asks the question alone.
    int confirm(HWND, const std::string& question, const std::string&) override
    {
        Tty tty;
        if (!tty.open()) {
            return IDNO;
        }
        LineMode lineMode(tty.fd());
        // What was typed before the question is dropped: only a key pressed once
        // it is there can answer it.
        ::tcflush(tty.fd(), TCIFLUSH);
        tty.write(Utf8FromAnsi(question) + " [o/N] ");
        return MeansYes(tty.readLine()) ? IDYES : IDNO;
    }

    void showProgress(const std::string&, std::size_t done, std::size_t total) override
    {
        Tty().write("\rSuppression : " + std::to_string(done) + " / " + std::to_string(total) + " \xC3\xA9l\xC3\xA9ments");
    }

    void endProgress() override { Tty().write("\n"); }

    void playSound() override { Tty().write("\a"); }
};

}  // namespace

ShellDialogue& TerminalDialogue()
{
    static Terminal terminal;
    return terminal;
}

}  // namespace win32
