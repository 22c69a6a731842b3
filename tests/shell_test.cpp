// Emptying the recycle bins: the layer's trash engine, SHEmptyRecycleBinA and
// the recycle_purge program, on folders made for each test. No test touches
// a real trash of this machine: HOME and XDG_DATA_HOME point into the test's
// folder, mount tables are given as text naming temporary folders, and the
// program runs only where the user has no trash on the real mounts.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <linux/fs.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <functional>
#include <optional>
#include <poll.h>
#include <pty.h>
#include <sstream>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <termios.h>
#include <vector>

#include "sandbox.h"
#include "trash.h"

#include <shellapi.h>

namespace {

// One mountinfo line whose mount point is `point`, as the kernel writes it.
std::string MountLine(const std::string& point)
{
    return "36 28 254:0 / " + point + " rw,relatime shared:1 - ext4 /dev/vda rw\n";
}

std::vector<std::string> Paths(const std::vector<trash::Folder>& folders)
{
    std::vector<std::string> paths;
    for (const trash::Folder& folder : folders) {
        paths.push_back(folder.path);
    }
    return paths;
}

void MakeDir(const std::string& path, mode_t mode = 0755)
{
    ASSERT_EQ(0, ::mkdir(path.c_str(), mode)) << path;
    ASSERT_EQ(0, ::chmod(path.c_str(), mode)) << path;  // past the umask
}

void Symlink(const std::string& target, const std::string& path)
{
    ASSERT_EQ(0, ::symlink(target.c_str(), path.c_str())) << path;
}

bool Exists(const std::string& path)
{
    struct stat info;
    return ::lstat(path.c_str(), &info) == 0;
}

// Puts this test process in a mount namespace of its own, where what it
// mounts changes nothing outside; false where that takes rights it lacks.
bool OwnMountNamespace()
{
    return ::unshare(CLONE_NEWNS) == 0 && ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

// The names of the items of a trash, in order; nothing when it cannot be read.
std::optional<std::vector<std::string>> ItemNames(const trash::Folder& folder)
{
    std::optional<std::vector<trash::Item>> items = trash::Items(folder);
    if (!items) {
        return std::nullopt;
    }
    std::vector<std::string> names;
    for (const trash::Item& item : *items) {
        names.push_back(item.name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// The trash folders the engine keeps for a mount table, a uid and a home.
std::vector<std::string> Found(const std::string& mountinfo, uid_t uid, const std::string& home = "")
{
    return Paths(trash::Open(trash::Candidates(mountinfo, uid, home, ""), uid));
}

// ------------------------------------------------------------ the mount table

TEST(MountTable, ListsEachMountPointWithItsEscapesDecoded)
{
    const std::string text = "22 28 0:21 / /proc rw,relatime - proc proc rw\n"
                             "28 1 254:0 / / rw,relatime - ext4 /dev/vda rw\n"
                             "40 28 8:17 / /media/cle\\040USB rw,nosuid shared:7 - vfat /dev/sdb1 rw\n"
                             "41 28 8:18 /sub /mnt/a\\134b\\011c rw - ext4 /dev/sdb2 rw\n";
    EXPECT_EQ((std::vector<std::string>{"/proc", "/", "/media/cle USB", "/mnt/a\\b\tc"}),
              trash::MountPoints(text));
}

TEST(MountTable, AnEmptyTextHasNoMountPoint)
{
    EXPECT_TRUE(trash::MountPoints("").empty());
}

struct CandidateCase {
    const char* title;
    std::string home;
    std::string xdgDataHome;
    std::vector<std::string> expected;
};

const CandidateCase kCandidateCases[] = {
    {"the home trash follows XDG_DATA_HOME", "/home/ana", "/data/ana",
     {"/data/ana/Trash", "/.Trash/1000", "/.Trash-1000", "/media/cle/.Trash/1000", "/media/cle/.Trash-1000"}},
    {"without XDG_DATA_HOME, the home trash is under .local/share", "/home/ana", "",
     {"/home/ana/.local/share/Trash", "/.Trash/1000", "/.Trash-1000", "/media/cle/.Trash/1000",
      "/media/cle/.Trash-1000"}},
    {"a relative XDG_DATA_HOME is ignored", "/home/ana", "data",
     {"/home/ana/.local/share/Trash", "/.Trash/1000", "/.Trash-1000", "/media/cle/.Trash/1000",
      "/media/cle/.Trash-1000"}},
    {"without a home, only the volumes", "", "",
     {"/.Trash/1000", "/.Trash-1000", "/media/cle/.Trash/1000", "/media/cle/.Trash-1000"}},
    {"a relative HOME is ignored", "home/ana", "",
     {"/.Trash/1000", "/.Trash-1000", "/media/cle/.Trash/1000", "/media/cle/.Trash-1000"}},
};

void PrintTo(const CandidateCase& c, std::ostream* os)
{
    *os << c.title;
}

class Candidates : public testing::TestWithParam<CandidateCase> {};

TEST_P(Candidates, HomeTrashFirstThenTwoPlacesPerVolume)
{
    const CandidateCase& c = GetParam();
    std::vector<std::string> paths;
    for (const trash::Candidate& candidate :
         trash::Candidates(MountLine("/") + MountLine("/media/cle"), 1000, c.home, c.xdgDataHome)) {
        paths.push_back(candidate.path);
    }
    EXPECT_EQ(c.expected, paths);
}

INSTANTIATE_TEST_SUITE_P(Places, Candidates, testing::ValuesIn(kCandidateCases), TitleName());

// -------------------------------------------------- which folders are trashes

// A volume mounted at a temporary folder; trash folders are made inside it.
class Volume : public testing::Test {
protected:
    Sandbox box;
    const uid_t me = ::getuid();
    // A uid that owns nothing here: its folders are all someone else's.
    const uid_t stranger = ::getuid() + 4242;
    std::string top = box.path("volume");
    std::string outside = box.path("outside");

    void SetUp() override
    {
        MakeDir(top);
        MakeDir(outside);
    }
    std::string At(const std::string& name) const { return top + "/" + name; }
    std::string Mounts() const { return MountLine(top); }
};

TEST_F(Volume, NoTrashFolderIsNoTrash)
{
    EXPECT_TRUE(Found(Mounts(), me).empty());
}

TEST_F(Volume, APrivateTrashOfTheUserIsATrash)
{
    MakeDir(At(".Trash-" + std::to_string(me)), 0700);
    EXPECT_EQ(std::vector<std::string>{At(".Trash-" + std::to_string(me))}, Found(Mounts(), me));
}

TEST_F(Volume, APrivateTrashOwnedBySomeoneElseIsLeftAlone)
{
    MakeDir(At(".Trash-" + std::to_string(stranger)), 0700);
    EXPECT_TRUE(Found(Mounts(), stranger).empty());
}

TEST_F(Volume, APrivateTrashThatIsASymbolicLinkIsLeftAlone)
{
    MakeDir(outside + "/elsewhere", 0700);
    Symlink(outside + "/elsewhere", At(".Trash-" + std::to_string(me)));
    EXPECT_TRUE(Found(Mounts(), me).empty());
}

TEST_F(Volume, ASharedTrashWithTheStickyBitHoldsTheUsersTrash)
{
    MakeDir(At(".Trash"), 01777);
    MakeDir(At(".Trash/" + std::to_string(me)), 0700);
    EXPECT_EQ(std::vector<std::string>{At(".Trash/" + std::to_string(me))}, Found(Mounts(), me));
}

TEST_F(Volume, ASharedTrashWithoutTheStickyBitIsLeftAlone)
{
    MakeDir(At(".Trash"), 0777);
    MakeDir(At(".Trash/" + std::to_string(me)), 0700);
    EXPECT_TRUE(Found(Mounts(), me).empty());
}

TEST_F(Volume, ASharedTrashThatIsASymbolicLinkIsLeftAlone)
{
    MakeDir(outside + "/shared", 01777);
    MakeDir(outside + "/shared/" + std::to_string(me), 0700);
    Symlink(outside + "/shared", At(".Trash"));
    EXPECT_TRUE(Found(Mounts(), me).empty());
}

TEST_F(Volume, AUserFolderInTheSharedTrashThatIsASymbolicLinkIsLeftAlone)
{
    MakeDir(At(".Trash"), 01777);
    MakeDir(outside + "/mine", 0700);
    Symlink(outside + "/mine", At(".Trash/" + std::to_string(me)));
    EXPECT_TRUE(Found(Mounts(), me).empty());
}

TEST_F(Volume, AUserFolderInTheSharedTrashOwnedBySomeoneElseIsLeftAlone)
{
    MakeDir(At(".Trash"), 01777);
    MakeDir(At(".Trash/" + std::to_string(stranger)), 0700);
    EXPECT_TRUE(Found(Mounts(), stranger).empty());
}

// Others, or a group, could rename a folder of their choice to .Trash-$uid
// (or .Trash) in a top folder they may write, unless it is sticky.
struct TopCase {
    const char* title;
    mode_t mode;
    bool kept;
};

const TopCase kTopCases[] = {
    {"a top only its owner may write", 0755, true},
    {"a top others may write", 0777, false},
    {"a top a group may write", 0775, false},
    {"a top others may write but not read", 0753, false},
    {"a sticky top others may write", 01777, true},
    {"a sticky top a group may write", 01775, true},
};

void PrintTo(const TopCase& c, std::ostream* os)
{
    *os << c.title;
}

class Top : public Volume, public testing::WithParamInterface<TopCase> {
protected:
    void TearDown() override { ::chmod(top.c_str(), 0755); }
};

TEST_P(Top, HoldsATrashOnlyWhenOthersCannotRenameIntoIt)
{
    const std::string privateTrash = At(".Trash-" + std::to_string(me));
    const std::string sharedTrash = At(".Trash/" + std::to_string(me));
    MakeDir(privateTrash, 0700);
    MakeDir(At(".Trash"), 01777);
    MakeDir(sharedTrash, 0700);
    ASSERT_EQ(0, ::chmod(top.c_str(), GetParam().mode));
    const std::vector<std::string> both = {sharedTrash, privateTrash};
    EXPECT_EQ(GetParam().kept ? both : std::vector<std::string>(), Found(Mounts(), me));
}

INSTANTIATE_TEST_SUITE_P(Volume, Top, testing::ValuesIn(kTopCases), TitleName());

TEST_F(Volume, BothTrashesOfAVolumeAreFound)
{
    MakeDir(At(".Trash"), 01777);
    MakeDir(At(".Trash/" + std::to_string(me)), 0700);
    MakeDir(At(".Trash-" + std::to_string(me)), 0700);
    EXPECT_EQ((std::vector<std::string>{At(".Trash/" + std::to_string(me)), At(".Trash-" + std::to_string(me))}),
              Found(Mounts(), me));
}

TEST_F(Volume, AVolumeListedTwiceGivesItsTrashOnce)
{
    MakeDir(At(".Trash-" + std::to_string(me)), 0700);
    Symlink(top, box.path("again"));  // a second path to the same folder
    EXPECT_EQ(std::vector<std::string>{At(".Trash-" + std::to_string(me))},
              Found(Mounts() + MountLine(box.path("again")), me));
}

TEST_F(Volume, TheHomeTrashIsFoundUnlessItIsALinkOrSomeoneElses)
{
    const std::string data = box.path("data");
    MakeDir(data);
    EXPECT_TRUE(Found("", me, box.dir()).empty());  // no .local/share/Trash yet
    MakeDir(data + "/Trash", 0700);
    std::vector<trash::Candidate> home = {{trash::Kind::Home, "", data + "/Trash"}};
    EXPECT_EQ(std::vector<std::string>{data + "/Trash"}, Paths(trash::Open(home, me)));
    EXPECT_TRUE(trash::Open(home, stranger).empty());

    MakeDir(outside + "/Trash", 0700);
    std::vector<trash::Candidate> link = {{trash::Kind::Home, "", data + "/Link"}};
    Symlink(outside + "/Trash", data + "/Link");
    EXPECT_TRUE(trash::Open(link, me).empty());
}

TEST_F(Volume, ADeviceFilterKeepsOnlyTheTrashesOnThatFileSystem)
{
    MakeDir(At(".Trash-" + std::to_string(me)), 0700);
    std::vector<trash::Candidate> candidates = trash::Candidates(Mounts(), me, "", "");
    struct stat info;
    ASSERT_EQ(0, ::stat(top.c_str(), &info));
    EXPECT_EQ(1u, trash::Open(candidates, me, info.st_dev).size());
    ASSERT_EQ(0, ::stat("/proc", &info));
    EXPECT_TRUE(trash::Open(candidates, me, info.st_dev).empty());
}

// ------------------------------------------------------ counting and emptying

// A home trash holding two items, one a nested folder, with their info
// entries and a directorysizes file.
class FullTrash : public testing::Test {
protected:
    Sandbox box;
    std::string trashDir = box.path("Trash");
    std::string outside = box.path("outside");

    void SetUp() override
    {
        MakeDir(trashDir, 0700);
        MakeDir(trashDir + "/files", 0700);
        MakeDir(trashDir + "/info", 0700);
        MakeDir(outside);
        box.write("Trash/files/lettre.txt", "Chère Ana");
        MakeDir(trashDir + "/files/photos");
        MakeDir(trashDir + "/files/photos/2024");
        box.write("Trash/files/photos/2024/plage.jpg", "jpeg");
        box.write("Trash/files/photos/liste", "");
        box.write("Trash/info/lettre.txt.trashinfo",
                  "[Trash Info]\nPath=/home/ana/lettre.txt\nDeletionDate=2024-05-01T10:00:00\n");
        box.write("Trash/info/photos.trashinfo", "[Trash Info]\nPath=/home/ana/photos\nDeletionDate=2024-05-01T10:01:00\n");
        box.write("Trash/directorysizes", "4096 1714557660 photos\n");
    }

    // Empties the trash of everything it holds now.
    bool EmptyAll(const std::function<void()>& itemDone = {})
    {
        trash::Folder folder = Open();
        return trash::Empty(folder, trash::Items(folder).value_or(std::vector<trash::Item>()), itemDone);
    }

    trash::Folder Open()
    {
        std::vector<trash::Folder> folders = trash::Open({{trash::Kind::Home, "", trashDir}}, ::getuid());
        if (folders.size() != 1) {
            ADD_FAILURE() << "the trash folder is not found";
            return {"", trash::Fd(), 0, 0};
        }
        return std::move(folders[0]);
    }

    std::vector<std::string> Left(const std::string& folder) const
    {
        std::vector<std::string> names;
        for (const char* name : {"lettre.txt", "photos", "lettre.txt.trashinfo", "photos.trashinfo",
                                        "lien-fichier", "lien-dossier", "bloque", "montage"}) {
            if (Exists(trashDir + "/" + folder + "/" + name)) {
                names.push_back(name);
            }
        }
        return names;
    }

    void ExpectEmptiedButKept() const
    {
        EXPECT_TRUE(Exists(trashDir + "/files"));
        EXPECT_TRUE(Exists(trashDir + "/info"));
        EXPECT_FALSE(Exists(trashDir + "/directorysizes"));
        EXPECT_FALSE(Exists(trashDir + "/info/lettre.txt.trashinfo"));
        EXPECT_FALSE(Exists(trashDir + "/info/photos.trashinfo"));
    }
};

TEST_F(FullTrash, CountsTheItemsOfItsFilesFolder)
{
    EXPECT_EQ((std::vector<std::string>{"lettre.txt", "photos"}), ItemNames(Open()));
}

TEST_F(FullTrash, EmptyingRemovesEverythingInsideAndKeepsTheFolders)
{
    int items = 0;
    EXPECT_TRUE(EmptyAll([&] { items++; }));
    EXPECT_EQ(2, items);
    EXPECT_TRUE(Left("files").empty());
    ExpectEmptiedButKept();
    EXPECT_EQ(std::vector<std::string>(), ItemNames(Open()));
}

TEST_F(FullTrash, AnEmptyTrashHasNoItemAndEmptiesWithoutFault)
{
    ASSERT_TRUE(EmptyAll());
    EXPECT_EQ(std::vector<std::string>(), ItemNames(Open()));
    EXPECT_TRUE(EmptyAll());
}

TEST(BareTrash, WithoutFilesOrInfoHasNoItemAndNothingToEmpty)
{
    Sandbox box;
    MakeDir(box.path("Trash"), 0700);
    std::vector<trash::Folder> folders = trash::Open({{trash::Kind::Home, "", box.path("Trash")}}, ::getuid());
    ASSERT_EQ(1u, folders.size());
    EXPECT_EQ(std::vector<std::string>(), ItemNames(folders[0]));
    EXPECT_TRUE(trash::Empty(folders[0], {}));
}

TEST_F(FullTrash, LinksAreRemovedAndTheirTargetsStay)
{
    box.write("outside/garder.txt", "important");
    MakeDir(outside + "/dossier");
    box.write("outside/dossier/dedans.txt", "important aussi");
    Symlink(outside + "/garder.txt", trashDir + "/files/lien-fichier");
    Symlink(outside + "/dossier", trashDir + "/files/lien-dossier");
    Symlink(outside + "/dossier", trashDir + "/files/photos/2024/lien");

    EXPECT_TRUE(EmptyAll());
    EXPECT_TRUE(Left("files").empty());
    EXPECT_EQ("important", box.read("outside/garder.txt"));
    EXPECT_EQ("important aussi", box.read("outside/dossier/dedans.txt"));
}

TEST_F(FullTrash, AFilesFolderThatIsALinkIsNotFollowed)
{
    ASSERT_EQ(0, ::rename((trashDir + "/files").c_str(), (outside + "/files").c_str()));
    Symlink(outside + "/files", trashDir + "/files");
    EXPECT_EQ(std::nullopt, trash::Items(Open()));
    EXPECT_FALSE(EmptyAll());
    EXPECT_EQ("Chère Ana", box.read("outside/files/lettre.txt"));
    EXPECT_TRUE(Exists(outside + "/files/photos/2024/plage.jpg"));
}

// A files/ folder that cannot be read is not an empty one: a link (above),
// a mount point, a folder without permissions (not for root).
class UnreadableFiles : public FullTrash {
protected:
    void TearDown() override
    {
        ::umount2((trashDir + "/files").c_str(), MNT_DETACH);
        ::chmod((trashDir + "/files").c_str(), 0700);
    }
};

TEST_F(UnreadableFiles, AMountPointIsNotReadNorEmptied)
{
    if (!OwnMountNamespace() ||
        ::mount((trashDir + "/files").c_str(), (trashDir + "/files").c_str(), nullptr, MS_BIND, nullptr) != 0) {
        GTEST_SKIP() << "impossible de monter un système de fichiers ici (il faut être root)";
    }
    EXPECT_EQ(std::nullopt, trash::Items(Open()));
    EXPECT_FALSE(trash::Empty(Open(), {trash::Item{"lettre.txt"}}));
    EXPECT_EQ((std::vector<std::string>{"lettre.txt", "photos"}), Left("files"));
}

TEST_F(UnreadableFiles, AFolderThatCannotBeListedIsNotEmpty)
{
    if (::geteuid() == 0) GTEST_SKIP() << "root peut lister tous les dossiers";
    ASSERT_EQ(0, ::chmod((trashDir + "/files").c_str(), 0));
    EXPECT_EQ(std::nullopt, trash::Items(Open()));
}

// Only the items counted go, each with its info file; what came since stays.
TEST_F(FullTrash, OnlyTheItemsNamedAreRemoved)
{
    std::vector<trash::Item> counted = trash::Items(Open()).value_or(std::vector<trash::Item>());
    box.write("Trash/files/nouveau.txt", "arrivé après");
    box.write("Trash/info/nouveau.txt.trashinfo", "[Trash Info]\nPath=/home/ana/nouveau.txt\n");
    int items = 0;
    EXPECT_TRUE(trash::Empty(Open(), counted, [&] { items++; }));
    EXPECT_EQ(2, items);
    EXPECT_EQ("arrivé après", box.read("Trash/files/nouveau.txt"));
    EXPECT_TRUE(box.exists("Trash/info/nouveau.txt.trashinfo"));
    EXPECT_TRUE(Left("files").empty());
    ExpectEmptiedButKept();
}

// An entry the walk cannot remove: an immutable file where the file system
// allows it (root or not), else a file in a read-only folder (not root).
class StuckEntry : public FullTrash {
protected:
    std::string stuck;
    std::string lockedFolder;

    void SetUp() override
    {
        FullTrash::SetUp();
        MakeDir(trashDir + "/files/bloque");
        stuck = trashDir + "/files/bloque/fige.txt";
        box.write("Trash/files/bloque/fige.txt", "fige");
        if (SetImmutable(true)) {
            return;
        }
        if (::geteuid() != 0) {
            lockedFolder = trashDir + "/files/bloque";
            ASSERT_EQ(0, ::chmod(lockedFolder.c_str(), 0555));
            return;
        }
        GTEST_SKIP() << "impossible de créer ici une entrée que root ne peut pas supprimer : pas de fichiers immuables";
    }

    void TearDown() override
    {
        SetImmutable(false);
        if (!lockedFolder.empty()) {
            ::chmod(lockedFolder.c_str(), 0755);
        }
    }

    bool SetImmutable(bool on) const
    {
        int fd = ::open(stuck.c_str(), O_RDONLY | O_CLOEXEC);
        int flags = 0;
        bool done = fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        done = done && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        if (fd >= 0) {
            ::close(fd);
        }
        return done;
    }
};

TEST_F(StuckEntry, DoesNotStopTheRestAndTheEmptyingFails)
{
    EXPECT_FALSE(EmptyAll());
    EXPECT_EQ(std::vector<std::string>{"bloque"}, Left("files"));
    EXPECT_EQ("fige", box.read("Trash/files/bloque/fige.txt"));
    ExpectEmptiedButKept();
}

// A mount inside the trash, in a mount namespace of this test process alone,
// so that the machine's mount table never changes.
class MountInside : public FullTrash {
protected:
    std::string point;

    void SetUp() override
    {
        FullTrash::SetUp();
        point = trashDir + "/files/photos/montage";
        MakeDir(point);
        if (!OwnMountNamespace()) {
            GTEST_SKIP() << "impossible de monter un système de fichiers ici (il faut être root)";
        }
    }

    void TearDown() override { ::umount2(point.c_str(), MNT_DETACH); }

    void ExpectNeverEnteredAndTheRestGone(const std::string& inside)
    {
        EXPECT_FALSE(EmptyAll());
        EXPECT_EQ(std::vector<std::string>{"photos"}, Left("files"));
        EXPECT_EQ("sur un autre disque", box.read(inside));
        EXPECT_FALSE(Exists(trashDir + "/files/photos/2024"));
        EXPECT_FALSE(Exists(trashDir + "/files/photos/liste"));
        // The item left keeps its info file: it can still be restored.
        EXPECT_EQ(std::vector<std::string>{"photos.trashinfo"}, Left("info"));
        EXPECT_FALSE(Exists(trashDir + "/directorysizes"));
    }
};

TEST_F(MountInside, AnotherFileSystemIsNeverEntered)
{
    ASSERT_EQ(0, ::mount("premiers-pas", point.c_str(), "tmpfs", 0, "size=64k"));
    box.write("Trash/files/photos/montage/ailleurs.txt", "sur un autre disque");
    ExpectNeverEnteredAndTheRestGone("Trash/files/photos/montage/ailleurs.txt");
}

TEST_F(MountInside, AFolderBoundFromOutsideOnTheSameFileSystemIsNeverEntered)
{
    MakeDir(outside + "/lie");
    box.write("outside/lie/ailleurs.txt", "sur un autre disque");
    ASSERT_EQ(0, ::mount((outside + "/lie").c_str(), point.c_str(), nullptr, MS_BIND, nullptr));
    ExpectNeverEnteredAndTheRestGone("outside/lie/ailleurs.txt");
}

// -------------------------------------------------------------- recycle_purge

// The program empties the per-volume trash folders of the real mounts too:
// it runs here only where the user has none, so that no real trash is touched.
std::string RealVolumeTrash()
{
    std::ifstream file("/proc/self/mountinfo");
    std::ostringstream text;
    text << file.rdbuf();
    std::vector<trash::Folder> folders = trash::Open(trash::Candidates(text.str(), ::getuid(), "", ""), ::getuid());
    return folders.empty() ? "" : folders[0].path;
}

#define SKIP_WHERE_A_REAL_VOLUME_TRASH_EXISTS()                                                          \
    if (std::string real = RealVolumeTrash(); !real.empty())                                             \
    GTEST_SKIP() << "cette machine a une corbeille en " << real << ", que le programme viderait"

// The session of a user whose home and data folders are in `box`, so that
// the home trash is box/Trash, with no desktop, the script `script` and a
// trace in box/trace.
void UseTemporarySession(const Sandbox& box, const std::string& script)
{
    if (!Exists(box.path("home"))) {
        box.makeDir("home");
    }
    ::setenv("HOME", box.path("home").c_str(), 1);
    ::setenv("XDG_DATA_HOME", box.dir().c_str(), 1);
    ::unsetenv("DISPLAY");
    ::unsetenv("WAYLAND_DISPLAY");
    ::setenv("WIN32_TRACE", box.path("trace").c_str(), 1);
    box.write("script", script);
    ::setenv("WIN32_SCRIPT", box.path("script").c_str(), 1);
}

// `timeoutSeconds` bounds a run that hangs; a long walk under the sanitizers
// on a busy machine needs more than the default.
RunResult RunPurge(const Sandbox& box, const std::string& script, double timeoutSeconds = 20)
{
    UseTemporarySession(box, script);
    return box.run("recycle_purge", "", {}, timeoutSeconds);
}

const std::string kCall = "SHEmptyRecycleBinA hwnd=0 pszRootPath=0 dwFlags=0";
const std::string kAskTwo =
    " question=\"Voulez-vous vraiment supprimer d\\xE9" "finitivement ces 2 \\xE9l\\xE9ments ?\"";
const std::string kOk = " -> 0\n";
const std::string kCancelled = " -> -2147023673\n";  // HRESULT_FROM_WIN32(ERROR_CANCELLED)
const std::string kFailed = " -> -2147467259\n";     // E_FAIL

// In a call made here: no question, no progress display and no sound.
const DWORD kQuiet = SHERB_NOCONFIRMATION | SHERB_NOPROGRESSUI | SHERB_NOSOUND;

#define EXPECT_SILENT_SUCCESS(r)  \
    EXPECT_EQ("", (r).out);       \
    EXPECT_EQ("", (r).err);       \
    EXPECT_EQ(0, (r).status)

TEST_F(FullTrash, AlreadyEmptyBinsAskNothing)
{
    SKIP_WHERE_A_REAL_VOLUME_TRASH_EXISTS();
    ASSERT_TRUE(EmptyAll());
    RunResult r = RunPurge(box, "answer 6\n");
    EXPECT_SILENT_SUCCESS(r);
    EXPECT_EQ(kCall + kOk, box.read("trace"));
}

TEST(NoTrash, AMissingHomeTrashIsAnEmptyBin)
{
    SKIP_WHERE_A_REAL_VOLUME_TRASH_EXISTS();
    Sandbox box;
    RunResult r = RunPurge(box, "answer 6\n");
    EXPECT_SILENT_SUCCESS(r);
    EXPECT_EQ(kCall + kOk, box.read("trace"));
    EXPECT_FALSE(box.exists("Trash"));
}

// A folder 30,000 levels deep, each level named `d`, made without ever
// holding more than two folders open.
void MakeDeepFolder(const std::string& path, int levels)
{
    ASSERT_EQ(0, ::mkdir(path.c_str(), 0755));
    int dir = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    for (int i = 1; i < levels && dir >= 0; i++) {
        ASSERT_EQ(0, ::mkdirat(dir, "d", 0755));
        int next = ::openat(dir, "d", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ::close(dir);
        dir = next;
    }
    ASSERT_GE(dir, 0);
    ::close(dir);
}

// The soft limit of `resource` lowered to `value` for the runs of this process.
void Limit(int resource, rlim_t value)
{
    struct rlimit limit;
    ASSERT_EQ(0, ::getrlimit(resource, &limit));
    limit.rlim_cur = std::min(value, limit.rlim_max);
    ASSERT_EQ(0, ::setrlimit(resource, &limit));
}

TEST_F(FullTrash, AFolderThirtyThousandLevelsDeepIsRemovedWhole)
{
    SKIP_WHERE_A_REAL_VOLUME_TRASH_EXISTS();
    const std::string deep = trashDir + "/files/profond";
    MakeDeepFolder(deep, 30000);
    box.write("Trash/info/profond.trashinfo", "[Trash Info]\nPath=/home/ana/profond\n");
    Limit(RLIMIT_NOFILE, 1024);
    Limit(RLIMIT_STACK, 8 << 20);  // the default of most systems
    RunResult r = RunPurge(box, "answer 6\n", 300);
    EXPECT_SILENT_SUCCESS(r);
    EXPECT_EQ(kCall + " question=\"Voulez-vous vraiment supprimer d\\xE9" "finitivement ces 3 \\xE9l\\xE9ments ?\" answer=6" + kOk,
              box.read("trace"));
    EXPECT_TRUE(Left("files").empty());
    EXPECT_FALSE(Exists(deep));
    EXPECT_FALSE(box.exists("Trash/info/profond.trashinfo"));
    if (Exists(deep)) std::system(("rm -rf '" + deep + "'").c_str());  // past the sandbox's own cleaning
}

// No question when there is nothing to count, but a trash that cannot be read fails the call.
TEST_F(FullTrash, AFilesFolderThatCannotBeReadFailsTheCall)
{
    SKIP_WHERE_A_REAL_VOLUME_TRASH_EXISTS();
    ASSERT_EQ(0, ::rename((trashDir + "/files").c_str(), (outside + "/files").c_str()));
    Symlink(outside + "/files", trashDir + "/files");
    RunResult r = RunPurge(box, "answer 6\n");
    EXPECT_SILENT_SUCCESS(r);
    EXPECT_EQ(kCall + kFailed, box.read("trace"));
    EXPECT_EQ("Chère Ana", box.read("outside/files/lettre.txt"));
}

// Without /proc/self/mountinfo the volumes cannot be found: the home trash is
// emptied and the call fails.
TEST_F(FullTrash, WithoutAMountTableTheHomeTrashIsEmptiedAndTheCallFails)
{
    SKIP_WHERE_A_REAL_VOLUME_TRASH_EXISTS();
    if (!OwnMountNamespace() ||
        ::mount("premiers-pas", "/proc", "tmpfs", 0, "size=16k") != 0) {
        GTEST_SKIP() << "impossible de monter un système de fichiers ici (il faut être root)";
    }
    UseTemporarySession(box, "");
    HRESULT result = SHEmptyRecycleBinA(NULL, NULL, kQuiet);
    ::umount2("/proc", MNT_DETACH);
    EXPECT_EQ(E_FAIL, result);
    EXPECT_TRUE(Left("files").empty());
    ExpectEmptiedButKept();
}

// A volume mounted by the test, in a mount namespace of this test process
// alone, holding a trash of the user with one item.
class VolumeTrash : public FullTrash {
protected:
    std::string volume = box.path("volume");
    std::string volumeTrash = volume + "/.Trash-" + std::to_string(::getuid());

    void SetUp() override
    {
        SKIP_WHERE_A_REAL_VOLUME_TRASH_EXISTS();
        FullTrash::SetUp();
        MakeDir(volume);
        if (!OwnMountNamespace() ||
            ::mount("premiers-pas", volume.c_str(), "tmpfs", 0, "size=64k,mode=0755") != 0) {
            GTEST_SKIP() << "impossible de monter un système de fichiers ici (il faut être root)";
        }
        MakeDir(volumeTrash, 0700);
        MakeDir(volumeTrash + "/files", 0700);
        MakeDir(volumeTrash + "/info", 0700);
        box.write("volume/.Trash-" + std::to_string(::getuid()) + "/files/cle.txt", "cle");
    }
    void TearDown() override { ::umount2(volume.c_str(), MNT_DETACH); }
};

TEST_F(VolumeTrash, AnUnreadableTrashFailsTheCallOnceTheOthersAreEmptied)
{
    ASSERT_EQ(0, ::rename((trashDir + "/files").c_str(), (outside + "/files").c_str()));
    Symlink(outside + "/files", trashDir + "/files");
    RunResult r = RunPurge(box, "answer 6\n");
    EXPECT_SILENT_SUCCESS(r);
    EXPECT_EQ(kCall + " question=\"Voulez-vous vraiment supprimer d\\xE9" "finitivement cet \\xE9l\\xE9ment ?\" answer=6" +
                  kFailed,
              box.read("trace"));
    EXPECT_FALSE(Exists(volumeTrash + "/files/cle.txt"));
    EXPECT_EQ("Chère Ana", box.read("outside/files/lettre.txt"));
}

TEST_F(VolumeTrash, ATopFolderOthersMayWriteKeepsItsTrash)
{
    ASSERT_EQ(0, ::chmod(volume.c_str(), 0777));
    RunResult r = RunPurge(box, "answer 6\n");
    EXPECT_SILENT_SUCCESS(r);
    EXPECT_EQ("cle", box.read("volume/.Trash-" + std::to_string(::getuid()) + "/files/cle.txt"));
    EXPECT_TRUE(Left("files").empty());
}

// A trash folder of the user that the user cannot open (mode 000) is not an
// empty one: the call fails and its items stay. Root opens any folder, so
// as root the call is made by a child process that has dropped to a uid of
// no one's, owner of the trash; the per-volume cases mount a file system of
// their own, and so need root.
enum class Shut { Home, PrivateTop, SharedTop };

struct ShutCase {
    const char* title;
    Shut where;
};

const ShutCase kShutCases[] = {
    {"the home trash", Shut::Home},
    {"a private trash of a volume", Shut::PrivateTop},
    {"a trash in the shared trash of a volume", Shut::SharedTop},
};

void PrintTo(const ShutCase& c, std::ostream* os)
{
    *os << c.title;
}

// The trash folder of `uid` in the home folder or on the volume `at`.
std::string ShutFolder(Shut where, const std::string& at, const std::string& uid)
{
    switch (where) {
    case Shut::Home: return at + "/Trash";
    case Shut::PrivateTop: return at + "/.Trash-" + uid;
    case Shut::SharedTop: return at + "/.Trash/" + uid;
    }
    return "";
}

class ShutTrash : public testing::TestWithParam<ShutCase> {
protected:
    Sandbox box;
    const bool root = ::geteuid() == 0;
    const uid_t user = root ? 4242 : ::getuid();
    std::string volume = box.path("volume");
    std::string shut;

    void SetUp() override
    {
        std::ifstream file("/proc/self/mountinfo");
        std::ostringstream mounts;
        mounts << file.rdbuf();
        if (!trash::Open(trash::Candidates(mounts.str(), user, "", ""), user).empty()) {
            GTEST_SKIP() << "cette machine a une corbeille de l'uid " << user << ", que l'appel viderait";
        }
        const std::string uid = std::to_string(user);
        std::string at = box.dir();
        if (GetParam().where != Shut::Home) {
            MakeDir(volume);
            if (!OwnMountNamespace() || ::mount("premiers-pas", volume.c_str(), "tmpfs", 0, "size=64k,mode=0755") != 0) {
                GTEST_SKIP() << "impossible de monter un disque ici (il faut être root)";
            }
            at = volume;
        }
        if (GetParam().where == Shut::SharedTop) MakeDir(at + "/.Trash", 01777);
        shut = ShutFolder(GetParam().where, at, uid);
        MakeDir(shut, 0700);
        MakeDir(shut + "/files", 0700);
        std::ofstream(shut + "/files/lettre.txt") << "Chère Ana";
        for (const std::string& path : {shut, shut + "/files", shut + "/files/lettre.txt"}) {
            ASSERT_EQ(0, ::chown(path.c_str(), user, static_cast<gid_t>(-1))) << path;
        }
        ASSERT_EQ(0, ::chmod(box.dir().c_str(), 0711));  // the user passes through, to its trash
        ASSERT_EQ(0, ::chmod(shut.c_str(), 0));
    }

    void TearDown() override
    {
        ::chmod(shut.c_str(), 0700);
        ::umount2(volume.c_str(), MNT_DETACH);
    }

    // SHEmptyRecycleBinA without question, as `user`, in a session whose
    // home and data folders are in the box.
    HRESULT EmptyAsUser()
    {
        int result[2];
        if (::pipe(result) != 0) return S_OK;  // not the failure looked for
        pid_t pid = ::fork();
        if (pid == 0) {
            ::setenv("HOME", box.path("home").c_str(), 1);
            ::setenv("XDG_DATA_HOME", box.dir().c_str(), 1);
            ::unsetenv("WIN32_TRACE");
            if (root && (::setgroups(0, nullptr) != 0 || ::setgid(user) != 0 || ::setuid(user) != 0)) ::_exit(1);
            HRESULT hr = SHEmptyRecycleBinA(NULL, NULL, kQuiet);
            ::_exit(::write(result[1], &hr, sizeof hr) == sizeof hr ? 0 : 1);
        }
        ::close(result[1]);
        HRESULT hr = S_OK;
        bool read = ::read(result[0], &hr, sizeof hr) == sizeof hr;
        ::close(result[0]);
        int status = -1;
        ::waitpid(pid, &status, 0);
        EXPECT_TRUE(read && WIFEXITED(status) && WEXITSTATUS(status) == 0);
        return hr;
    }
};

TEST_P(ShutTrash, FailsTheCallAndKeepsItsItems)
{
    EXPECT_EQ(E_FAIL, EmptyAsUser());
    ASSERT_EQ(0, ::chmod(shut.c_str(), 0700));
    EXPECT_TRUE(Exists(shut + "/files/lettre.txt"));
}

INSTANTIATE_TEST_SUITE_P(Purge, ShutTrash, testing::ValuesIn(kShutCases), TitleName());

// HOME as the program finds it, with a password database of this test
// process alone (bound over /etc/passwd in its own mount namespace) whose
// home for the user is box/compte: no real home is ever reached.
struct HomeCase {
    const char* title;
    const char* home;  // nullptr: unset
    bool fromDatabase;  // the trash of box/compte is emptied, else nothing is
};

const HomeCase kHomeCases[] = {
    {"without HOME the password database gives the home", nullptr, true},
    {"an empty HOME is as none", "", true},
    {"a relative HOME is ignored", "home", false},
};

void PrintTo(const HomeCase& c, std::ostream* os)
{
    *os << c.title;
}

class Home : public testing::TestWithParam<HomeCase> {};

TEST_P(Home, FindsTheHomeTrash)
{
    SKIP_WHERE_A_REAL_VOLUME_TRASH_EXISTS();
    const HomeCase& c = GetParam();
    Sandbox box;
    for (const char* trash : {"compte/.local/share/Trash", "home/.local/share/Trash"}) {
        ASSERT_EQ(0, std::system(("mkdir -p '" + box.path(trash) + "/files'").c_str()));
        box.write(std::string(trash) + "/files/lettre.txt", "Chère Ana");
    }
    box.write("passwd", "root:x:" + std::to_string(::getuid()) + ":0:root:" + box.path("compte") + ":/bin/sh\n");
    if (!OwnMountNamespace() ||
        ::mount(box.path("passwd").c_str(), "/etc/passwd", nullptr, MS_BIND, nullptr) != 0) {
        GTEST_SKIP() << "impossible de monter un système de fichiers ici (il faut être root)";
    }
    UseTemporarySession(box, "answer 6\n");
    ::unsetenv("XDG_DATA_HOME");
    c.home == nullptr ? ::unsetenv("HOME") : ::setenv("HOME", c.home, 1);
    RunResult r = box.run("recycle_purge");
    ::umount2("/etc/passwd", MNT_DETACH);
    EXPECT_SILENT_SUCCESS(r);
    EXPECT_EQ(!c.fromDatabase, box.exists("compte/.local/share/Trash/files/lettre.txt"));
    EXPECT_TRUE(box.exists("home/.local/share/Trash/files/lettre.txt"));
}

INSTANTIATE_TEST_SUITE_P(Purge, Home, testing::ValuesIn(kHomeCases), TitleName());

struct AnswerCase {
    const char* title;
    std::string script;
    std::string answerAndResult;  // the end of the trace line
    bool emptied;
};

void PrintTo(const AnswerCase& c, std::ostream* os)
{
    *os << c.title;
}

const AnswerCase kAnswerCases[] = {
    {"answered Oui everything inside goes", "answer 6\n", " answer=6" + kOk, true},
    {"answered Non everything stays", "answer 7\n", " answer=7" + kCancelled, false},
    {"without an answer the default is Non", "", " answer=7" + kCancelled, false},
};

class Answer : public FullTrash, public testing::WithParamInterface<AnswerCase> {};

TEST_P(Answer, DecidesWhatGoes)
{
    SKIP_WHERE_A_REAL_VOLUME_TRASH_EXISTS();
    const AnswerCase& c = GetParam();
    RunResult r = RunPurge(box, c.script);
    EXPECT_SILENT_SUCCESS(r);
    EXPECT_EQ(kCall + kAskTwo + c.answerAndResult, box.read("trace"));
    if (c.emptied) {
        EXPECT_TRUE(Left("files").empty());
        ExpectEmptiedButKept();
    } else {
        EXPECT_EQ((std::vector<std::string>{"lettre.txt", "photos"}), Left("files"));
        EXPECT_EQ("jpeg", box.read("Trash/files/photos/2024/plage.jpg"));
        EXPECT_EQ((std::vector<std::string>{"lettre.txt.trashinfo", "photos.trashinfo"}), Left("info"));
        EXPECT_TRUE(box.exists("Trash/directorysizes"));
    }
}

INSTANTIATE_TEST_SUITE_P(Purge, Answer, testing::ValuesIn(kAnswerCases), TitleName());

// The comment's NUL byte must not swallow the answer Non that follows.
TEST_F(FullTrash, AScriptLineHoldingANulByteEndsTheRunBeforeTheQuestion)
{
    SKIP_WHERE_A_REAL_VOLUME_TRASH_EXISTS();
    RunResult r = RunPurge(box, std::string("# x\0\nanswer 7\nanswer 6\n", 23));
    EXPECT_EQ(2, r.status);
    EXPECT_NE(std::string::npos, r.err.find("script:1: ")) << r.err;
    EXPECT_EQ((std::vector<std::string>{"lettre.txt", "photos"}), Left("files"));
}

// A console program plays its script from the desktop module beside it; a
// copy without the module must not take the script's answer for a Non.
TEST_F(FullTrash, WithoutItsDesktopModuleAScriptEndsTheRunBeforeTheQuestion)
{
    SKIP_WHERE_A_REAL_VOLUME_TRASH_EXISTS();
    std::ifstream program(ProgramPath("recycle_purge"), std::ios::binary);
    std::ostringstream bytes;
    bytes << program.rdbuf();
    box.makeDir("seul");
    box.write("seul/recycle_purge", bytes.str());
    ASSERT_EQ(0, ::chmod(box.path("seul/recycle_purge").c_str(), 0755));
    UseTemporarySession(box, "answer 6\n");
    RunResult r = box.run(box.path("seul/recycle_purge"));
    EXPECT_EQ(2, r.status);
    EXPECT_NE(std::string::npos, r.err.find("libwin32_desktop.so")) << r.err;
    EXPECT_EQ((std::vector<std::string>{"lettre.txt", "photos"}), Left("files"));
}

// A console start loads libc alone: what draws, decodes and shows (GTK,
// GDK, Pango, HarfBuzz, cairo, GLib, X) comes from the desktop module, only
// when there is something to show.
TEST(ConsoleStart, LoadsNoneOfTheDesktopLibraries)
{
    Sandbox box;
    box.setEnv("LD_TRACE_LOADED_OBJECTS", "1");  // the dynamic loader lists what it loads, and stops there
    RunResult r = box.run("recycle_purge");
    ASSERT_EQ(0, r.status) << r.err;
    EXPECT_NE(std::string::npos, r.out.find("libc.so")) << r.out;
    for (const char* library : {"libgtk", "libgdk", "libpango", "libharfbuzz", "libcairo", "libgobject", "libglib",
                                "libgio", "libX11"}) {
        EXPECT_EQ(std::string::npos, r.out.find(library)) << r.out;
    }
}

TEST_F(FullTrash, TheQuestionNamesASingleItem)
{
    SKIP_WHERE_A_REAL_VOLUME_TRASH_EXISTS();
    ASSERT_EQ(0, ::unlink((trashDir + "/files/lettre.txt").c_str()));
    RunResult r = RunPurge(box, "answer 7\n");
    EXPECT_SILENT_SUCCESS(r);
    EXPECT_EQ(kCall + " question=\"Voulez-vous vraiment supprimer d\\xE9" "finitivement cet \\xE9l\\xE9ment ?\" answer=7" +
                  kCancelled,
              box.read("trace"));
}

TEST_F(FullTrash, TheProgramRemovesLinksAndLeavesTheirTargets)
{
    SKIP_WHERE_A_REAL_VOLUME_TRASH_EXISTS();
    box.write("outside/garder.txt", "important");
    MakeDir(outside + "/dossier");
    box.write("outside/dossier/dedans.txt", "important aussi");
    Symlink(outside + "/garder.txt", trashDir + "/files/lien-fichier");
    Symlink(outside + "/dossier", trashDir + "/files/lien-dossier");
    RunResult r = RunPurge(box, "answer 6\n");
    EXPECT_SILENT_SUCCESS(r);
    EXPECT_TRUE(Left("files").empty());
    EXPECT_EQ("important", box.read("outside/garder.txt"));
    EXPECT_EQ("important aussi", box.read("outside/dossier/dedans.txt"));
}

TEST_F(StuckEntry, TheProgramEmptiesTheRestAndStillEndsWithZero)
{
    SKIP_WHERE_A_REAL_VOLUME_TRASH_EXISTS();
    RunResult r = RunPurge(box, "answer 6\n", 300);
    EXPECT_SILENT_SUCCESS(r);
    EXPECT_EQ(kCall + " question=\"Voulez-vous vraiment supprimer d\\xE9" "finitivement ces 3 \\xE9l\\xE9ments ?\" answer=6" +
                  kFailed,
              box.read("trace"));
    EXPECT_EQ(std::vector<std::string>{"bloque"}, Left("files"));
    ExpectEmptiedButKept();
}


// The flags and the root path.
TEST_F(FullTrash, WithoutConfirmationTheCallEmptiesAtOnce)
{
    SKIP_WHERE_A_REAL_VOLUME_TRASH_EXISTS();
    UseTemporarySession(box, "");
    EXPECT_EQ(S_OK, SHEmptyRecycleBinA(NULL, NULL, kQuiet));
    EXPECT_TRUE(Left("files").empty());
    ExpectEmptiedButKept();
    EXPECT_EQ("SHEmptyRecycleBinA hwnd=0 pszRootPath=0 dwFlags=7 -> 0\n", box.read("trace"));
}

TEST_F(FullTrash, ARootPathEmptiesOnlyTheBinsOfItsFileSystem)
{
    SKIP_WHERE_A_REAL_VOLUME_TRASH_EXISTS();
    UseTemporarySession(box, "");
    EXPECT_EQ(S_OK, SHEmptyRecycleBinA(NULL, "/proc", kQuiet));
    EXPECT_EQ((std::vector<std::string>{"lettre.txt", "photos"}), Left("files"));
    EXPECT_EQ(S_OK, SHEmptyRecycleBinA(NULL, outside.c_str(), kQuiet));
    EXPECT_TRUE(Left("files").empty());
    ExpectEmptiedButKept();
}

TEST_F(FullTrash, ARootPathThatDoesNotExistFails)
{
    SKIP_WHERE_A_REAL_VOLUME_TRASH_EXISTS();
    UseTemporarySession(box, "");
    EXPECT_EQ(HRESULT_FROM_WIN32(ERROR_PATH_NOT_FOUND), SHEmptyRecycleBinA(NULL, box.path("nulle-part").c_str(), kQuiet));
    EXPECT_EQ((std::vector<std::string>{"lettre.txt", "photos"}), Left("files"));
}

// Without a script and without a desktop, the question goes to the
// controlling terminal; these runs give the program a terminal of their own,
// or none, and keep its standard output in box/out.
class NoDesktop : public FullTrash {
protected:
    void SetUp() override
    {
        FullTrash::SetUp();
        UseTemporarySession(box, "");
        ::unsetenv("WIN32_SCRIPT");
    }

    // Runs the program, through `launcher` when there is one.
    [[noreturn]] void Exec(const std::vector<std::string>& launcher = {}) const
    {
        int in = ::open("/dev/null", O_RDONLY);
        int out = ::open(box.path("out").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (in < 0 || out < 0 || ::dup2(in, 0) < 0 || ::dup2(out, 1) < 0 || ::chdir(box.dir().c_str()) != 0) {
            ::_exit(126);
        }
        std::vector<std::string> command = launcher;
        command.push_back(ProgramPath("recycle_purge"));
        std::vector<char*> argv;
        for (std::string& word : command) {
            argv.push_back(&word[0]);
        }
        argv.push_back(nullptr);
        // The sandbox's environment: the test's, with the sanitizer options.
        std::vector<std::string> environment = box.environment();
        std::vector<char*> envp;
        for (std::string& entry : environment) {
            envp.push_back(&entry[0]);
        }
        envp.push_back(nullptr);
        ::execvpe(argv[0], argv.data(), envp.data());
        ::_exit(127);
    }

    static int Wait(pid_t pid)
    {
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

    // What happens on the terminal: keys typed before the program starts,
    // the reply typed once the question is there (after `whileAsked`), and
    // the terminal's mode.
    struct Session {
        std::string reply;
        std::vector<std::string> launcher;
        std::string typedBefore;
        std::function<void()> whileAsked;
        bool raw = false;           // as after `stty raw`: no line editing, no CR translation, no signals
        struct termios after = {};  // the terminal's settings once the program has ended
    };

    // Runs the program on a terminal of its own; returns all the terminal
    // shows. A program still running after ten seconds is killed.
    std::string RunOnTerminal(Session& session, int& status) const
    {
        int master = -1;
        pid_t pid = ::forkpty(&master, nullptr, nullptr, nullptr);
        if (pid < 0) {
            throw std::runtime_error(std::string("forkpty: ") + std::strerror(errno));
        }
        if (pid == 0) {
            struct termios raw;
            if (session.raw && (::tcgetattr(0, &raw) != 0 || (::cfmakeraw(&raw), ::tcsetattr(0, TCSANOW, &raw)) != 0)) {
                ::_exit(126);
            }
            Exec(session.launcher);
        }
        std::string shown;
        bool typed = ::write(master, session.typedBefore.data(), session.typedBefore.size()) ==
                     static_cast<ssize_t>(session.typedBefore.size());
        bool replied = false;
        char chunk[512];
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        for (struct pollfd ready = {master, POLLIN, 0}; std::chrono::steady_clock::now() < end;) {
            if (::poll(&ready, 1, 100) <= 0) continue;
            ssize_t n = ::read(master, chunk, sizeof chunk);
            if (n <= 0) break;
            shown.append(chunk, static_cast<size_t>(n));
            if (!replied && shown.find("[o/N] ") != std::string::npos) {
                if (session.whileAsked) session.whileAsked();
                replied = ::write(master, session.reply.data(), session.reply.size()) ==
                          static_cast<ssize_t>(session.reply.size());
            }
        }
        ::kill(pid, SIGKILL);  // nothing when it has ended
        status = Wait(pid);
        ::tcgetattr(master, &session.after);
        ::close(master);
        EXPECT_TRUE(typed);
        FailOnSanitizerReport("recycle_purge", SanitizerReport(status, shown));
        return shown;
    }

    std::string RunOnTerminal(const std::string& reply, int& status,
                              const std::vector<std::string>& launcher = {}) const
    {
        Session session;
        session.reply = reply;
        session.launcher = launcher;
        return RunOnTerminal(session, status);
    }
};

const std::string kAskTwoUtf8 = "Voulez-vous vraiment supprimer d\xC3\xA9" "finitivement ces 2 \xC3\xA9l\xC3\xA9ments ? [o/N] ";

TEST_F(NoDesktop, OuiOnTheTerminalEmptiesTheBinsAndRingsTheBell)
{
    SKIP_WHERE_A_REAL_VOLUME_TRASH_EXISTS();
    int status = -1;
    std::string shown = RunOnTerminal("oui\n", status);
    EXPECT_EQ(0, status);
    EXPECT_EQ(kAskTwoUtf8 + "oui\r\n\a", shown);
    EXPECT_EQ("", box.read("out"));
    EXPECT_TRUE(Left("files").empty());
    ExpectEmptiedButKept();
}

TEST_F(NoDesktop, WorkThatLastsOverASecondShowsItsProgressOnTheTerminal)
{
    SKIP_WHERE_A_REAL_VOLUME_TRASH_EXISTS();
    int status = -1;
    // A clock a million times faster: every item takes "seconds".
    std::string shown = RunOnTerminal("o\n", status, {"faketime", "-f", "+0 x1000000"});
    EXPECT_EQ(0, status);
    const std::string start = kAskTwoUtf8 + "o\r\n";
    const std::string end = "\rSuppression : 2 / 2 \xC3\xA9l\xC3\xA9ments\r\n\a";
    ASSERT_GE(shown.size(), start.size() + end.size()) << shown;
    EXPECT_EQ(start, shown.substr(0, start.size()));
    EXPECT_EQ(end, shown.substr(shown.size() - end.size()));
    EXPECT_TRUE(Left("files").empty());
}

TEST_F(NoDesktop, AnythingButOuiOnTheTerminalKeepsEverything)
{
    SKIP_WHERE_A_REAL_VOLUME_TRASH_EXISTS();
    for (const char* reply : {"\n", "non\n", "oui non\n", "o u i\n"}) {
        int status = -1;
        std::string shown = RunOnTerminal(reply, status);
        EXPECT_EQ(0, status) << reply;
        EXPECT_EQ(0u, shown.find(kAskTwoUtf8)) << reply;
        EXPECT_EQ((std::vector<std::string>{"lettre.txt", "photos"}), Left("files")) << reply;
        EXPECT_EQ("", box.read("out"));
    }
}

TEST_F(NoDesktop, BlanksAroundOuiAreIgnoredAndTheCaseDoesNotMatter)
{
    SKIP_WHERE_A_REAL_VOLUME_TRASH_EXISTS();
    int status = -1;
    RunOnTerminal(" \tOUI  \n", status);
    EXPECT_EQ(0, status);
    EXPECT_TRUE(Left("files").empty());
}

// Keys pressed before the question is there do not answer it.
TEST_F(NoDesktop, WhatWasTypedBeforeTheQuestionIsDiscarded)
{
    SKIP_WHERE_A_REAL_VOLUME_TRASH_EXISTS();
    Session session;
    session.typedBefore = "oui\n";
    session.launcher = {"sh", "-c", "sleep 0.5; exec \"$0\""};  // the keys come first
    session.reply = "\n";
    int status = -1;
    std::string shown = RunOnTerminal(session, status);
    EXPECT_EQ(0, status);
    EXPECT_NE(std::string::npos, shown.find(kAskTwoUtf8)) << shown;
    EXPECT_EQ((std::vector<std::string>{"lettre.txt", "photos"}), Left("files"));
}

// On a raw terminal Enter sends CR and Ctrl+C is a byte: the question still
// takes its line, CR ending it, and Ctrl+C still ends the program, which
// leaves the terminal as it found it.
TEST_F(NoDesktop, ARawTerminalGetsALineAndIsLeftRaw)
{
    SKIP_WHERE_A_REAL_VOLUME_TRASH_EXISTS();
    Session session;
    session.raw = true;
    session.reply = "o\r";
    int status = -1;
    RunOnTerminal(session, status);
    EXPECT_EQ(0, status);
    EXPECT_TRUE(Left("files").empty());
    EXPECT_EQ(0u, session.after.c_lflag & (ICANON | ECHO | ISIG));
    EXPECT_EQ(0u, session.after.c_iflag & ICRNL);
}

TEST_F(NoDesktop, CtrlCOnARawTerminalEndsTheProgramAndLeavesTheTerminalRaw)
{
    SKIP_WHERE_A_REAL_VOLUME_TRASH_EXISTS();
    Session session;
    session.raw = true;
    session.reply = "\x03";
    int status = -1;
    RunOnTerminal(session, status);
    EXPECT_EQ(128 + SIGINT, status);
    EXPECT_EQ((std::vector<std::string>{"lettre.txt", "photos"}), Left("files"));
    EXPECT_EQ(0u, session.after.c_lflag & (ICANON | ECHO | ISIG));
}

// What is put in the trash while the question waits is not what was
// counted, even under the name of an item counted: it stays with its info
// file, and the items counted go.
struct ArrivalCase {
    const char* title;
    std::function<void(const Sandbox&)> meanwhile;
};

void Restore(const Sandbox& box, const std::string& name)
{
    ASSERT_EQ(0, ::rename(box.path("Trash/files/" + name).c_str(), box.path("outside/" + name).c_str()));
    ASSERT_EQ(0, ::unlink(box.path("Trash/info/" + name + ".trashinfo").c_str()));
}

void TrashAgain(const Sandbox& box, const std::string& name)
{
    box.write("Trash/info/" + name + ".trashinfo", "[Trash Info]\nPath=/home/ana/" + name + "\n");
    ASSERT_EQ(0, ::rename(box.path("outside/" + name).c_str(), box.path("Trash/files/" + name).c_str()));
}

const ArrivalCase kArrivalCases[] = {
    {"an item of a new name",
     [](const Sandbox& box) {
         box.write("Trash/info/nouveau.txt.trashinfo", "[Trash Info]\nPath=/home/ana/nouveau.txt\n");
         box.write("Trash/files/nouveau.txt", "arrivé après");
     }},
    {"another file under the name of one restored",
     [](const Sandbox& box) {
         Restore(box, "lettre.txt");
         box.write("outside/lettre.txt", "arrivé après");
         TrashAgain(box, "lettre.txt");
     }},
    {"the same file restored and trashed again",
     [](const Sandbox& box) {
         Restore(box, "lettre.txt");
         TrashAgain(box, "lettre.txt");
     }},
};

void PrintTo(const ArrivalCase& c, std::ostream* os)
{
    *os << c.title;
}

class Arrival : public NoDesktop, public testing::WithParamInterface<ArrivalCase> {};

TEST_P(Arrival, WhileTheQuestionWaitsStays)
{
    SKIP_WHERE_A_REAL_VOLUME_TRASH_EXISTS();
    Session session;
    session.whileAsked = [&] { GetParam().meanwhile(box); };
    session.reply = "o\n";
    int status = -1;
    RunOnTerminal(session, status);
    EXPECT_EQ(0, status);
    std::vector<std::string> kept;
    for (const char* name : {"lettre.txt", "nouveau.txt", "photos"}) {
        if (box.exists("Trash/files/" + std::string(name))) {
            kept.push_back(name);
            EXPECT_TRUE(box.exists("Trash/info/" + std::string(name) + ".trashinfo")) << name;
        }
    }
    EXPECT_EQ(1u, kept.size()) << "the newcomer alone stays";
    EXPECT_FALSE(box.exists("Trash/files/photos"));
    EXPECT_FALSE(box.exists("Trash/info/photos.trashinfo"));
    EXPECT_FALSE(box.exists("Trash/directorysizes"));
}

INSTANTIATE_TEST_SUITE_P(NoDesktop, Arrival, testing::ValuesIn(kArrivalCases), TitleName());

TEST_F(NoDesktop, WithoutATerminalTheAnswerIsNon)
{
    SKIP_WHERE_A_REAL_VOLUME_TRASH_EXISTS();
    pid_t pid = ::fork();
    if (pid == 0) {
        ::setsid();  // no controlling terminal from here on
        Exec();
    }
    EXPECT_EQ(0, Wait(pid));
    EXPECT_EQ("", box.read("out"));
    EXPECT_EQ(kCall + kAskTwo + " answer=7" + kCancelled, box.read("trace"));
    EXPECT_EQ((std::vector<std::string>{"lettre.txt", "photos"}), Left("files"));
}

}  // namespace
