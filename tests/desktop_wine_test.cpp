// The two windowed examples as Windows programs, run through Wine on the
// suite's X display: each shows its window with its title and ends with
// status 0 once closed. And the program `./course new --ressources` starts
// from, driven from its menu and its accelerator.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "desktop.h"
#include "sandbox.h"

namespace {

std::string ReadFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

// A copy of the example `program` in the folder of `box`, returned by path:
// a Windows program also finds its data files in its own folder, so the test
// decides what lies beside it.
std::string CopyInto(const Sandbox& box, const std::string& program)
{
    box.write(program + ".exe", ReadFile(ProgramPath(program)));
    return box.path(program + ".exe");
}

// Whether a window titled exactly `title` is on the screen.
bool Shows(const std::string& title)
{
    return Shell("xdotool search --onlyvisible --name . | xargs -r -n1 xdotool getwindowname | grep -Fxc '" +
                 title + "'") != "0";
}

// The subsystem field of a 64-bit Windows executable: 2 for a windowed
// program, 3 for a console program.
int Subsystem(const std::string& executable)
{
    const std::string bytes = ReadFile(executable);
    auto little = [&](size_t at, int size) {
        int value = 0;
        for (int i = size - 1; i >= 0; i--) value = value * 256 + static_cast<unsigned char>(bytes.at(at + i));
        return value;
    };
    const size_t header = static_cast<size_t>(little(0x3C, 4));  // "PE\0\0", then 20 bytes, then the optional header
    return little(header + 24 + 68, 2);
}

TEST(DesktopUnderWine, OnlyTheWindowedProgramsOpenNoConsole)
{
    EXPECT_EQ(2, Subsystem(ProgramPath("mouse_coords")));
    EXPECT_EQ(2, Subsystem(ProgramPath("menu_window")));
    EXPECT_EQ(3, Subsystem(ProgramPath("record_store")));
    EXPECT_EQ(3, Subsystem(ProgramPath("recycle_purge")));
}

const std::string kMouseTitle = "CODER BRINDALO : coordonn\xC3\xA9" "es souris (VAZ04)";
const std::string kMenuTitle = "RED03 : Essai MS-Windows avec menu";

TEST(DesktopUnderWine, MouseCoordsShowsItsWindowAndEndsWithStatus0WhenClosed)
{
    Sandbox box;
    Running program(box, "mouse_coords");
    const std::string window = program.window("CODER BRINDALO");
    ASSERT_NE("", window);
    EXPECT_EQ(kMouseTitle, Shell("xdotool getwindowname " + window));
    Keys(window, "alt+F4");
    EXPECT_EQ(0, program.exitStatus());
}

TEST(DesktopUnderWine, MenuWindowWithItsIconOpensNoBox)
{
    Sandbox box;
    box.write("MSFicone.ico", ReadFile(COURSE_DATA_DIR "/MSFicone.ico"));
    Running program(box, CopyInto(box, "menu_window"));
    const std::string window = program.window("RED03");
    ASSERT_NE("", window);
    EXPECT_EQ(kMenuTitle, Shell("xdotool getwindowname " + window));
    EXPECT_FALSE(Shows("Erreur"));
    Keys(window, "alt+F4");
    EXPECT_EQ(0, program.exitStatus());
}

TEST(DesktopUnderWine, MenuWindowWithoutIconShowsTheErrorBoxBeforeItsWindow)
{
    Sandbox box;
    Running program(box, CopyInto(box, "menu_window"));
    const std::string error = program.window("Erreur");
    ASSERT_NE("", error);
    EXPECT_EQ("Erreur", Shell("xdotool getwindowname " + error));
    EXPECT_FALSE(Shows(kMenuTitle)) << "the window is shown before the box is closed";
    Keys(error, "Return");
    const std::string window = program.window("RED03");
    ASSERT_NE("", window);
    Keys(window, "alt+F4");
    EXPECT_EQ(0, program.exitStatus());
}

// Its title from its string table, its about box (a DIALOGEX) opened from
// the menu and closed by Return, then Ctrl+Q, its accelerator, ends it.
TEST(DesktopUnderWine, ResourcesTemplateOpensItsAboutBoxAndEndsOnCtrlQ)
{
    const std::string aboutTitle = "\xC3\x80 propos de NOM";
    Sandbox box;
    Running program(box, "template_ressources");
    const std::string window = program.window("NOM : une fen");
    ASSERT_NE("", window);
    EXPECT_EQ("NOM : une fen\xC3\xAAtre et ses ressources", Shell("xdotool getwindowname " + window));
    Keys(window, "alt+a p");
    const std::string aboutWindow = program.window("propos de NOM");
    ASSERT_NE("", aboutWindow);
    EXPECT_EQ(aboutTitle, Shell("xdotool getwindowname " + aboutWindow));
    Keys(aboutWindow, "Return");
    EXPECT_TRUE(Eventually([&] { return !Shows(aboutTitle); })) << "Return did not close the about box";
    Keys(window, "ctrl+q");
    EXPECT_EQ(0, program.exitStatus());
}

}  // namespace
