#include "trash.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <set>
#include <sstream>
#include <utility>

namespace trash {

Fd::~Fd()
{
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

Fd& Fd::operator=(Fd&& other) noexcept
{
    if (this != &other) {
        if (fd_ >= 0) {
            ::close(fd_);
        }
        fd_ = other.fd_;
        other.fd_ = -1;
    }
    return *this;
}

namespace {

bool IsOctal(char c)
{
    return c >= '0' && c <= '7';
}

// Fields of mountinfo escape blanks, tabs, line breaks and backslashes as \ooo.
std::string DecodeField(const std::string& field)
{
    std::string decoded;
    for (size_t i = 0; i < field.size(); i++) {
        if (field[i] == '\\' && i + 3 < field.size() && IsOctal(field[i + 1]) && IsOctal(field[i + 2]) &&
            IsOctal(field[i + 3])) {
            decoded += static_cast<char>((field[i + 1] - '0') * 64 + (field[i + 2] - '0') * 8 + (field[i + 3] - '0'));
            i += 3;
        } else {
            decoded += field[i];
        }
    }
    return decoded;
}

std::string Join(const std::string& folder, const std::string& name)
{
    return folder.size() > 0 && folder.back() == '/' ? folder + name : folder + "/" + name;
}

int OpenFolder(int at, const char* name)
{
    return ::openat(at, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

// True when the open folder lies on `device` and is not itself a mount point.
bool OnDevice(int dir, dev_t device)
{
    struct statx info;
    if (::statx(dir, "", AT_EMPTY_PATH, STATX_INO, &info) != 0) {
        return false;
    }
    const bool mountRoot = (info.stx_attributes_mask & STATX_ATTR_MOUNT_ROOT) != 0 &&
                           (info.stx_attributes & STATX_ATTR_MOUNT_ROOT) != 0;
    return !mountRoot && makedev(info.stx_dev_major, info.stx_dev_minor) == device;
}

// The names inside an open folder, read before anything is removed from it.
std::optional<std::vector<std::string>> Names(int dir)
{
    int listing = ::openat(dir, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* stream = listing >= 0 ? ::fdopendir(listing) : nullptr;
    if (stream == nullptr) {
        if (listing >= 0) {
            ::close(listing);
        }
        return std::nullopt;
    }
    std::vector<std::string> names;
    while (const dirent* entry = ::readdir(stream)) {
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0) {
            names.push_back(entry->d_name);
        }
    }
    ::closedir(stream);
    return names;
}

// What became of an entry removed unless it is a folder.
enum class Step { Gone, Failed, Folder };

Step RemoveUnlessFolder(int dir, const std::string& name)
{
    struct stat info;
    if (::fstatat(dir, name.c_str(), &info, AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT) != 0) {
        return errno == ENOENT ? Step::Gone : Step::Failed;
    }
    if (S_ISDIR(info.st_mode)) {
        return Step::Folder;
    }
    return ::unlinkat(dir, name.c_str(), 0) == 0 || errno == ENOENT ? Step::Gone : Step::Failed;
}

// A folder being removed: its identity, its name in the folder above and
// the names it held when it was entered.
struct Level {
    std::string name;
    dev_t device;
    ino_t inode;
    std::vector<std::string> names;
    size_t next = 0;
    bool removedAll = true;
};

// Enters the folder `name` of the open folder `dir`: a real folder on
// `device`, not a mount point, whose names can be read.
std::optional<Level> Enter(int dir, const std::string& name, dev_t device, Fd& entered)
{
    entered = Fd(OpenFolder(dir, name.c_str()));
    struct stat info;
    if (!entered.valid() || !OnDevice(entered.get(), device) || ::fstat(entered.get(), &info) != 0) {
        return std::nullopt;
    }
    std::optional<std::vector<std::string>> names = Names(entered.get());
    if (!names) {
        return std::nullopt;
    }
    return Level{name, info.st_dev, info.st_ino, std::move(*names)};
}

// Moves from `dir` to the folder above it, provided it still is `above`.
bool GoUp(Fd& dir, const Level& above)
{
    Fd parent(OpenFolder(dir.get(), ".."));
    struct stat info;
    if (!parent.valid() || ::fstat(parent.get(), &info) != 0 || info.st_dev != above.device ||
        info.st_ino != above.inode) {
        return false;
    }
    dir = std::move(parent);
    return true;
}

// Removes the folder `name` of the open folder `top` with everything inside,
// depth first without recursion: at most two folders are open at a time,
// whatever the depth, and the way back up through ".." is checked against
// the folder that was left. A link or a mount point is never entered.
bool RemoveFolder(int top, const std::string& name, dev_t device)
{
    Fd dir;
    std::optional<Level> first = Enter(top, name, device, dir);
    if (!first) {
        return false;
    }
    std::vector<Level> levels;
    levels.push_back(std::move(*first));
    while (true) {
        Level& level = levels.back();
        if (level.next < level.names.size()) {
            const std::string& entry = level.names[level.next++];
            Step step = RemoveUnlessFolder(dir.get(), entry);
            Fd child;
            std::optional<Level> inside;
            if (step == Step::Folder && (inside = Enter(dir.get(), entry, device, child))) {
                dir = std::move(child);
                levels.push_back(std::move(*inside));
            } else if (step != Step::Gone) {
                level.removedAll = false;
            }
            continue;
        }
        Level done = std::move(levels.back());
        levels.pop_back();
        if (levels.empty()) {
            dir = Fd();
            return done.removedAll && ::unlinkat(top, done.name.c_str(), AT_REMOVEDIR) == 0;
        }
        if (!GoUp(dir, levels.back())) {
            return false;  // the folder was moved meanwhile: stop here
        }
        if (!done.removedAll || ::unlinkat(dir.get(), done.name.c_str(), AT_REMOVEDIR) != 0) {
            levels.back().removedAll = false;
        }
    }
}

// Removes one entry of `dir`: a link or a file as itself, a folder with its contents.
bool RemoveEntry(int dir, const std::string& name, dev_t device)
{
    switch (RemoveUnlessFolder(dir, name)) {
    case Step::Gone:
        return true;
    case Step::Failed:
        return false;
    case Step::Folder:
        break;
    }
    return RemoveFolder(dir, name, device);
}

// Opens files/ or info/ of a trash folder: a real folder on the same file
// system. Nothing is there when it does not exist.
enum class Sub { Missing, Open, Refused };

Sub OpenSub(const Folder& folder, const char* name, Fd& sub)
{
    sub = Fd(OpenFolder(folder.dir.get(), name));
    if (!sub.valid()) {
        return errno == ENOENT ? Sub::Missing : Sub::Refused;
    }
    return OnDevice(sub.get(), folder.device) ? Sub::Open : Sub::Refused;
}

// Others, or a group, could rename a folder of their choice into a top
// folder they may write, unless it is sticky (as a shared .Trash must be).
bool OthersMayRenameInto(const struct stat& top)
{
    return (top.st_mode & (S_IWGRP | S_IWOTH)) != 0 && (top.st_mode & S_ISVTX) == 0;
}

// The folder `name` of the open folder `at`, opened without following a
// link. When it is there but cannot be opened (no permission), `shut`
// holds what it is, to be told apart from no folder at all.
Fd OpenTrashFolder(int at, const char* name, std::optional<struct stat>& shut)
{
    Fd dir(OpenFolder(at, name));
    struct stat info;
    if (!dir.valid() && errno == EACCES && ::fstatat(at, name, &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(info.st_mode)) {
        shut = info;
    }
    return dir;
}

// The trash folder a candidate names, opened without following a link at
// any step below the mount point; invalid when a rule is broken or when it
// cannot be opened (then `shut` says what is there).
Fd OpenCandidate(const Candidate& candidate, uid_t uid, std::optional<struct stat>& shut)
{
    if (candidate.kind == Kind::Home) {
        return OpenTrashFolder(AT_FDCWD, candidate.path.c_str(), shut);
    }
    Fd top(::open(candidate.topdir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    struct stat topInfo;
    if (!top.valid() || ::fstat(top.get(), &topInfo) != 0 || OthersMayRenameInto(topInfo)) {
        return Fd();
    }
    Fd dir;
    if (candidate.kind == Kind::PrivateTop) {
        dir = OpenTrashFolder(top.get(), (".Trash-" + std::to_string(uid)).c_str(), shut);
    } else {
        Fd shared(OpenFolder(top.get(), ".Trash"));
        struct stat sharedInfo;
        if (!shared.valid() || ::fstat(shared.get(), &sharedInfo) != 0 || (sharedInfo.st_mode & S_ISVTX) == 0 ||
            !OnDevice(shared.get(), topInfo.st_dev)) {
            return Fd();
        }
        dir = OpenTrashFolder(shared.get(), std::to_string(uid).c_str(), shut);
    }
    if (shut && shut->st_dev != topInfo.st_dev) {
        shut.reset();
    }
    return dir.valid() && OnDevice(dir.get(), topInfo.st_dev) ? std::move(dir) : Fd();
}

std::string InfoName(const std::string& item)
{
    return item + ".trashinfo";
}

Stamp StampOf(int dir, const std::string& name)
{
    struct stat info;
    if (::fstatat(dir, name.c_str(), &info, AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT) != 0) {
        return Stamp();
    }
    return {info.st_ino, info.st_ctim.tv_sec * 1000000000LL + info.st_ctim.tv_nsec};
}

}  // namespace

std::vector<std::string> MountPoints(const std::string& mountinfo)
{
    std::vector<std::string> points;
    std::istringstream lines(mountinfo);
    std::string line;
    while (std::getline(lines, line)) {
        // id, parent id, major:minor, root, then the mount point.
        std::istringstream fields(line);
        std::string field;
        for (int i = 0; i < 5 && fields >> field; i++) {
            if (i == 4) {
                points.push_back(DecodeField(field));
            }
        }
    }
    return points;
}

std::vector<Candidate> Candidates(const std::string& mountinfo, uid_t uid, const std::string& home,
                                  const std::string& xdgDataHome)
{
    std::vector<Candidate> candidates;
    // A relative XDG_DATA_HOME or HOME is invalid and ignored.
    if (!xdgDataHome.empty() && xdgDataHome[0] == '/') {
        candidates.push_back({Kind::Home, "", Join(xdgDataHome, "Trash")});
    } else if (!home.empty() && home[0] == '/') {
        candidates.push_back({Kind::Home, "", Join(home, ".local/share/Trash")});
    }
    const std::string user = std::to_string(uid);
    for (const std::string& top : MountPoints(mountinfo)) {
        candidates.push_back({Kind::SharedTop, top, Join(top, ".Trash/" + user)});
        candidates.push_back({Kind::PrivateTop, top, Join(top, ".Trash-" + user)});
    }
    return candidates;
}

std::vector<Folder> Open(const std::vector<Candidate>& candidates, uid_t uid, std::optional<dev_t> onlyDevice)
{
    std::vector<Folder> folders;
    std::set<std::pair<dev_t, ino_t>> seen;
    for (const Candidate& candidate : candidates) {
        std::optional<struct stat> shut;
        Fd dir = OpenCandidate(candidate, uid, shut);
        struct stat info;
        if (dir.valid() ? ::fstat(dir.get(), &info) != 0 : !shut) {
            continue;
        }
        if (!dir.valid()) {
            info = *shut;
        }
        if (info.st_uid != uid || (onlyDevice && info.st_dev != *onlyDevice) ||
            !seen.insert({info.st_dev, info.st_ino}).second) {
            continue;
        }
        folders.push_back({candidate.path, std::move(dir), info.st_dev, info.st_ino});
    }
    return folders;
}

std::optional<std::vector<Item>> Items(const Folder& folder)
{
    Fd files, info;
    switch (OpenSub(folder, "files", files)) {
    case Sub::Missing:
        return std::vector<Item>{};
    case Sub::Refused:
        return std::nullopt;
    case Sub::Open:
        break;
    }
    std::optional<std::vector<std::string>> names = Names(files.get());
    if (!names) {
        return std::nullopt;
    }
    const bool withInfo = OpenSub(folder, "info", info) == Sub::Open;
    std::vector<Item> items;
    for (const std::string& name : *names) {
        items.push_back({name, StampOf(files.get(), name).inode, withInfo ? StampOf(info.get(), InfoName(name)) : Stamp()});
    }
    return items;
}

bool Empty(const Folder& folder, const std::vector<Item>& items, const std::function<void()>& itemDone)
{
    Fd files, info;
    const Sub filesFound = OpenSub(folder, "files", files);
    const Sub infoFound = OpenSub(folder, "info", info);
    bool removedAll = filesFound != Sub::Refused && infoFound != Sub::Refused;
    for (const Item& item : items) {
        // Another item under the same name came in since the count: it stays.
        const bool same = (filesFound != Sub::Open || StampOf(files.get(), item.name).inode == item.entry) &&
                          (infoFound != Sub::Open || StampOf(info.get(), InfoName(item.name)) == item.info);
        bool gone = !same || (filesFound == Sub::Open ? RemoveEntry(files.get(), item.name, folder.device)
                                                       : filesFound == Sub::Missing);
        // An item left keeps its info file, and can still be restored.
        if (same && gone && infoFound == Sub::Open && ::unlinkat(info.get(), InfoName(item.name).c_str(), 0) != 0 &&
            errno != ENOENT) {
            gone = false;
        }
        removedAll = gone && removedAll;
        if (itemDone) {
            itemDone();
        }
    }
    if (::unlinkat(folder.dir.get(), "directorysizes", 0) != 0 && errno != ENOENT) {
        removedAll = false;
    }
    return removedAll;
}

}  // namespace trash
