/*
 * Gives each test a temporary folder and runs programs in it, capturing their output, status and
 * sanitizer reports. A Sandbox creates the folder and holds the changes to the environment; run()
 * merges these with the test's own variables, spawns the program, and moves data through three
 * pipes until both outputs end or the time is up. System calls that fail while setting up throw,
 * while faults of the program under test become test failures. The functions at the end compare
 * the captured text with what is expected.
 */
#include "sandbox.h"

#include "platform.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <ftw.h>
#include <map>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A function, not a global: tests build their case tables from it while
// globals are still being initialised.
const std::map<std::string, std::string>& Programs()
{
    static const std::map<std::string, std::string> programs = {
#include "programs.inc"
    };
    return programs;
}

// Sanitizers report on standard error and end the program with this status,
// which no example uses; leaks are looked for at exit, except those of the
// desktop libraries listed in LSAN_SUPPRESSIONS. A launcher may preload
// its own library (faketime does), ahead of the sanitizers' runtime.
const char* const kSanitizerOptions[][2] = {
    {"ASAN_OPTIONS", "exitcode=86:detect_leaks=1:detect_stack_use_after_return=1:verify_asan_link_order=0"},
    {"UBSAN_OPTIONS", "exitcode=86:halt_on_error=1:print_stacktrace=1"},
    {"LSAN_OPTIONS", "exitcode=86:print_suppressions=0:suppressions=" LSAN_SUPPRESSIONS},
};
// Has to equal the exitcode in the options above, or a report would be recognised by its text
// alone.
const int kSanitizerStatus = 86;

// Reads errno, so it must be called right after the call that failed, before anything else can
// overwrite it.
[[noreturn]] void Fail(const std::string& what)
{
    throw std::runtime_error(what + ": " + std::strerror(errno));
}

// remove() takes files and empty folders alike, so the walk has to deliver a folder's contents
// before the folder itself, which FTW_DEPTH does. A non-zero result ends the walk.
int RemoveEntry(const char* path, const struct stat*, int, struct FTW*)
{
    return ::remove(path);
}

}  // namespace

std::string ProgramPath(const std::string& program)
{
    auto found = Programs().find(program);
    if (found == Programs().end()) {
        throw std::runtime_error("no example named " + program);
    }
    return found->second;
}

// An empty result means there was no report. The text is searched as well as the status, so a
// program that ends with status 1 after printing "runtime error" is still reported.
std::string SanitizerReport(int status, const std::string& err)
{
    bool reported = status == kSanitizerStatus || err.find("Sanitizer") != std::string::npos ||
                    err.find("runtime error") != std::string::npos;
    return reported ? "exit status " + std::to_string(status) + ", standard error:\n" + err : "";
}

void FailOnSanitizerReport(const std::string& program, const std::string& report)
{
    // Outside a running test, as when case tables are built at start-up, there is no test to fail.
    // The report then remains only in the RunResult.
    if (!report.empty() && testing::UnitTest::GetInstance()->current_test_info() != nullptr) {
        ADD_FAILURE() << program << ": sanitizer report, " << report;
    }
}

bool HasProgram(const std::string& program)
{
    return Programs().count(program) != 0;
}

Sandbox::Sandbox()
{
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/premiers-pas-XXXXXX";
    // mkdtemp writes the final name over the X's, so it needs a writable copy that ends with a
    // zero byte.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (::mkdtemp(buffer.data()) == nullptr) {
        Fail("mkdtemp");
    }
    dir_ = buffer.data();
    // The options are stored like any variable set on the sandbox, so a test can replace or remove
    // them with setEnv() and unsetEnv().
    for (const auto& option : kSanitizerOptions) {
        env_[option[0]] = option[1];
    }
}

Sandbox::~Sandbox()
{
    // Leave nothing behind, even folders a test made unreadable.
    ::nftw(dir_.c_str(), RemoveEntry, 16, FTW_DEPTH | FTW_PHYS);
}

void Sandbox::write(const std::string& name, const std::string& bytes) const
{
    std::FILE* file = std::fopen(path(name).c_str(), "wb");
    if (file == nullptr) {
        Fail("cannot create " + path(name));
    }
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
}

void Sandbox::makeDir(const std::string& name) const
{
    if (::mkdir(path(name).c_str(), 0755) != 0) {
        Fail("mkdir " + path(name));
    }
}

bool Sandbox::exists(const std::string& name) const
{
    struct stat info;
    // lstat looks at the entry itself, so a symbolic link counts as existing even when its target
    // does not.
    return ::lstat(path(name).c_str(), &info) == 0;
}

