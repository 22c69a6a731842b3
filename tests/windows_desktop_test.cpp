// The two windowed examples on a real X display, driven with xdotool as a
// user would drive them. Each test saves a screenshot in the build folder
// (screenshots/) for people to look at.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <signal.h>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <vector>

#include "sandbox.h"


namespace {

using namespace std::chrono_literals;

// The standard output of a shell command, without its last line break.
std::string Shell(const std::string& command)
{
    std::string out;
    if (std::FILE* pipe = ::popen((command + " 2>/dev/null").c_str(), "r")) {
        char chunk[512];
        for (size_t got; (got = std::fread(chunk, 1, sizeof chunk, pipe)) > 0;) out.append(chunk, got);
        ::pclose(pipe);
    }
    while (!out.empty() && out.back() == '\n') out.pop_back();
    return out;
}

// Waits up to ten seconds for `done` to hold.
template <class Condition>
bool Eventually(Condition done)
{
    for (auto end = std::chrono::steady_clock::now() + 10s; std::chrono::steady_clock::now() < end;) {
        if (done()) return true;
        std::this_thread::sleep_for(50ms);
    }
    return done();
}

// A windowed example running in its own folder, traced.
class Running {
public:
    Running(const Sandbox& box, const std::string& program) : box_(box), program_(program)
    {
        std::vector<std::string> env;
        for (const std::string& entry : box.environment()) {
            if (entry.rfind("WIN32_", 0) != 0) env.push_back(entry);
        }
        env.push_back("WIN32_TRACE=" + box.path("trace.txt"));
        std::vector<char*> envp;
        for (std::string& entry : env) envp.push_back(&entry[0]);
        envp.push_back(nullptr);
        std::string path = ProgramPath(program);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, box.path("stdout.txt").c_str(), O_WRONLY | O_CREAT, 0644);
        posix_spawn_file_actions_addopen(&actions, 2, box.path("stderr.txt").c_str(), O_WRONLY | O_CREAT, 0644);
        // The program runs in the sandbox folder, where its data files are.
        std::string start = "cd '" + box.dir() + "' && exec '" + path + "'";
        char* shell[] = {const_cast<char*>("/bin/sh"), const_cast<char*>("-c"), &start[0], nullptr};
        ::posix_spawn(&pid_, "/bin/sh", &actions, nullptr, shell, envp.data());
        posix_spawn_file_actions_destroy(&actions);
    }

