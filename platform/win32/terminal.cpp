/*
 * Talks to the user through /dev/tty, so redirected standard streams do not matter; each call
 * opens and closes its own descriptor, and without a terminal output is dropped and a question
 * counts as refused.
 */
#include "terminal.h"

#include <windows.h>

#include <fcntl.h>
#include <unistd.h>

#include <cctype>
#include <string>

namespace win32 {
namespace terminal {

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
        // A write may take only part of the text, so the loop resumes at `done`; an error drops
        // the rest.
        for (size_t done = 0; fd_ >= 0 && done < text.size();) {
            ssize_t n = ::write(fd_, text.data() + done, text.size() - done);
            if (n <= 0) return;
            done += static_cast<size_t>(n);
        }
    }

    // One line typed at the terminal, without its line break; "" at its end.
    std::string readLine() const
    {
        std::string line;
        char c;
        while (fd_ >= 0 && ::read(fd_, &c, 1) == 1 && c != '\n') {
            line += c;
        }
        return line;
    }

private:
    int fd_;
};

bool MeansYes(const std::string& reply)
{
    // Blanks are dropped wherever they stand and case is ignored: " Oui " becomes "oui", a yes; an
    // empty reply or end of input is a no.
    std::string word;
    for (char c : reply) {
        if (!std::isspace(static_cast<unsigned char>(c))) {
            word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
    }
    return word == "o" || word == "oui";
}

}  // namespace

int AskYesNo(const std::string& question)
{
    Tty tty;
    if (!tty.open()) {
        return IDNO;
    }
    tty.write(question + " [o/N] ");
    return MeansYes(tty.readLine()) ? IDYES : IDNO;
}

void ShowProgress(std::size_t done, std::size_t total)
{
    // The carriage return without a line feed makes each count overwrite the last, until
    // EndProgress leaves the line.
    Tty().write("\rSuppression : " + std::to_string(done) + " / " + std::to_string(total) + " \xC3\xA9l\xC3\xA9ments");
}

void EndProgress()
{
    Tty().write("\n");
}

void Bell()
{
    Tty().write("\a");
}

}  // namespace terminal
}  // namespace win32
