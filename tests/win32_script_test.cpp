// The script player of the Win32 layer (WIN32_SCRIPT): bad lines and
// unreadable scripts end the run, blank and long lines are read as a user
// writes them, answer lines close the boxes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "desktop.h"
#include "sandbox.h"
#include "script_run.h"

namespace {

struct ScriptCase {
    const char* title;
    std::string script;
    std::string where;        // the line number the report gives
    std::string device = "";  // a file read as the script in place of `script`
};

const ScriptCase kBadScripts[] = {
    {"an unknown action", "# start\n\nmove 1 2\njump 3 4\n", ":4:"},
    {"a missing coordinate", "mouse 1\n", ":1:"},
    {"a coordinate that is no number", "move 1 x\n", ":1:"},
    {"a button other than left", "mouse 1 2 right\n", ":1:"},
    {"a menu without its number", "close\nmenu\n", ":2:"},
    {"a menu with a drop-down that is no number", "menu 101 x\n", ":1:"},
    {"a menu with a negative drop-down", "menu 101 -1\n", ":1:"},
    {"a menu with one number too many", "menu 101 0 2\n", ":1:"},
    {"close with an argument", "close now\n", ":1:"},
    {"a key without its name", "key\n", ":1:"},
    {"a key that is no key", "key VK_NOTHING\n", ":1:"},
    {"a key number past 254", "key 255\n", ":1:"},
    {"a key neither down nor up", "key A sideways\n", ":1:"},
    {"type with nothing to type", "type\n", ":1:"},
    {"a wheel without its delta", "wheel 1 2\n", ":1:"},
    {"a negative size", "size -1 20\n", ":1:"},
    {"a negative wait", "wait -5\n", ":1:"},
    {"a screenshot of two files", "screenshot a.png b.png\n", ":1:"},
    {"maximize with an argument", "minimize\nmaximize now\n", ":2:"},
    {"leave with an argument", "leave 1 2\n", ":1:"},
    {"an answer that is no button", "answer quit\n", ":1:"},
    {"a click without its control", "click\n", ":1:"},
    {"a focus on no number", "focus OK\n", ":1:"},
    {"a pick without its item", "pick 201\n", ":1:"},
    {"a pick of no list number", "pick Lyon 201\n", ":1:"},
    {"a pick of a negative list", "close\npick -3 Lyon\n", ":2:"},
    // A NUL byte must not cut a line short and glue the next one on.
    {"a NUL byte in a comment", std::string("# x\0\nclose\n", 11), ":1:"},
    {"a NUL byte after an action", std::string("move 1 2\nclose\0 menu 3\n", 23), ":2:"},
    // Read up to its first NUL byte, not to the end of its endless first line.
    {"zero bytes without end", "", ":1:", "/dev/zero"},
    // A line is at most 4 MiB long, its line break left out.
    {"a comment line past 4 MiB", "# " + std::string(4 << 20, 'x') + "\nclose\n", ":1:"},
    {"a last comment past 4 MiB", "close\n# " + std::string(4 << 20, 'y'), ":2:"},
};

class BadScript : public testing::TestWithParam<ScriptCase> {};

TEST_P(BadScript, IsReportedWithItsLineAndStatusTwo)
{
    const ScriptCase& c = GetParam();
    Sandbox box;
    WindowRun run = c.device.empty() ? RunScript(box, "mouse_coords", c.script) : RunScriptFile(box, "mouse_coords", c.device);
    EXPECT_EQ(2, run.result.status);
    std::string name = c.device.empty() ? "script.txt" : c.device;
    EXPECT_NE(std::string::npos, run.result.err.find(name + c.where)) << run.result.err;
    EXPECT_TRUE(run.trace.empty()) << "the program ran";
}

INSTANTIATE_TEST_SUITE_P(Windows, BadScript, testing::ValuesIn(kBadScripts), TitleName());

// A script that cannot be read is not an empty script.
TEST(Script, AFolderAsTheScriptIsAnError)
{
    Sandbox box;
    box.makeDir("script.txt");
    box.setEnv("WIN32_SCRIPT", box.path("script.txt"));
    box.setEnv("WIN32_TRACE", box.path("trace.txt"));
    RunResult result = box.run("mouse_coords");
    EXPECT_EQ(2, result.status);
    EXPECT_EQ(0u, result.err.find("WIN32_SCRIPT " + box.path("script.txt") + ": ")) << result.err;
    EXPECT_EQ(1, std::count(result.err.begin(), result.err.end(), '\n')) << result.err;
    EXPECT_FALSE(box.exists("trace.txt")) << "the program ran";
}

TEST(Script, AnswerClosesTheNextBoxWithThatButton)
{
    WindowRun run = RunScript("mouse_coords", "answer 7\nrdown 1 1\nrdown 1 1\n");
    Lines boxes = Calls(run.trace, {"MessageBoxA"});
    ASSERT_EQ(2u, boxes.size());
    EXPECT_EQ("7", Result(boxes[0]));
    EXPECT_EQ("1", Result(boxes[1]));  // IDOK, the default button
}

// An open shortcut menu (the context_menu fixture's) takes the lines that
// follow: moves and keys other than Escape do nothing, a grayed item is not
// chosen, an item is; at the end of the script the user dismisses it.
TEST(Script, AShortcutMenuTakesTheLinesThatFollow)
{
    WindowRun run = RunScript("context_menu", "rdown 100 80\nrup 100 80\nmouse 10 10\nkey VK_RETURN\nmenu 202\nmenu 201\n"
                                              "rdown 100 80\nrup 100 80\n");
    EXPECT_EQ(0, run.result.status) << run.result.err;
    Lines tracked = Calls(run.trace, {"TrackPopupMenu"});
    ASSERT_EQ(4u, tracked.size()) << Join(run.trace);  // the two careless calls first
    EXPECT_EQ("201", Result(tracked[2]));
    EXPECT_EQ("1", Result(tracked[3]));  // dismissed, without TPM_RETURNCMD
    EXPECT_EQ(0u, Calls(run.trace, {"PostMessageA"}).size());
    for (const std::string& line : run.trace) EXPECT_EQ(std::string::npos, line.find("uMsg=273")) << "a WM_COMMAND: " << line;
}

// Any white space that separates words makes a blank line, \v and \f too.
TEST(Script, LinesOfWhiteSpaceAreSkipped)
{
    WindowRun run = RunScript("mouse_coords", "\v\n \f \nrdown 1 1\n\t\r\n");
    EXPECT_EQ(0, run.result.status) << run.result.err;
    EXPECT_EQ(1u, Calls(run.trace, {"MessageBoxA"}).size());
}

// A line longer than any read buffer is still one line.
TEST(Script, ALongCommentIsOneLine)
{
    WindowRun run = RunScript("mouse_coords", "# " + std::string(3000, 'x') + "\nrdown 1 1\nmenu x\n");
    EXPECT_EQ(2, run.result.status);
    EXPECT_NE(std::string::npos, run.result.err.find("script.txt:3:")) << run.result.err;
}

}  // namespace
