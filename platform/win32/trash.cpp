/*
 * Finds a user's trash folders, counts their items and empties them. Candidates() derives possible
 * places from the mount table and the home paths, Open() keeps those that exist and pass its
 * checks, and CountItems() and Empty() work on the result. A Folder carries an open descriptor,
 * and the steps below it are opened relative to that descriptor without following links, so
 * renaming a path after Open() does not redirect a removal. Removal does not descend into another
 * file system or a mount point.
 */
#include "trash.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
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

// Closes what it held before taking over the other descriptor, so assigning an empty Fd closes
// early. The source is set to -1; otherwise both destructors would close the same number, which
// might by then belong to another file.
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
        // Needs three octal digits after the backslash; anything else is copied unchanged. For
        // \040 the sum is 0 * 64 + 4 * 8 + 0 = 32, a blank.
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

// Avoids a double slash for the root mount: "/" and ".Trash-1000" give "/.Trash-1000".
std::string Join(const std::string& folder, const std::string& name)
{
    return folder.size() > 0 && folder.back() == '/' ? folder + name : folder + "/" + name;
}

// O_NOFOLLOW guards just the last component of a path, which is why callers descend one name at a
// time.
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
    // A bind mount from the same file system has the same device number, so the comparison below
    // would miss it. The mask says whether the kernel reports this attribute; where it does not,
    // the device number alone decides.
    const bool mountRoot = (info.stx_attributes_mask & STATX_ATTR_MOUNT_ROOT) != 0 &&
                           (info.stx_attributes & STATX_ATTR_MOUNT_ROOT) != 0;
    return !mountRoot && makedev(info.stx_dev_major, info.stx_dev_minor) == device;
}

