/*
 * Starts a windowed program as a child process, then watches and drives it from outside through
 * shell tools. The constructor spawns it with its output going to files in the sandbox; window()
 * finds the id that Keys() needs, and the trace is reread from disk at each look. A negative
 * status_ means the child has not been reaped: exitStatus() changes that and the destructor relies
 * on it. The sandbox is held by reference, so it must outlive the Running.
 */
#include "desktop.h"

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <vector>

#include "platform.h"


using namespace std::chrono_literals;

std::string Shell(const std::string& command)
{
    std::string out;
    // The tools read and write UTF-8 whatever the test's locale: without it,
    // xdotool types no character outside ASCII.
    const std::string line = "export LC_ALL=C.UTF-8; " + command + " 2>/dev/null";
    // A pipe that cannot be opened gives the same empty string as a command that prints nothing;
    // the exit status is dropped.
    if (std::FILE* pipe = ::popen(line.c_str(), "r")) {
        char chunk[512];
        for (size_t got; (got = std::fread(chunk, 1, sizeof chunk, pipe)) > 0;) out.append(chunk, got);
        ::pclose(pipe);
    }
    while (!out.empty() && out.back() == '\n') out.pop_back();
    return out;
}

Running::Running(const Sandbox& box, const std::string& program) : box_(box), program_(program)
{
    // What the desktop keeps of a run (GTK's recent files and its file
    // chooser's settings) stays in the sandbox, never in the user's folders,
    // unless the test gave the run folders of its own in the sandbox.
    std::vector<std::string> own = {"WIN32_TRACE=" + box.path("trace.txt"), "GSETTINGS_BACKEND=memory"};
    for (const char* folder : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"}) {
        const char* given = std::getenv(folder);
        bool inSandbox = given != nullptr && std::string(given).rfind(box.dir(), 0) == 0;
        if (!box.setsEnv(folder) && !inSandbox) own.push_back(std::string(folder) + "=" + box.path("desktop"));
    }
    std::vector<std::string> env = own;
    for (const std::string& entry : box.environment()) {
        // Every inherited WIN32_ variable is dropped, a script set on the sandbox included; only
        // the WIN32_TRACE above gets through.
        bool replaced = entry.rfind("WIN32_", 0) == 0;
        // Compares names up to and including the '=': "XDG_DATA_HOME=/a" is cut to
        // "XDG_DATA_HOME=", so a longer name with the same start is kept.
        for (const std::string& mine : own) replaced = replaced || entry.rfind(mine.substr(0, mine.find('=') + 1), 0) == 0;
        if (!replaced) env.push_back(entry);
    }
    // These pointers lead into the strings of env, which must stay unchanged until the spawn.
    std::vector<char*> envp;
    for (std::string& entry : env) envp.push_back(&entry[0]);
    envp.push_back(nullptr);
    std::vector<std::string> command = LaunchCommand(program[0] == '/' ? program : ProgramPath(program));
    std::vector<char*> argv;
    for (std::string& word : command) argv.push_back(&word[0]);
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, box.path("stdout.txt").c_str(), O_WRONLY | O_CREAT, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, box.path("stderr.txt").c_str(), O_WRONLY | O_CREAT, 0644);
    posix_spawn_file_actions_addchdir_np(&actions, box.dir().c_str());
    ::posix_spawnp(&pid_, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
}

Running::~Running()
{
    // Once reaped, the pid may belong to another process, so it must not be killed.
    if (pid_ > 0 && status_ < 0) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
}

std::string Running::window(const std::string& name) const
{
    std::string id;
    Eventually([&] {
        // The name sits between single quotes in the shell line, so it cannot contain one.
        id = Shell("xdotool search --all --onlyvisible --pid " + std::to_string(pid_) + " --name '" + name + "' | head -1");
        return !id.empty();
    });
    return id;
}

bool Running::traced(const std::string& line) const
{
    // The line break keeps "x 1" from matching "x 12".
    return Eventually([&] { return trace().find(line + "\n") != std::string::npos; });
}

std::string Running::trace() const
{
    return box_.exists("trace.txt") ? box_.read("trace.txt") : "";
}

int Running::exitStatus()
{
    Eventually([&] {
        int wstatus = 0;
        // WNOHANG gives 0 while the child runs. Death by any signal counts as 128. A later call
        // finds status_ already set and returns it.
        if (::waitpid(pid_, &wstatus, WNOHANG) == pid_) status_ = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128;
        return status_ >= 0;
    });
    if (status_ >= 0) FailOnSanitizerReport(program_, SanitizerReport(status_, box_.read("stderr.txt")));
    return status_;
}

void Keys(const std::string& window, const std::string& keys)
{
    Shell("xdotool windowactivate --sync " + window);
    std::this_thread::sleep_for(200ms);
    // On failure this leaves Keys() only; the caller goes on.
    ASSERT_TRUE(Eventually([&] { return Shell("xdotool getactivewindow") == window; })) << "no focus for " << window;
    for (std::istringstream each(keys); each;) {
        std::string key;
        if (each >> key) {
            Shell("xdotool key " + key);
            std::this_thread::sleep_for(200ms);
        }
    }
}
