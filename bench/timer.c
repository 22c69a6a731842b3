/* Interleaved timer for `./course bench`.

   usage: bench_timer ROUNDS CASES REPORT

   CASES holds one case per line, fields separated by tabs:
     name  mode  against  target  folder  stdin  setup  command...
   mode     "exit": start to exit; "frame": start to the first frame on
            screen, which the frame probe reports on standard output as
            "bench-first-frame SECONDS NANOSECONDS" (CLOCK_MONOTONIC);
            "window": start to exit of a program that shows a window and
            closes it itself (its command gives it a display, and no probe)
   against  the case this one is compared with, or "-"
   target   "x1.05": at most 1.05 times the other case (time, and peak
            memory in frame mode); "+20": at most 20 ms more; "-": none
   stdin    file given as standard input, or "-" for /dev/null
   setup    shell command run in the folder before each run, untimed, or "-"
   command  the program and its arguments, one field each

   Each round runs every case once, in an order shuffled anew (from a fixed
   seed), so that a slow spell of the machine, or the work a case leaves
   behind it, falls on all cases alike.
   Standard output goes to a pipe that the timer drains. Each program runs
   in a session of its own, with no terminal to ask a question on; a console
   ("exit") program runs with no display and with its folder as home (so that the
   recycle-bin example finds the temporary folder's empty trash, never the
   user's). The report is a Markdown table of medians and ratios. */
#define _GNU_SOURCE
#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

enum { MAX_CASES = 64, MAX_ROUNDS = 1000, MAX_ARGS = 16, LINE = 4096 };
static const int timeout_ms = 20000;

struct bench_case {
    char line[LINE];
    const char *name, *mode, *against, *target, *folder, *input, *setup;
    char *argv[MAX_ARGS + 1];
    double ms[MAX_ROUNDS];
    double kib[MAX_ROUNDS];
    int runs, failures;
    char failure[200];
};

static struct bench_case cases[MAX_CASES];
static int case_count;

static double now_ms(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

static void die(const char *what)
{
    perror(what);
    exit(2);
}

static int split(char *line, char **fields, int max)
{
    int n = 0;
    for (char *field = strtok(line, "\t\n"); field && n < max; field = strtok(NULL, "\t\n")) {
        fields[n++] = field;
    }
    return n;
}

static void read_cases(const char *path)
{
    FILE *file = fopen(path, "r");
    if (!file) die(path);
    while (case_count < MAX_CASES && fgets(cases[case_count].line, LINE, file)) {
        struct bench_case *c = &cases[case_count];
        char *fields[7 + MAX_ARGS];
        int n = split(c->line, fields, 7 + MAX_ARGS);
        if (n == 0 || fields[0][0] == '#') continue;
        if (n < 8) {
            fprintf(stderr, "%s: case %s: too few fields\n", path, fields[0]);
            exit(2);
        }
        c->name = fields[0], c->mode = fields[1], c->against = fields[2];
        c->target = fields[3], c->folder = fields[4], c->input = fields[5];
        c->setup = fields[6];
        for (int i = 7; i < n; i++) c->argv[i - 7] = fields[i];
        c->argv[n - 7] = NULL;
        case_count++;
    }
    fclose(file);
}

static void fail(struct bench_case *c, const char *why)
{
    c->failures++;
    snprintf(c->failure, sizeof c->failure, "%s", why);
}

static void run_setup(const struct bench_case *c)
{
    if (strcmp(c->setup, "-") == 0) return;
    pid_t pid = fork();
    if (pid < 0) die("fork");
    if (pid == 0) {
        if (chdir(c->folder) != 0) _exit(127);
        execl("/bin/sh", "sh", "-c", c->setup, (char *)NULL);
        _exit(127);
    }
    int status;
    waitpid(pid, &status, 0);
}

static void start_child(const struct bench_case *c, int out)
{
    const char *input = strcmp(c->input, "-") == 0 ? "/dev/null" : c->input;
    int in = open(input, O_RDONLY);
    int null = open("/dev/null", O_WRONLY);
    if (chdir(c->folder) != 0 || in < 0 || null < 0) _exit(127);
    setsid();
    if (strcmp(c->mode, "exit") == 0) {
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
        setenv("HOME", c->folder, 1);
        setenv("XDG_DATA_HOME", c->folder, 1);
    }
    dup2(in, 0);
    dup2(out, 1);
    dup2(null, 2);
    execvp(c->argv[0], c->argv);
    _exit(127);
}

/* Drains the child's output until it closes it; keeps the first-frame
   moment when the probe reports one. Returns 0 on timeout. */
static int drain(int fd, double started, double *frame_ms)
{
    char buf[4096], text[256] = "";
    size_t kept = 0;
    for (;;) {
        struct pollfd p = {fd, POLLIN, 0};
        int left = timeout_ms - (int)(now_ms() - started);
        if (left <= 0 || poll(&p, 1, left) == 0) return 0;
        ssize_t n = read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        size_t room = sizeof text - 1 - kept;
        size_t take = (size_t)n < room ? (size_t)n : room;
        memcpy(text + kept, buf, take);
        kept += take;
        text[kept] = '\0';
    }
    const char *mark = strstr(text, "bench-first-frame ");
    long long sec, nsec;
    if (mark && sscanf(mark, "bench-first-frame %lld %lld", &sec, &nsec) == 2) {
        *frame_ms = sec * 1e3 + nsec / 1e6;
    }
    return 1;
}

static void run_once(struct bench_case *c)
{
    run_setup(c);
    int pipe_fds[2];
    if (pipe2(pipe_fds, O_CLOEXEC) != 0) die("pipe");
    double started = now_ms(), frame = -1;
    pid_t pid = fork();
    if (pid < 0) die("fork");
    if (pid == 0) {
        start_child(c, pipe_fds[1]);
    }
    close(pipe_fds[1]);
    int finished = drain(pipe_fds[0], started, &frame);
    close(pipe_fds[0]);
    if (!finished) kill(pid, SIGKILL);
    int status;
    struct rusage usage;
    if (wait4(pid, &status, 0, &usage) < 0) die("wait4");
    double ended = now_ms();
    int framed = strcmp(c->mode, "frame") == 0;
    if (!finished) {
        fail(c, "timed out");
    } else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        fail(c, "exit status not 0");
    } else if (framed && frame < 0) {
        fail(c, "no first frame reported");
    } else {
        c->ms[c->runs] = framed ? frame - started : ended - started;
        c->kib[c->runs] = (double)usage.ru_maxrss;
        c->runs++;
    }
}

