// The shell: emptying the recycle bins, which on Linux are the desktop trash
// folders of the user (trash.h), asking and showing the progress through the
// shell's dialogue (dialogue.h).
#include <shellapi.h>

#include "../layer.h"
#include "../trace.h"
#include "dialogue.h"
#include "trash.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <vector>

using namespace win32;

namespace {

std::string Environment(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

// The mount table; nothing when it cannot be read.
std::optional<std::string> MountTable()
{
    std::ifstream file("/proc/self/mountinfo");
    if (!file) {
        return std::nullopt;
    }
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// HOME, or when it is unset or empty the home folder of the password
// database, as the desktop finds it.
std::string HomeFolder()
{
    std::string home = Environment("HOME");
    if (!home.empty()) {
        return home;
    }
    struct passwd entry;
    struct passwd* found = nullptr;
    char buffer[16384];
    if (::getpwuid_r(::getuid(), &entry, buffer, sizeof buffer, &found) != 0 || found == nullptr) {
        return "";
    }
    return found->pw_dir;
}

// The question of the shell, in Windows-1252, as the backends take it.
std::string Question(std::size_t items)
{
    if (items == 1) {
        return "Voulez-vous vraiment supprimer d\xE9" "finitivement cet \xE9l\xE9ment ?";
    }
    return "Voulez-vous vraiment supprimer d\xE9" "finitivement ces " + std::to_string(items) + " \xE9l\xE9ments ?";
}

const char kCaption[] = "Vider la Corbeille";

// Counts the items done, and shows them once the work has lasted a second.
class Progress {
public:
    Progress(std::size_t total, bool allowed) : total_(total), allowed_(allowed) {}
    ~Progress()
    {
        if (showing_) TheShellDialogue().endProgress();
    }
    Progress(const Progress&) = delete;
    Progress& operator=(const Progress&) = delete;

    void itemDone()
    {
        done_++;
        if (allowed_ && (showing_ || std::chrono::steady_clock::now() - start_ >= std::chrono::seconds(1))) {
            showing_ = true;
            TheShellDialogue().showProgress(kCaption, done_, total_);
        }
    }

private:
    const std::size_t total_;
    const bool allowed_;
    std::size_t done_ = 0;
    bool showing_ = false;
    const std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

HRESULT EmptyBins(HWND owner, LPCSTR rootPath, DWORD flags, Trace& trace)
{
    std::optional<dev_t> drive;
    if (rootPath != nullptr) {
        struct stat info;
        if (::stat(rootPath, &info) != 0) {
            return HRESULT_FROM_WIN32(ERROR_PATH_NOT_FOUND);
        }
        drive = info.st_dev;
    }
    const uid_t uid = ::getuid();
    std::optional<std::string> mounts = MountTable();
    std::vector<trash::Folder> bins =
        trash::Open(trash::Candidates(mounts.value_or(""), uid, HomeFolder(), Environment("XDG_DATA_HOME")), uid, drive);
    // What is counted now is what goes, whatever comes into the bins while
    // the question waits. A trash that cannot be read, or volumes that cannot
    // be listed, make the call fail once the rest is emptied.
    bool seenAll = mounts.has_value();
    std::vector<std::vector<trash::Item>> contents;
    std::size_t items = 0;
    for (const trash::Folder& bin : bins) {
        std::optional<std::vector<trash::Item>> found = trash::Items(bin);
        seenAll = found.has_value() && seenAll;
        contents.push_back(found.value_or(std::vector<trash::Item>()));
        items += contents.back().size();
    }
    if (items == 0) {
        return seenAll ? S_OK : E_FAIL;
    }
    if ((flags & SHERB_NOCONFIRMATION) == 0) {
        std::string question = Question(items);
        int answer = TheShellDialogue().confirm(owner, question, kCaption);
        trace.text("question", question.c_str()).number("answer", answer);
        if (answer != IDYES) {
            return HRESULT_FROM_WIN32(ERROR_CANCELLED);
        }
    }
    bool emptiedAll = seenAll;
    {
        Progress progress(items, (flags & SHERB_NOPROGRESSUI) == 0);
        for (std::size_t i = 0; i < bins.size(); i++) {
            emptiedAll = trash::Empty(bins[i], contents[i], [&] { progress.itemDone(); }) && emptiedAll;
        }
    }
    if ((flags & SHERB_NOSOUND) == 0) {
        TheShellDialogue().playSound();
    }
    return emptiedAll ? S_OK : E_FAIL;
}

}  // namespace

// SHEmptyRecycleBinA: empties the recycle bins of all drives, or of the drive
// holding pszRootPath, after the shell's question unless SHERB_NOCONFIRMATION,
// with its progress display and sound unless SHERB_NOPROGRESSUI and
// SHERB_NOSOUND. Here the bins are the desktop trash folders of the user; a
// refusal returns HRESULT_FROM_WIN32(ERROR_CANCELLED); an entry that could not
// be removed, a trash (or its files/) that cannot be read or a mount table
// that cannot be read E_FAIL, once everything else is emptied.
HRESULT WINAPI SHEmptyRecycleBinA(HWND hwnd, LPCSTR pszRootPath, DWORD dwFlags)
{
    Trace trace("SHEmptyRecycleBinA");
    trace.handle("hwnd", hwnd).text("pszRootPath", pszRootPath).number("dwFlags", dwFlags);
    HRESULT result = EmptyBins(hwnd, pszRootPath, dwFlags, trace);
    return trace.returns(result);
}
