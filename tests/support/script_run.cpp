#include "script_run.h"

#include <sstream>

#include "desktop.h"

Lines SplitLines(const std::string& text)
{
    Lines lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Makes the programs run in `box` headless, on the user actions of the
// script file `path`.
void UseScriptFile(Sandbox& box, const std::string& path)
{
    box.setEnv("WIN32_SCRIPT", path);
    box.unsetEnv("DISPLAY");
    box.unsetEnv("WAYLAND_DISPLAY");
}

// The same on the user actions of `script`.
void UseScript(Sandbox& box, const std::string& script)
{
    box.write("script.txt", script);
    UseScriptFile(box, box.path("script.txt"));
}

// Runs `program` in `box` with the user actions of the script file `path` and no display.
WindowRun RunScriptFile(Sandbox& box, const std::string& program, const std::string& path)
{
    UseScriptFile(box, path);
    box.setEnv("WIN32_TRACE", box.path("trace.txt"));
    WindowRun run;
    run.result = box.run(program);
    if (box.exists("trace.txt")) run.trace = SplitLines(box.read("trace.txt"));
    return run;
}

// The same with the user actions of `script`.
WindowRun RunScript(Sandbox& box, const std::string& program, const std::string& script)
{
    box.write("script.txt", script);
    return RunScriptFile(box, program, box.path("script.txt"));
}

WindowRun RunScript(const std::string& program, const std::string& script)
{
    Sandbox box;
    return RunScript(box, program, script);
}

bool StartsWith(const std::string& line, const std::string& prefix)
{
    return line.compare(0, prefix.size(), prefix) == 0;
}

// The trace lines of the given calls, in order.
Lines Calls(const Lines& trace, const std::vector<std::string>& functions)
{
    Lines kept;
    for (const std::string& line : trace) {
        for (const std::string& function : functions) {
            if (StartsWith(line, function + " ")) kept.push_back(line);
        }
    }
    return kept;
}

// The value of `name=` in a trace line, up to the next blank.
std::string Field(const std::string& line, const std::string& name)
{
    size_t at = line.find(" " + name + "=");
    if (at == std::string::npos) return "";
    at += name.size() + 2;
    return line.substr(at, line.find(' ', at) - at);
}

// The result after " -> ".
std::string Result(const std::string& line)
{
    size_t at = line.rfind(" -> ");
    return at == std::string::npos ? "" : line.substr(at + 4);
}


std::string Join(const Lines& lines)
{
    std::string all;
    for (const std::string& line : lines) all += line + "\n";
    return all;
}

// The distinct colours of an area (WxH+X+Y) of a PNG file, as #RRGGBB words.
std::string Colours(const std::string& png, const std::string& area)
{
    return Shell("convert '" + png + "[" + area + "]' -unique-colors -depth 8 txt:- | sed -n 's/.*\\(#[0-9A-F]\\{6\\}\\).*/\\1/p' | tr '\\n' ' '");
}

// How many pixels of an area differ between two PNG files.
std::string Differing(const std::string& a, const std::string& b, const std::string& area)
{
    return Shell("(compare -metric AE '" + a + "[" + area + "]' '" + b + "[" + area + "]' null: 2>&1)");
}

// The messages of the window procedure, as uMsg=N wParam=W lParam=L.
Lines Messages(const Lines& trace)
{
    Lines messages;
    for (const std::string& line : Calls(trace, {"WndProc"})) messages.push_back(line.substr(line.find(" uMsg=") + 1));
    return messages;
}