    ~Running()
    {
        if (pid_ > 0 && status_ < 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
    }

    // The X window of this process whose title contains `name`, once it is visible.
    std::string window(const std::string& name) const
    {
        std::string id;
        Eventually([&] {
            id = Shell("xdotool search --all --onlyvisible --pid " + std::to_string(pid_) + " --name '" + name + "' | head -1");
            return !id.empty();
        });
        return id;
    }

    bool traced(const std::string& line) const
    {
        return Eventually([&] { return trace().find(line + "\n") != std::string::npos; });
    }

    std::string trace() const { return box_.exists("trace.txt") ? box_.read("trace.txt") : ""; }

    // The exit status, once the program has ended.
    int exitStatus()
    {
        Eventually([&] {
            int wstatus = 0;
            if (::waitpid(pid_, &wstatus, WNOHANG) == pid_) status_ = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128;
            return status_ >= 0;
        });
        if (status_ >= 0) FailOnSanitizerReport(program_, SanitizerReport(status_, box_.read("stderr.txt")));
        return status_;
    }

private:
    const Sandbox& box_;
    std::string program_;
    pid_t pid_ = -1;
    int status_ = -1;
};

void Screenshot(const std::string& name)
{
    Shell("mkdir -p '" SCREENSHOT_DIR "' && import -window root '" SCREENSHOT_DIR "/" + name + ".png'");
}

// A value of xwininfo's report for a window ("Width", "Absolute upper-left X", ...).
int WindowInfo(const std::string& window, const std::string& name)
{
    return std::atoi(Shell("xwininfo -id " + window + " | sed -n 's/^ *" + name + ": *//p'").c_str());
}

// Makes `window` the one that gets the keyboard, then types the keys; types
// nothing if another window keeps the focus (on a user's own desktop).
void Keys(const std::string& window, const std::string& keys)
{
    Shell("xdotool windowactivate --sync " + window);
    std::this_thread::sleep_for(200ms);
    ASSERT_TRUE(Eventually([&] { return Shell("xdotool getactivewindow") == window; })) << "no focus for " << window;
    for (std::istringstream each(keys); each;) {
        std::string key;
        if (each >> key) {
            Shell("xdotool key " + key);
            std::this_thread::sleep_for(200ms);
        }
    }
}

class Desktop : public testing::Test {
protected:
    void SetUp() override
    {
        if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no X display (./course test starts one)";
    }
};

const std::string kMoveLine = "TextOutA hdc=4 x=0 y=0 lpString=\"";

TEST_F(Desktop, MouseCoordsFollowsTheWindowAndThePointer)
{
    Sandbox box;
    Running program(box, "mouse_coords");
    std::string window = program.window("CODER BRINDALO");
    ASSERT_NE("", window);
    EXPECT_EQ("CODER BRINDALO : coordonn\xC3\xA9" "es souris (VAZ04)", Shell("xdotool getwindowname " + window));
    // 450 x 250 with the frame: a client area of 434 x 211 inside a standard frame.
    EXPECT_EQ(434, WindowInfo(window, "Width"));
    EXPECT_EQ(211, WindowInfo(window, "Height"));

    // The window drawn where the client area now lies on the screen.
    Shell("xdotool windowmove --sync " + window + " 150 120");
    int x = 0, y = 0;
    EXPECT_TRUE(Eventually([&] {
        x = WindowInfo(window, "Absolute upper-left X");
        y = WindowInfo(window, "Absolute upper-left Y");
        std::string text = std::to_string(x) + ", " + std::to_string(y) + " (fen\\xEAtre)      *";
        std::string line = kMoveLine + text + "\" c=" + std::to_string(text.size() - 3);  // \xEA is one byte
        bool moved = std::abs(x - 150) <= 20 && std::abs(y - 120) <= 40;  // within the frame's size
        return moved && program.trace().find(line + "\n") != std::string::npos;
    })) << x << ", " << y << "\n" << program.trace();

    Shell("xdotool mousemove --sync " + std::to_string(x + 30) + " " + std::to_string(y + 40));
    EXPECT_TRUE(program.traced("TextOutA hdc=4 x=0 y=20 lpString=\"30, 40 (souris)   \" c=18"));
    EXPECT_TRUE(program.traced("TextOutA hdc=4 x=0 y=120 lpString=\" Bouton GAUCHE maintenu = 0 \" c=28"));
    Shell("xdotool mousedown 1 mousemove --sync " + std::to_string(x + 31) + " " + std::to_string(y + 41));
    EXPECT_TRUE(program.traced("TextOutA hdc=4 x=0 y=20 lpString=\"31, 41 (souris)   \" c=18"));
    EXPECT_TRUE(program.traced("TextOutA hdc=4 x=0 y=120 lpString=\" Bouton GAUCHE maintenu = 1 \" c=28"));
    Shell("xdotool mouseup 1");
    Screenshot("mouse_coords");

    Shell("xdotool click 3");
    std::string box_window = program.window("Une bo");
    ASSERT_NE("", box_window);
    EXPECT_EQ("Une bo\xC3\xAEte MessageBox", Shell("xdotool getwindowname " + box_window));
    Screenshot("mouse_coords_box");
    Keys(box_window, "Return");
    EXPECT_TRUE(program.traced("MessageBoxA hWnd=3 lpText=\"Exemple de Coder brindalo avec de la programmation par "
                               "\\xE9v\\xE9nements !\" lpCaption=\"Une bo\\xEEte MessageBox\" uType=64 -> 1"));

    Keys(window, "alt+F4");
    EXPECT_EQ(0, program.exitStatus());
}

TEST_F(Desktop, MenuWindowMnemonicsOpenTheBoxAndQuitterEndsTheProgram)
{
    Sandbox box;
    box.write("MSFicone.ico", [] {
        std::ifstream icon(COURSE_DATA_DIR "/MSFicone.ico", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(icon), {});
    }());
    Running program(box, "menu_window");
    std::string window = program.window("RED03");
    ASSERT_NE("", window);
    EXPECT_EQ("RED03 : Essai MS-Windows avec menu", Shell("xdotool getwindowname " + window));
    EXPECT_EQ(std::string::npos, program.trace().find("MessageBoxA")) << "the icon file was not loaded";

    Keys(window, "alt+f r");
    std::string reaction = program.window("action normale");
    ASSERT_NE("", reaction);
    EXPECT_EQ("R\xC3\xA9" "action normale", Shell("xdotool getwindowname " + reaction));
    Screenshot("menu_window");
    Keys(reaction, "Return");
    EXPECT_TRUE(program.traced("MessageBoxA hWnd=3 lpText=\"Commande Rien du tout\" lpCaption=\"R\\xE9" "action normale\" uType=0 -> 1"));

    Keys(window, "alt+f q");
    EXPECT_EQ(0, program.exitStatus());
    EXPECT_NE(std::string::npos, program.trace().find("WndProc hwnd=3 uMsg=273 wParam=9901 lParam=0\n"));
}

TEST_F(Desktop, MenuWindowReportsTheMissingIconBeforeItsWindowShows)
{
    Sandbox box;
    Running program(box, "menu_window");
    std::string error = program.window("Erreur");
    ASSERT_NE("", error);
    EXPECT_EQ("", Shell("xdotool search --onlyvisible --name 'RED03 : Essai' | head -1"));
    Screenshot("menu_window_missing_icon");
    Keys(error, "Return");
    std::string window = program.window("RED03");
    ASSERT_NE("", window);
    Keys(window, "alt+F4");
    EXPECT_EQ(0, program.exitStatus());
}

}  // namespace
