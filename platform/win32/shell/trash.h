// The desktop trash of a Linux session, as the recycle bins of the shell see
// it: the home trash and the per-volume trash folders of the user, found from
// a mount table, counted, and emptied without ever touching anything outside
// them. Internal to the layer.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace trash {

enum class Kind {
    Home,        // $XDG_DATA_HOME/Trash, or ~/.local/share/Trash
    SharedTop,   // $topdir/.Trash/$uid, valid only under a sticky, real .Trash
    PrivateTop,  // $topdir/.Trash-$uid
};

struct Candidate {
    Kind kind;
    std::string topdir;  // the mount point; empty for the home trash
    std::string path;    // where the trash folder would be
};

// The mount points listed in a /proc/self/mountinfo text, escapes decoded.
std::vector<std::string> MountPoints(const std::string& mountinfo);

// Where the trash folders of `uid` may be: the home trash first (none when
// XDG_DATA_HOME and HOME are both relative or empty), then two places per
// mounted file system. Looks at no file.
std::vector<Candidate> Candidates(const std::string& mountinfo, uid_t uid, const std::string& home,
                                  const std::string& xdgDataHome);

// An open descriptor, closed with its owner.
class Fd {
public:
    explicit Fd(int fd = -1) : fd_(fd) {}
    ~Fd();
    Fd(Fd&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    Fd& operator=(Fd&& other) noexcept;
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }

private:
    int fd_;
};

// A trash folder that passed every check, held open so that it cannot be
// swapped for something else between the checks and the emptying.
struct Folder {
    std::string path;
    Fd dir;
    dev_t device;
    ino_t inode;
};

// The candidates that really are trash folders of `uid`: existing real
// directories (never symbolic links) owned by `uid`, a per-volume one on the
// file system of its mount point, under a mount point that neither a group
// nor others may write unless it has the sticky bit and, for
// $topdir/.Trash/$uid, under a .Trash that is a real directory with the
// sticky bit. A folder that is there but cannot be opened is kept without
// a descriptor: nothing can be read from it. A folder reached twice (bind
// mounts) is kept once. With `onlyDevice`, only the folders on that file
// system are kept.
std::vector<Folder> Open(const std::vector<Candidate>& candidates, uid_t uid,
                         std::optional<dev_t> onlyDevice = std::nullopt);

// What tells an info file from another of the same name written later: its
// inode and the time it last changed; all zero when there is none.
struct Stamp {
    ino_t inode = 0;
    long long changed = 0;  // nanoseconds
    bool operator==(const Stamp& other) const { return inode == other.inode && changed == other.changed; }
};

// An item as it was counted: its name in files/, the inode of that entry
// (0 when gone) and the stamp of its info file (info/NAME.trashinfo), which
// a trash writes anew with each item it takes, the same file restored and
// trashed again included. The entry's own change time is left out: it
// changes when another hard link to it is removed.
struct Item {
    std::string name;
    ino_t entry = 0;
    Stamp info{};
};

// The items the trash holds: the entries of its files/ folder, none when
// there is no files/; nothing (nullopt) when files/ is there but cannot be
// read: a link, a mount point, a folder that cannot be listed.
std::optional<std::vector<Item>> Items(const Folder& folder);

// Removes the items of `items` from files/, each with its info file, and the
// directorysizes file, keeping the folders themselves; anything else stays:
// an item trashed since the count, even under the name of one counted (its
// entry or its info file differs). Symbolic links are removed, never followed; nothing on
// another mounted file system is entered; the depth of a folder does not
// matter. An item that cannot be removed is left with its info file and the
// rest goes on. `itemDone` is called after each item. True when every item
// went.
bool Empty(const Folder& folder, const std::vector<Item>& items, const std::function<void()>& itemDone = {});

}  // namespace trash
