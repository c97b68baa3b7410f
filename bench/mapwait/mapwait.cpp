// mapwait [--timeout S] -- CMD ARGS...
//
// Starts CMD and reports how long it took until the first top-level window
// created after the start was mapped.  The X server tells us the moment the
// map happens, so the figure has no polling granularity.  CMD is left running
// so the caller can inspect it (memory, ...) and then end it by the printed
// pid.
//
// Output on stdout, one line:  map_ms=123.4 pid=4711 window=0x200008
// Exit status: 0 mapped, 1 usage, 2 timeout (CMD is killed), 3 CMD ended
// before mapping, 4 CMD could not be started, 5 no X display.
//
// CMD inherits stdout and stderr.  When capturing mapwait's output with $(...)
// redirect CMD's output elsewhere or the capture waits for CMD to end.
#include <X11/Xlib.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <set>
#include <string>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

double nowMs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

int usage()
{
    std::fprintf(stderr, "usage: mapwait [--timeout SECONDS] -- CMD [ARGS...]\n");
    return 1;
}

void endChild(pid_t pid)
{
    kill(pid, SIGTERM);
    for (int i = 0; i < 50; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid)
            return;
        usleep(20000);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

} // namespace

int main(int argc, char *argv[])
{
    double timeoutS = 30.0;
    int i = 1;
    for (; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--") {
            ++i;
            break;
        }
        if (a == "--timeout" && i + 1 < argc) {
            char *end = nullptr;
            timeoutS = std::strtod(argv[++i], &end);
            if (end == argv[i] || *end != '\0' || timeoutS <= 0)
                return usage();
        } else {
            return usage();
        }
    }
    if (i >= argc)
        return usage();
    char **cmd = argv + i;

    Display *dpy = XOpenDisplay(nullptr);
    if (!dpy) {
        std::fprintf(stderr, "mapwait: cannot open display \"%s\"\n", XDisplayName(nullptr));
        return 5;
    }
    const int xfd = ConnectionNumber(dpy);
    // CMD must not inherit our X connection.
    fcntl(xfd, F_SETFD, fcntl(xfd, F_GETFD) | FD_CLOEXEC);
    const Window root = DefaultRootWindow(dpy);
    XSelectInput(dpy, root, SubstructureNotifyMask);
    // The selection must be active at the server before CMD can create windows.
    XSync(dpy, False);

    // Closed by a successful exec; carries errno if exec fails.
    int execPipe[2];
    if (pipe2(execPipe, O_CLOEXEC) != 0) {
        std::perror("mapwait: pipe2");
        return 4;
    }

    std::fflush(nullptr);
    const double t0 = nowMs();
    const pid_t pid = fork();
    if (pid < 0) {
        std::perror("mapwait: fork");
        return 4;
    }
    if (pid == 0) {
        close(execPipe[0]);
        execvp(cmd[0], cmd);
        const int err = errno;
        [[maybe_unused]] const ssize_t w = write(execPipe[1], &err, sizeof err);
        _exit(127);
    }
    close(execPipe[1]);
    int execErr = 0;
    ssize_t n;
    do {
        n = read(execPipe[0], &execErr, sizeof execErr);
    } while (n < 0 && errno == EINTR);
    close(execPipe[0]);
    if (n > 0) {
        waitpid(pid, nullptr, 0);
        std::fprintf(stderr, "mapwait: cannot run %s: %s\n", cmd[0], std::strerror(execErr));
        return 4;
    }

    // Only windows created after the start count, so a window that already
    // existed and is mapped again by someone else is not mistaken for CMD's.
    std::set<Window> created;
    const double deadline = t0 + timeoutS * 1e3;
    for (;;) {
        while (XPending(dpy) > 0) {
            XEvent ev;
            XNextEvent(dpy, &ev);
            if (ev.type == CreateNotify && ev.xcreatewindow.parent == root) {
                created.insert(ev.xcreatewindow.window);
            } else if (ev.type == MapNotify && ev.xmap.event == root
                       && created.count(ev.xmap.window) != 0) {
                const double ms = nowMs() - t0;
                std::printf("map_ms=%.1f pid=%ld window=0x%lx\n", ms, long(pid),
                            ev.xmap.window);
                std::fflush(stdout);
                XCloseDisplay(dpy);
                return 0;
            }
        }
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            std::fprintf(stderr, "mapwait: %s ended before mapping a window (status %d)\n",
                         cmd[0], status);
            return 3;
        }
        const double left = deadline - nowMs();
        if (left <= 0) {
            std::fprintf(stderr, "mapwait: no window mapped within %.1f s\n", timeoutS);
            endChild(pid);
            return 2;
        }
        // Wake up at least every 50 ms to notice CMD dying without a window.
        pollfd pfd{xfd, POLLIN, 0};
        poll(&pfd, 1, int(left < 50 ? left + 1 : 50));
    }
}