std::string Sandbox::read(const std::string& name) const
{
    std::FILE* file = std::fopen(path(name).c_str(), "rb");
    if (file == nullptr) {
        Fail("cannot read " + path(name));
    }
    std::string bytes;
    char chunk[4096];
    size_t got;
    while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) {
        bytes.append(chunk, got);
    }
    std::fclose(file);
    return bytes;
}

void Sandbox::setEnv(const std::string& name, const std::string& value)
{
    // A name is in env_ or in unset_, never in both, so the last call made for it decides.
    unset_.erase(name);
    env_[name] = value;
}

void Sandbox::unsetEnv(const std::string& name)
{
    env_.erase(name);
    unset_.insert(name);
}

std::vector<std::string> Sandbox::environment() const
{
    // The test's environment, less the variables removed on this sandbox and
    // with those set on it (the sanitizer options among them) replacing any
    // of the same name.
    std::vector<std::string> environment;
    for (char** entry = environ; *entry != nullptr; entry++) {
        const std::string text = *entry;
        // For "A=b=c" the name is "A": only the first equals sign separates.
        const std::string name = text.substr(0, text.find('='));
        if (env_.count(name) == 0 && unset_.count(name) == 0) {
            environment.push_back(text);
        }
    }
    for (const auto& [name, value] : env_) {
        environment.push_back(name + "=" + value);
    }
    return environment;
}

RunResult Sandbox::run(const std::string& program, const std::string& input,
                       const std::vector<std::string>& args, double timeoutSeconds) const
{
    const std::string executable = program[0] == '/' ? program : ProgramPath(program);
    // The launcher's words come first, then Wine's where it is used, the executable and its
    // arguments, so each command starts the one after it.
    std::vector<std::string> command = launcher_;
    for (const std::vector<std::string>& words : {LaunchCommand(executable), args}) {
        command.insert(command.end(), words.begin(), words.end());
    }
    int in[2], out[2], err[2];
    // Close-on-exec keeps the original pipe ends out of the program. If it inherited the writing
    // end of its own input, it would never see that input end. The copies made by dup2 below do
    // stay open.
    if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0) {
        Fail("pipe");
    }

    std::vector<char*> argv;
    // argv points into the strings of command, so that vector must stay unchanged until the
    // program has started.
    for (const std::string& arg : command) {
        argv.push_back(const_cast<char*>(arg.c_str()));
    }
    argv.push_back(nullptr);

    std::vector<std::string> environment = this->environment();
    std::vector<char*> envp;
    for (const std::string& text : environment) {
        envp.push_back(const_cast<char*>(text.c_str()));
    }
    envp.push_back(nullptr);

    // posix_spawn rather than fork: it does not copy the caller's memory map,
    // which under the sanitizers is large enough to dominate every run.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_adddup2(&actions, err[1], 2);
    posix_spawn_file_actions_addchdir_np(&actions, dir_.c_str());
    pid_t pid = -1;
    int spawned = ::posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        // posix_spawnp returns its error code instead of setting errno, which is where Fail()
        // looks.
        errno = spawned;
        Fail("cannot start " + executable);
    }
    ::close(in[0]);
    ::close(out[1]);
    ::close(err[1]);

    // Feed the input and drain both outputs together, so that neither side
    // blocks on a full pipe.
    ::signal(SIGPIPE, SIG_IGN);
    RunResult result;
    size_t written = 0;
    // Writes to the example never block: an example that prints while it
    // leaves its input unread must not wait on us while we wait on it.
    int inFd = in[1];
    ::fcntl(inFd, F_SETFL, O_NONBLOCK);
    // With nothing to send, closing the pipe at once makes the program's first read meet the end
    // of input.
    if (input.empty()) {
        ::close(inFd);
        inFd = -1;
    }
    const auto deadline = std::chrono::steady_clock::now() +
                          std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                              std::chrono::duration<double>(timeoutSeconds));
    int outFd = out[0], errFd = err[0];
    while (outFd >= 0 || errFd >= 0) {
        // The time left is worked out again on each round, so a program that keeps printing cannot
        // extend its limit.
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            result.timedOut = true;
            ::kill(pid, SIGKILL);
            break;
        }
        // poll ignores negative descriptors and clears their events, so a closed stream is marked
        // with -1 and the positions in the array stay fixed.
        pollfd fds[3] = {{outFd, POLLIN, 0}, {errFd, POLLIN, 0}, {inFd, POLLOUT, 0}};
        if (::poll(fds, 3, static_cast<int>(left.count())) < 0) {
            if (errno == EINTR) continue;
            Fail("poll");
        }
        // POLLERR means the program has closed its input. The write then fails with EPIPE, as
        // SIGPIPE is ignored, and the rest of the input is dropped without an error.
        if (fds[2].revents & (POLLOUT | POLLERR | POLLHUP)) {
            ssize_t n = ::write(inFd, input.data() + written, input.size() - written);
            if (n > 0) written += static_cast<size_t>(n);
            // EAGAIN only means the pipe is full for now; the rest goes out from `written` on a
            // later round.
            if ((n < 0 && errno != EAGAIN) || written == input.size()) {
                ::close(inFd);
                inFd = -1;
            }
        }
        for (int i = 0; i < 2; i++) {
            // A hang-up can come while data is still in the pipe, so reading goes on until read()
            // returns 0.
            if (fds[i].revents & (POLLIN | POLLHUP | POLLERR)) {
                char chunk[65536];
                ssize_t n = ::read(fds[i].fd, chunk, sizeof chunk);
                if (n > 0) {
                    (i == 0 ? result.out : result.err).append(chunk, static_cast<size_t>(n));
                } else {
                    ::close(fds[i].fd);
                    (i == 0 ? outFd : errFd) = -1;
                }
            }
        }
    }
    // Closes what a timeout left open, and the input if the program ended its outputs without
    // reading everything. This comes before the wait, so a program still reading its input sees it
    // end.
    for (int fd : {inFd, outFd, errFd}) {
        if (fd >= 0) ::close(fd);
    }

    int wstatus = 0;
    while (::waitpid(pid, &wstatus, 0) < 0 && errno == EINTR) {
    }
    // An end by signal gives 128 plus the signal number, so a program killed at the time limit has
    // status 137.
    result.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus);
    std::string fault;
    result.out = StdoutAsWritten(result.out, fault);
    if (!fault.empty()) {
        ADD_FAILURE() << program << ": " << fault;
    }
    result.sanitizerReport = SanitizerReport(result.status, result.err);
    // Every test that runs an example fails on a report, whatever it checks.
    FailOnSanitizerReport(program, result.sanitizerReport);
    return result;
}

