// mapwait [--timeout S] -- CMD ARGS...
//
// Starts CMD and reports two moments: when the first top-level window created
// after the start was mapped, and when CMD first drew into that window after
// the map (its first frame).  The map alone is not what the user sees: a
// window that is mapped before its content is drawn shows nothing yet.  The
// X server tells us both moments as they happen (a MapNotify on the root, a
// DamageNotify on the window), so the figures have no polling granularity.
// CMD is left running so the caller can inspect it (memory, ...) and then end
// it by the printed pid.
//
// Output on stdout, one line:
//     map_ms=123.4 frame_ms=140.2 pid=4711 window=0x200008 frame=637x19
// window is CMD's own window (inside the window manager's frame, if there is
// one), frame the size of the area of its first drawing.
// Exit status: 0 mapped and drawn, 1 usage, 2 timeout (CMD is killed), 3 CMD
// ended before mapping or drawing, 4 CMD could not be started, 5 no X display
// or no DAMAGE extension.
//
// CMD inherits stdout and stderr.  When capturing mapwait's output with $(...)
// redirect CMD's output elsewhere or the capture waits for CMD to end.
//
// Speaks X through xcb; the DAMAGE requests are written out here from the
// protocol's wire constants, so the tool needs no extension library.
#include <X11/extensions/damagewire.h>
#include <xcb/xcb.h>
#include <xcb/xcbext.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <set>
#include <string>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/uio.h>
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

xcb_extension_t damageExtension{DAMAGE_NAME, 0};

// Sends one DAMAGE request of `size` bytes (a multiple of 4) whose first two
// bytes xcb fills with the extension's major opcode and `minor`.
unsigned sendDamageRequest(xcb_connection_t *c, uint8_t minor, void *request, size_t size,
                           bool hasReply)
{
    iovec parts[3];
    parts[2].iov_base = request;
    parts[2].iov_len = size;
    xcb_protocol_request_t info{1, &damageExtension, minor, uint8_t(hasReply ? 0 : 1)};
    return xcb_send_request(c, hasReply ? XCB_REQUEST_CHECKED : 0, parts + 2, &info);
}

// The server accepts no other DAMAGE request before the version is agreed.
bool queryDamageVersion(xcb_connection_t *c)
{
    struct {
        uint8_t major, minor;
        uint16_t length;
        uint32_t clientMajor, clientMinor;
    } request{0, 0, 0, DAMAGE_MAJOR, DAMAGE_MINOR};
    const unsigned seq = sendDamageRequest(c, X_DamageQueryVersion, &request, sizeof request, true);
    xcb_generic_error_t *error = nullptr;
    void *reply = xcb_wait_for_reply(c, seq, &error);
    const bool ok = reply != nullptr && error == nullptr;
    std::free(reply);
    std::free(error);
    return ok;
}

// Every drawing into `window` from now on is reported as its own event.
void watchDamage(xcb_connection_t *c, xcb_window_t window)
{
    struct {
        uint8_t major, minor;
        uint16_t length;
        uint32_t damage, drawable;
        uint8_t level, pad[3];
    } request{0, 0, 0, xcb_generate_id(c), window, XDamageReportRawRectangles, {}};
    sendDamageRequest(c, X_DamageCreate, &request, sizeof request, false);
}

// The wire layout of a DamageNotify event.
struct DamageNotify {
    uint8_t responseType, level;
    uint16_t sequence;
    uint32_t drawable, damage, timestamp;
    int16_t x, y;
    uint16_t width, height;
    int16_t geometryX, geometryY;
    uint16_t geometryWidth, geometryHeight;
};
static_assert(sizeof(DamageNotify) == 32);