// The names inside an open folder, read before anything is removed from it.
std::optional<std::vector<std::string>> Names(int dir)
{
    // Opening "." again gives the listing its own read position and a descriptor that closedir()
    // can close while `dir` stays usable.
    int listing = ::openat(dir, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* stream = listing >= 0 ? ::fdopendir(listing) : nullptr;
    if (stream == nullptr) {
        // fdopendir() takes over the descriptor only when it succeeds.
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

bool RemoveEntry(int dir, const std::string& name, dev_t device);

// Removes every entry inside the open folder `dir`; the folder stays.
bool RemoveContents(int dir, dev_t device, const std::function<void()>& itemDone)
{
    std::optional<std::vector<std::string>> names = Names(dir);
    if (!names) {
        return false;
    }
    bool removedAll = true;
    for (const std::string& name : *names) {
        // RemoveEntry stands left of && so that the remaining entries are still tried after a
        // failure.
        removedAll = RemoveEntry(dir, name, device) && removedAll;
        // Called for entries that could not be removed as well, so progress reaches the full
        // number. Nested folders pass an empty function: a folder in the trash counts as one item.
        if (itemDone) {
            itemDone();
        }
    }
    return removedAll;
}

// Removes one entry: a link or a file as itself, a folder with its contents,
// provided the folder is on `device` and not a mount point.
bool RemoveEntry(int dir, const std::string& name, dev_t device)
{
    struct stat info;
    if (::fstatat(dir, name.c_str(), &info, AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT) != 0) {
        // An entry that has vanished since the listing counts as removed.
        return errno == ENOENT;
    }
    if (!S_ISDIR(info.st_mode)) {
        return ::unlinkat(dir, name.c_str(), 0) == 0 || errno == ENOENT;
    }
    // Stays open while the contents are removed, so each level of nesting holds one descriptor.
    Fd child(OpenFolder(dir, name.c_str()));
    if (!child.valid() || !OnDevice(child.get(), device)) {
        return false;
    }
    if (!RemoveContents(child.get(), device, {})) {
        return false;
    }
    child = Fd();
    return ::unlinkat(dir, name.c_str(), AT_REMOVEDIR) == 0;
}

// Opens files/ or info/ of a trash folder: a real folder on the same file
// system. Nothing is there when it does not exist.
enum class Sub { Missing, Open, Refused };

// `sub` should come in empty, as both callers pass it: errno is read after the assignment, and
// closing a descriptor held before could change it. A link or a plain file under this name gives
// Refused, not Missing.
Sub OpenSub(const Folder& folder, const char* name, Fd& sub)
{
    sub = Fd(OpenFolder(folder.dir.get(), name));
    if (!sub.valid()) {
        return errno == ENOENT ? Sub::Missing : Sub::Refused;
    }
    return OnDevice(sub.get(), folder.device) ? Sub::Open : Sub::Refused;
}

bool EmptySub(const Folder& folder, const char* name, const std::function<void()>& itemDone)
{
    Fd sub;
    switch (OpenSub(folder, name, sub)) {
    case Sub::Missing:
        return true;
    case Sub::Refused:
        return false;
    case Sub::Open:
        break;
    }
    return RemoveContents(sub.get(), folder.device, itemDone);
}

// The trash folder a candidate names, opened without following a link at
// any step below the mount point; invalid when a rule is broken.
Fd OpenCandidate(const Candidate& candidate, uid_t uid)
{
    if (candidate.kind == Kind::Home) {
        return Fd(OpenFolder(AT_FDCWD, candidate.path.c_str()));
    }
    // Links are followed here, since this is the mount point's own path; the names below it go
    // through OpenFolder.
    Fd top(::open(candidate.topdir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    struct stat topInfo;
    if (!top.valid() || ::fstat(top.get(), &topInfo) != 0) {
        return Fd();
    }
    if (candidate.kind == Kind::PrivateTop) {
        Fd dir(OpenFolder(top.get(), (".Trash-" + std::to_string(uid)).c_str()));
        return dir.valid() && OnDevice(dir.get(), topInfo.st_dev) ? std::move(dir) : Fd();
    }
    Fd shared(OpenFolder(top.get(), ".Trash"));
    struct stat sharedInfo;
    // The sticky bit keeps users from renaming or deleting each other's entries in the shared
    // folder; a .Trash without it is refused.
    if (!shared.valid() || ::fstat(shared.get(), &sharedInfo) != 0 || (sharedInfo.st_mode & S_ISVTX) == 0 ||
        !OnDevice(shared.get(), topInfo.st_dev)) {
        return Fd();
    }
    Fd dir(OpenFolder(shared.get(), std::to_string(uid).c_str()));
    return dir.valid() && OnDevice(dir.get(), topInfo.st_dev) ? std::move(dir) : Fd();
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
        // Splits at blanks before decoding, so an escaped blank stays inside its field: "36 35
        // 98:0 / /mnt/My\040Disk rw" yields "/mnt/My Disk". A line with fewer than five fields
        // adds nothing.
        for (int i = 0; i < 5 && fields >> field; i++) {
            if (i == 4) {
                points.push_back(DecodeField(field));
            }
        }
    }
    return points;
}

// Works on text alone and opens nothing. For user 1000 the mount point /media/usb gives
// /media/usb/.Trash/1000 and /media/usb/.Trash-1000. OpenCandidate builds these names again from
// topdir, so the two must agree.
std::vector<Candidate> Candidates(const std::string& mountinfo, uid_t uid, const std::string& home,
                                  const std::string& xdgDataHome)
{
    std::vector<Candidate> candidates;
    // A relative XDG_DATA_HOME is invalid and ignored.
    if (!xdgDataHome.empty() && xdgDataHome[0] == '/') {
        candidates.push_back({Kind::Home, "", Join(xdgDataHome, "Trash")});
    } else if (!home.empty()) {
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
        Fd dir = OpenCandidate(candidate, uid);
        struct stat info;
        if (!dir.valid() || ::fstat(dir.get(), &info) != 0 || info.st_uid != uid) {
            continue;
        }
        // A file system mounted in two places shows the same folder twice, with equal device and
        // inode. The first candidate wins, and home comes first, so items are not counted twice.
        if ((onlyDevice && info.st_dev != *onlyDevice) || !seen.insert({info.st_dev, info.st_ino}).second) {
            continue;
        }
        folders.push_back({candidate.path, std::move(dir), info.st_dev, info.st_ino});
    }
    return folders;
}

// Counts the entries directly in files/, a folder as one. A folder that is missing, refused or
// unreadable also gives 0, so 0 does not prove that the trash is empty.
std::size_t CountItems(const Folder& folder)
{
    Fd files;
    if (OpenSub(folder, "files", files) != Sub::Open) {
        return 0;
    }
    std::optional<std::vector<std::string>> names = Names(files.get());
    return names ? names->size() : 0;
}

// files/ goes before info/, so if the run stops during the first step, the items left still have
// their info entries. Later steps run even when an earlier one fails, and the result is true only
// if all succeed. The folders themselves stay.
bool Empty(const Folder& folder, const std::function<void()>& itemDone)
{
    bool removedAll = EmptySub(folder, "files", itemDone);
    removedAll = EmptySub(folder, "info", {}) && removedAll;
    // Part of the trash too: the cached sizes of trashed folders. Its absence is no failure.
    if (::unlinkat(folder.dir.get(), "directorysizes", 0) != 0 && errno != ENOENT) {
        removedAll = false;
    }
    return removedAll;
}

}  // namespace trash