static void shuffle(int *order, int n)
{
    for (int i = n - 1; i > 0; i--) {
        int j = rand() % (i + 1), kept = order[i];
        order[i] = order[j];
        order[j] = kept;
    }
}

static int by_value(const void *a, const void *b)
{
    double x = *(const double *)a, y = *(const double *)b;
    return (x > y) - (x < y);
}

static double median(double *values, int n)
{
    if (n == 0) return 0;
    qsort(values, (size_t)n, sizeof *values, by_value);
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

static const struct bench_case *find(const char *name)
{
    for (int i = 0; i < case_count; i++) {
        if (strcmp(cases[i].name, name) == 0) return &cases[i];
    }
    return NULL;
}

static void report(FILE *out, int rounds)
{
    fprintf(out, "| Measured | Against | Median | Against median | Ratio | Peak memory | Memory ratio | Target | Met |\n");
    fprintf(out, "|---|---|---:|---:|---:|---:|---:|---|---|\n");
    double ms[MAX_CASES], kib[MAX_CASES];
    for (int i = 0; i < case_count; i++) {
        ms[i] = median(cases[i].ms, cases[i].runs);
        kib[i] = median(cases[i].kib, cases[i].runs);
    }
    for (int i = 0; i < case_count; i++) {
        const struct bench_case *c = &cases[i], *ref = find(c->against);
        int r = ref ? (int)(ref - cases) : -1;
        fprintf(out, "| %s | %s | %.2f ms | ", c->name, ref ? ref->name : "", ms[i]);
        if (c->runs < rounds) {
            fprintf(out, " | | %.1f MiB | | %s | no: %d of %d runs failed (%s) |\n",
                    kib[i] / 1024, c->target, c->failures, rounds, c->failure);
            continue;
        }
        if (r < 0) {
            fprintf(out, " | | %.1f MiB | | | |\n", kib[i] / 1024);
            continue;
        }
        double ratio = ms[i] / ms[r], mem_ratio = kib[i] / kib[r];
        double limit = atof(c->target + 1);
        char compared[40], target[40] = "";
        snprintf(compared, sizeof compared, "%.3fx", ratio);
        const char *met = "";
        if (c->target[0] == 'x') {
            int framed = strcmp(c->mode, "frame") == 0;
            met = ratio <= limit && (!framed || mem_ratio <= limit) ? "yes" : "**no**";
            snprintf(target, sizeof target, "%.2fx%s", limit, framed ? " (time, memory)" : "");
        } else if (c->target[0] == '+') {
            double more = ms[i] - ms[r];
            met = more <= limit ? "yes" : "**no**";
            snprintf(compared, sizeof compared, "%+.2f ms", more);
            snprintf(target, sizeof target, "+%.0f ms", limit);
        }
        /* A console program's peak is mostly the C library's, and the
           kernel counts the timer's own pages before the exec in it. */
        char memory[40] = "";
        if (strcmp(c->mode, "frame") == 0) snprintf(memory, sizeof memory, "%.3fx", mem_ratio);
        fprintf(out, "%.2f ms | %s | %.1f MiB | %s | %s | %s |\n",
                ms[r], compared, kib[i] / 1024, memory, target, met);
    }
}

int main(int argc, char **argv)
{
    if (argc != 4) {
        fprintf(stderr, "usage: bench_timer ROUNDS CASES REPORT\n");
        return 2;
    }
    int rounds = atoi(argv[1]);
    if (rounds < 1 || rounds > MAX_ROUNDS) {
        fprintf(stderr, "bench_timer: ROUNDS must be 1 to %d\n", MAX_ROUNDS);
        return 2;
    }
    read_cases(argv[2]);
    int order[MAX_CASES];
    for (int i = 0; i < case_count; i++) order[i] = i;
    srand(1);
    for (int round = 0; round < rounds; round++) {
        shuffle(order, case_count);
        for (int k = 0; k < case_count; k++) run_once(&cases[order[k]]);
    }
    FILE *out = fopen(argv[3], "w");
    if (!out) die(argv[3]);
    report(out, rounds);
    fclose(out);
    return 0;
}
