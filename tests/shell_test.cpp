// Emptying the recycle bins: the trash engine of the layer, on folders made
// for each test. No test touches a real trash of this machine: mount tables
// are given as text and name temporary folders.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/fs.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "sandbox.h"
#include "trash.h"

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

// The one folder of a given path, checked by the rules of the engine.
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
    EXPECT_EQ(2u, trash::CountItems(Open()));
}

TEST_F(FullTrash, EmptyingRemovesEverythingInsideAndKeepsTheFolders)
{
    int items = 0;
    EXPECT_TRUE(trash::Empty(Open(), [&] { items++; }));
    EXPECT_EQ(2, items);
    EXPECT_TRUE(Left("files").empty());
    ExpectEmptiedButKept();
    EXPECT_EQ(0u, trash::CountItems(Open()));
}

TEST_F(FullTrash, AnEmptyTrashHasNoItemAndEmptiesWithoutFault)
{
    ASSERT_TRUE(trash::Empty(Open()));
    EXPECT_EQ(0u, trash::CountItems(Open()));
    EXPECT_TRUE(trash::Empty(Open()));
}

TEST(BareTrash, WithoutFilesOrInfoHasNoItemAndNothingToEmpty)
{
    Sandbox box;
    MakeDir(box.path("Trash"), 0700);
    std::vector<trash::Folder> folders = trash::Open({{trash::Kind::Home, "", box.path("Trash")}}, ::getuid());
    ASSERT_EQ(1u, folders.size());
    EXPECT_EQ(0u, trash::CountItems(folders[0]));
    EXPECT_TRUE(trash::Empty(folders[0]));
}

TEST_F(FullTrash, LinksAreRemovedAndTheirTargetsStay)
{
    box.write("outside/garder.txt", "important");
    MakeDir(outside + "/dossier");
    box.write("outside/dossier/dedans.txt", "important aussi");
    Symlink(outside + "/garder.txt", trashDir + "/files/lien-fichier");
    Symlink(outside + "/dossier", trashDir + "/files/lien-dossier");
    Symlink(outside + "/dossier", trashDir + "/files/photos/2024/lien");

    EXPECT_TRUE(trash::Empty(Open()));
    EXPECT_TRUE(Left("files").empty());
    EXPECT_EQ("important", box.read("outside/garder.txt"));
    EXPECT_EQ("important aussi", box.read("outside/dossier/dedans.txt"));
}

TEST_F(FullTrash, AFilesFolderThatIsALinkIsNotFollowed)
{
    ASSERT_EQ(0, ::rename((trashDir + "/files").c_str(), (outside + "/files").c_str()));
    Symlink(outside + "/files", trashDir + "/files");
    EXPECT_EQ(0u, trash::CountItems(Open()));
    EXPECT_FALSE(trash::Empty(Open()));
    EXPECT_EQ("Chère Ana", box.read("outside/files/lettre.txt"));
    EXPECT_TRUE(Exists(outside + "/files/photos/2024/plage.jpg"));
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
        GTEST_SKIP() << "no way to make an entry that root cannot remove here: no immutable files";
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
    EXPECT_FALSE(trash::Empty(Open()));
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
        if (::unshare(CLONE_NEWNS) != 0 || ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
            GTEST_SKIP() << "cannot mount a file system here (needs root)";
        }
    }

    void TearDown() override { ::umount2(point.c_str(), MNT_DETACH); }

    void ExpectNeverEnteredAndTheRestGone(const std::string& inside)
    {
        EXPECT_FALSE(trash::Empty(Open()));
        EXPECT_EQ(std::vector<std::string>{"photos"}, Left("files"));
        EXPECT_EQ("sur un autre disque", box.read(inside));
        EXPECT_FALSE(Exists(trashDir + "/files/photos/2024"));
        EXPECT_FALSE(Exists(trashDir + "/files/photos/liste"));
        ExpectEmptiedButKept();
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

}  // namespace