// Describes where two texts part, for a failure message: "abc" against "abd" gives byte 2,
// expected "c", got "d".
std::string FirstDifference(const std::string& expected, const std::string& actual)
{
    size_t i = 0;
    while (i < expected.size() && i < actual.size() && expected[i] == actual[i]) {
        i++;
    }
    if (i == expected.size() && i == actual.size()) {
        return "identical";
    }
    auto show = [&](const std::string& text) {
        // i is at most the length of either text, so substr cannot throw; at the very end it gives
        // an empty part.
        std::string part = text.substr(i, 24);
        std::string shown;
        for (unsigned char c : part) {
            char hex[8];
            // The backslash is written as \x5C, so that an escape in the message cannot be
            // confused with the same characters in the text.
            if (c >= 0x20 && c < 0x7f && c != '\\') {
                shown += static_cast<char>(c);
            } else {
                std::snprintf(hex, sizeof hex, "\\x%02X", c);
                shown += hex;
            }
        }
        return i < text.size() ? "\"" + shown + "\"" : std::string("(end)");
    };
    return "first difference at byte " + std::to_string(i) + ": expected " + show(expected) +
           ", got " + show(actual);
}

// Compares the whole text with the pattern, where {n} stands for a whole number with an optional
// minus sign. Pattern "a{n}b" matches "a-12b" and gives -12. A number takes all the digits it can,
// so "{n}5" does not match "125". After a mismatch, `numbers` keeps those read so far.
bool MatchNumbers(const std::string& pattern, const std::string& text, std::vector<long long>& numbers)
{
    static const std::string kNumber = "{n}";
    numbers.clear();
    size_t p = 0, t = 0;
    while (p < pattern.size()) {
        if (pattern.compare(p, kNumber.size(), kNumber) == 0) {
            size_t start = t;
            if (t < text.size() && text[t] == '-') t++;
            size_t digits = t;
            while (t < text.size() && std::isdigit(static_cast<unsigned char>(text[t]))) t++;
            // Eighteen digits always fit in a long long, so stoll below cannot overflow. A minus
            // sign without digits is no number.
            if (t == digits || t - digits > 18) return false;
            numbers.push_back(std::stoll(text.substr(start, t - start)));
            p += kNumber.size();
        } else {
            if (t >= text.size() || text[t] != pattern[p]) return false;
            p++;
            t++;
        }
    }
    // Text left over after the end of the pattern is a mismatch.
    return t == text.size();
}

// Runs the program with no input and compares its whole output. After a timeout the status check
// fails as well, because the killed program does not end with 0.
void ExpectFixedScreen(const FixedScreen& screen)
{
    Sandbox box;
    // A loop that is never left runs into the time limit.
    RunResult r = box.run(screen.program, "", {}, 10);
    EXPECT_FALSE(r.timedOut);
    EXPECT_BYTES(screen.expected, r.out);
    EXPECT_EQ(0, r.status);
}
