/* The lag of `./course spy`: from the moment a program writes a message's
   line into its trace to the moment the spy shows it.

   usage: bench_spy_lag SPY LINES

   Runs SPY -- (this program) LINES: as the program under the spy, it writes
   LINES trace lines of a message, one write each as the layer does, 5 ms
   apart as a user's events come, each carrying the CLOCK_MONOTONIC time of
   its write in its lParam. This side reads what the spy shows on a pipe and
   takes the time each line arrives. Prints "median MICROSECONDS max
   MICROSECONDS". */
#define _GNU_SOURCE
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

enum { MAX_LINES = 10000 };

static long long now_ns(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000000000LL + t.tv_nsec;
}

static int write_lines(int lines)
{
    const char *path = getenv("WIN32_TRACE");
    int trace = path ? open(path, O_WRONLY | O_APPEND | O_CLOEXEC) : -1;
    if (trace < 0) return 1;
    for (int i = 0; i < lines; i++) {
        struct timespec pause = {0, 5 * 1000 * 1000};
        nanosleep(&pause, NULL);
        char line[96];
        int n = snprintf(line, sizeof line, "WndProc hwnd=3 uMsg=15 wParam=1 lParam=%lld\n", now_ns());
        if (write(trace, line, (size_t)n) != n) return 1;
    }
    return 0;
}

static int by_value(const void *a, const void *b)
{
    double x = *(const double *)a, y = *(const double *)b;
    return (x > y) - (x < y);
}

int main(int argc, char **argv)
{
    if (argc == 2) return write_lines(atoi(argv[1]));
    int lines = argc == 3 ? atoi(argv[2]) : 0;
    if (lines < 1 || lines > MAX_LINES) {
        fprintf(stderr, "usage: bench_spy_lag SPY LINES (1 to %d)\n", MAX_LINES);
        return 2;
    }
    char self[4096];
    ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    int shown[2];
    if (length < 0 || pipe(shown) != 0) return 1;
    self[length] = '\0';
    pid_t spy = fork();
    if (spy == 0) {
        dup2(shown[1], 2);
        close(shown[0]);
        close(shown[1]);
        execl(argv[1], argv[1], "--", self, argv[2], (char *)NULL);
        _exit(127);
    }
    close(shown[1]);
    static double lag_us[MAX_LINES];
    int count = 0;
    char text[65536];
    size_t kept = 0;
    for (ssize_t got; (got = read(shown[0], text + kept, sizeof text - 1 - kept)) > 0;) {
        long long arrived = now_ns();
        kept += (size_t)got;
        text[kept] = '\0';
        char *start = text;
        for (char *end; (end = strchr(start, '\n')) != NULL; start = end + 1) {
            const char *mark = strstr(start, "lParam=");
            if (mark && mark < end && count < MAX_LINES) {
                lag_us[count++] = (arrived - atoll(mark + 7)) / 1e3;
            }
        }
        kept -= (size_t)(start - text);
        memmove(text, start, kept);
    }
    int status = 0;
    waitpid(spy, &status, 0);
    if (count != lines || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        fprintf(stderr, "bench_spy_lag: %d lines of %d shown, status %d\n", count, lines, status);
        return 1;
    }
    qsort(lag_us, (size_t)count, sizeof lag_us[0], by_value);
    double median = count % 2 ? lag_us[count / 2] : (lag_us[count / 2 - 1] + lag_us[count / 2]) / 2;
    printf("median %.1f max %.1f\n", median, lag_us[count - 1]);
    return 0;
}