// The parent of `window`, or XCB_NONE if it is gone.
xcb_window_t parentOf(xcb_connection_t *c, xcb_window_t window)
{
    xcb_query_tree_reply_t *tree = xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr);
    const xcb_window_t parent = tree ? tree->parent : XCB_NONE;
    std::free(tree);
    return parent;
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

    int screenNumber = 0;
    xcb_connection_t *c = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(c)) {
        const char *name = std::getenv("DISPLAY");
        std::fprintf(stderr, "mapwait: cannot open display \"%s\"\n", name ? name : "");
        return 5;
    }
    const xcb_query_extension_reply_t *damage = xcb_get_extension_data(c, &damageExtension);
    if (!damage || !damage->present || !queryDamageVersion(c)) {
        std::fprintf(stderr, "mapwait: the X server has no DAMAGE extension\n");
        return 5;
    }
    const uint8_t damageEvent = damage->first_event + XDamageNotify;
    const int xfd = xcb_get_file_descriptor(c);
    // CMD must not inherit our X connection.
    fcntl(xfd, F_SETFD, fcntl(xfd, F_GETFD) | FD_CLOEXEC);
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (int s = 0; s < screenNumber; ++s)
        xcb_screen_next(&screens);
    const xcb_window_t root = screens.data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &mask);
    // The selection must be active at the server before CMD can create windows.
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));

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
    // Each is watched for drawing from its creation on: a watch set up only
    // at the map could miss a first frame that follows the map quickly.
    std::set<xcb_window_t> created;
    // A created window that a window manager took into its frame.
    std::map<xcb_window_t, xcb_window_t> reparented;
    double mapMs = -1;
    xcb_window_t own = XCB_NONE;
    const double deadline = t0 + timeoutS * 1e3;
    for (;;) {
        while (xcb_generic_event_t *ev = xcb_poll_for_event(c)) {
            const uint8_t type = ev->response_type & 0x7f;
            if (type == XCB_CREATE_NOTIFY) {
                const auto *e = reinterpret_cast<xcb_create_notify_event_t *>(ev);
                if (e->parent == root) {
                    created.insert(e->window);
                    watchDamage(c, e->window);
                    xcb_flush(c);
                }
            } else if (type == XCB_REPARENT_NOTIFY) {
                const auto *e = reinterpret_cast<xcb_reparent_notify_event_t *>(ev);
                if (created.count(e->window) != 0)
                    reparented[e->window] = e->parent;
            } else if (type == XCB_MAP_NOTIFY && mapMs < 0) {
                const auto *e = reinterpret_cast<xcb_map_notify_event_t *>(ev);
                if (e->event == root && created.count(e->window) != 0) {
                    mapMs = nowMs() - t0;
                    // CMD's own window is the one mapped, or the one the
                    // window manager put into the frame that was mapped.
                    own = e->window;
                    for (const auto &[window, parent] : reparented) {
                        xcb_window_t p = parent;
                        while (p != XCB_NONE && p != root && p != e->window)
                            p = parentOf(c, p);
                        if (p == e->window)
                            own = window;
                    }
                }
            } else if (type == damageEvent && mapMs >= 0) {
                const auto *e = reinterpret_cast<DamageNotify *>(ev);
                if (e->drawable == own) {
                    const double frameMs = nowMs() - t0;
                    std::printf("map_ms=%.1f frame_ms=%.1f pid=%ld window=0x%lx frame=%ux%u\n",
                                mapMs, frameMs, long(pid), static_cast<unsigned long>(own),
                                unsigned(e->width), unsigned(e->height));
                    std::fflush(stdout);
                    std::free(ev);
                    xcb_disconnect(c);
                    return 0;
                }
            }
            std::free(ev);
        }
        if (xcb_connection_has_error(c)) {
            std::fprintf(stderr, "mapwait: lost the X connection\n");
            endChild(pid);
            return 5;
        }
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            std::fprintf(stderr, "mapwait: %s ended before %s (status %d)\n", cmd[0],
                         mapMs < 0 ? "mapping a window" : "drawing into it", status);
            return 3;
        }
        const double left = deadline - nowMs();
        if (left <= 0) {
            std::fprintf(stderr, "mapwait: %s within %.1f s\n",
                         mapMs < 0 ? "no window mapped" : "nothing drawn into the window", timeoutS);
            endChild(pid);
            return 2;
        }
        // Wake up at least every 50 ms to notice CMD dying without a window.
        pollfd pfd{xfd, POLLIN, 0};
        poll(&pfd, 1, int(left < 50 ? left + 1 : 50));
    }
}
