// A program as a desktop starts it, for the launch feedback's tests: it
// writes the startup id it was given and its process id to the file named
// first (complete, or not at all), waits until that name with ".zeigen"
// exists, then maps a top-level window with its _NET_WM_PID, as toolkits
// do, and stays until that name with ".ende" exists. Given "meldet" second,
// it ends its start-up sequence itself instead of showing a window; given
// "zeigtUndMeldet", it ends it just after the map, as toolkits do.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {
bool da(const std::string &pfad)
{
    return ::access(pfad.c_str(), F_OK) == 0;
}

// Up to 60 s, and only while the file it wrote is there: a test that ended
// or failed half-way leaves nothing running for long.
bool warteAuf(const std::string &pfad, const std::string &ausgabe)
{
    for (int i = 0; i < 3000 && da(ausgabe); ++i) {
        if (da(pfad))
            return true;
        ::usleep(20000);
    }
    return false;
}

// Ends the start-up sequence id as a program does, in 20-byte pieces. The id
// as it came: the tests' ids need no quoting.
void Melden(Display *d, const char *id)
{
    const std::string text = std::string("remove: ID=") + id;
    const Window von = XCreateSimpleWindow(d, DefaultRootWindow(d), 0, 0, 1, 1, 0, 0, 0);
    for (std::size_t ab = 0; ab <= text.size(); ab += 20) {
        XEvent e{};
        e.xclient.type = ClientMessage;
        e.xclient.window = von;
        e.xclient.format = 8;
        e.xclient.message_type = XInternAtom(d, ab == 0 ? "_NET_STARTUP_INFO_BEGIN" : "_NET_STARTUP_INFO", False);
        text.copy(e.xclient.data.b, 20, ab);
        XSendEvent(d, DefaultRootWindow(d), False, PropertyChangeMask, &e);
    }
    XSync(d, False);
}
}

int main(int argc, char *argv[])
{
    if (argc < 2)
        return 2;
    const std::string ausgabe = argv[1];
    const char *id = std::getenv("DESKTOP_STARTUP_ID");
    if (FILE *f = std::fopen((ausgabe + ".neu").c_str(), "w")) {
        std::fprintf(f, "id=%s\npid=%ld\n", id ? id : "(keine)", long(::getpid()));
        std::fclose(f);
        std::rename((ausgabe + ".neu").c_str(), ausgabe.c_str());
    }
    if (!warteAuf(ausgabe + ".zeigen", ausgabe))
        return 1;
    Display *d = XOpenDisplay(nullptr);
    if (!d)
        return 1;
    const std::string art = argc > 2 ? argv[2] : "";
    if (art == "meldet" && id) {
        Melden(d, id);
        warteAuf(ausgabe + ".ende", ausgabe);
        XCloseDisplay(d);
        return 0;
    }
    const Window w = XCreateSimpleWindow(d, DefaultRootWindow(d), 50, 50, 200, 100, 0, 0, 0xffffff);
    XStoreName(d, w, "Startfenster");
    const long pid = ::getpid();
    XChangeProperty(d, w, XInternAtom(d, "_NET_WM_PID", False), XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char *>(&pid), 1);
    XMapWindow(d, w);
    XSync(d, False);
    // As toolkits do: the sequence ended just after the first map.
    if (art == "zeigtUndMeldet" && id) {
        ::usleep(20000);
        Melden(d, id);
    }
    warteAuf(ausgabe + ".ende", ausgabe);
    XCloseDisplay(d);
    return 0;
}
