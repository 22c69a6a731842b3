// The trace of the Win32 layer (WIN32_TRACE): what its lines say, and a
// trace that cannot be written.
#include <gtest/gtest.h>

#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <string>

#include "desktop.h"
#include "sandbox.h"
#include "script_run.h"

namespace {

// The fixture leaks brushes until one is refused: its trace line says why.
TEST(Trace, ABrushRefusedPastTheQuotaSaysWhy)
{
    WindowRun run = RunScript("careless_calls", "");
    EXPECT_EQ(0, run.result.status) << run.result.err;
    Lines brushes = Calls(run.trace, {"CreateSolidBrush"});
    ASSERT_EQ(10002u, brushes.size());  // 10,000 made, one refused, one made once they are deleted
    EXPECT_EQ("CreateSolidBrush color=16711680 quota=10000 -> 0", brushes[10000]);
    EXPECT_EQ(std::string::npos, brushes[9999].find("quota=")) << brushes[9999];
}

// A traced function that returns early records its result all the same:
// DrawTextA on a device context of 0, GetClientRect and EnableWindow of no
// window fail, which Windows documents as a result of zero.
TEST(Trace, AnEarlyReturnRecordsItsResult)
{
    WindowRun run = RunScript("careless_calls", "");
    EXPECT_EQ(0, run.result.status) << run.result.err;
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"DrawTextA", "DrawTextA hdc=0 lpchText=\"texte\" cchText=-1 lprc={left=0 top=0 right=100 bottom=20} format=32 -> 0"},
        {"GetClientRect", "GetClientRect hWnd=0 -> 0"},
        {"EnableWindow", "EnableWindow hWnd=0 bEnable=1 -> 0"},
    };
    for (const auto& [function, line] : expected) {
        Lines calls = Calls(run.trace, {function});
        ASSERT_EQ(1u, calls.size()) << Join(calls);
        EXPECT_EQ(line, calls[0]);
    }
}

// The dialog manager makes a box's window and controls, moves the focus and
// disables the owner for itself: the trace shows the program's calls only,
// DialogBoxParamA with its result and EndDialog, and the box's messages.
TEST(Trace, ADialogBoxShowsTheProgramsCallsOnly)
{
    WindowRun run = RunScript("about_dialog", "menu 101\ntype Zo\nkey VK_RETURN\nclose\n");
    EXPECT_EQ(0, run.result.status) << run.result.err;
    Lines made = Calls(run.trace, {"CreateWindowExA", "EnableWindow", "SetFocus", "ShowWindow", "DestroyWindow"});
    ASSERT_EQ(2u, made.size()) << Join(made);  // the main window, made and shown by the program
    EXPECT_TRUE(StartsWith(made[0], "CreateWindowExA ")) << made[0];
    EXPECT_TRUE(StartsWith(made[1], "ShowWindow ")) << made[1];
    Lines boxes = Calls(run.trace, {"DialogBoxParamA", "EndDialog"});
    ASSERT_EQ(3u, boxes.size()) << Join(boxes);  // the missing template's, then the box's
    EXPECT_TRUE(StartsWith(boxes[0], "DialogBoxParamA ") && boxes[0].find(" -> -1") != std::string::npos) << boxes[0];
    EXPECT_TRUE(StartsWith(boxes[1], "EndDialog ") && boxes[1].find("nResult=1 -> 1") != std::string::npos) << boxes[1];
    EXPECT_TRUE(StartsWith(boxes[2], "DialogBoxParamA ") && boxes[2].find("dwInitParam=1234 -> 1") != std::string::npos)
        << boxes[2];
    bool initDialog = std::any_of(run.trace.begin(), run.trace.end(), [](const std::string& line) {
        return StartsWith(line, "WndProc ") && line.find("uMsg=272 ") != std::string::npos && line.find("lParam=1234") != std::string::npos;
    });
    EXPECT_TRUE(initDialog) << "no WM_INITDIALOG with its lParam";
}

// A folder where nothing can be written: a read-only bind mount of itself,
// in a mount namespace of this test process alone, or without root a folder
// without write permission.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const std::string& path) : path_(path)
    {
        ::mkdir(path.c_str(), 0755);
        mounted_ = ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                   ::mount(path.c_str(), path.c_str(), nullptr, MS_BIND, nullptr) == 0 &&
                   ::mount(nullptr, path.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
        if (!mounted_ && ::geteuid() != 0) ::chmod(path.c_str(), 0555);
    }
    ~ReadOnlyFolder()
    {
        if (mounted_) ::umount2(path_.c_str(), MNT_DETACH);
        ::chmod(path_.c_str(), 0755);
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    bool readOnly() const { return mounted_ || ::geteuid() != 0; }

private:
    std::string path_;
    bool mounted_ = false;
};

struct TraceCase {
    const char* title;
    std::string path;  // inside the sandbox unless absolute
};

const TraceCase kUnwritableTraces[] = {
    {"a folder", "dossier"},
    {"a device that is always full", "/dev/full"},
    {"a folder that does not exist", "nulle-part/trace.txt"},
    {"a read-only place", "lecture-seule/trace.txt"},
};

class UnwritableTrace : public testing::TestWithParam<TraceCase> {};

// A trace asked for and not written is an error, found on opening or by the end.
TEST_P(UnwritableTrace, IsReportedWithItsNameAndStatusTwo)
{
    const TraceCase& c = GetParam();
    Sandbox box;
    box.makeDir("dossier");
    ReadOnlyFolder readOnly(box.path("lecture-seule"));
    if (!readOnly.readOnly()) GTEST_SKIP() << "impossible de créer ici un endroit en lecture seule";
    const std::string path = c.path[0] == '/' ? c.path : box.path(c.path);
    box.write("script.txt", "rdown 1 1\n");
    box.setEnv("WIN32_SCRIPT", box.path("script.txt"));
    box.setEnv("WIN32_TRACE", path);
    RunResult result = box.run("mouse_coords");
    EXPECT_EQ(2, result.status);
    EXPECT_EQ(0u, result.err.find("WIN32_TRACE " + path + ": ")) << result.err;
    EXPECT_EQ(1, std::count(result.err.begin(), result.err.end(), '\n')) << result.err;
}

INSTANTIATE_TEST_SUITE_P(Windows, UnwritableTrace, testing::ValuesIn(kUnwritableTraces), TitleName());

}  // namespace
