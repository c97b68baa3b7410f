#include "Startlauscher.h"

#include <QElapsedTimer>
#include <poll.h>

// After the Qt headers: Xlib defines names (Bool, None, Status) that clash.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>

namespace {
Display *D(void *anzeige)
{
    return static_cast<Display *>(anzeige);
}
}

Startlauscher::Startlauscher()
    : anzeige_(XOpenDisplay(nullptr))
{
    if (!anzeige_)
        return;
    Display *d = D(anzeige_);
    beginn_ = XInternAtom(d, "_NET_STARTUP_INFO_BEGIN", False);
    weiter_ = XInternAtom(d, "_NET_STARTUP_INFO", False);
    zeitAtom_ = XInternAtom(d, "KTF_SERVERZEIT", False);
    // The messages go to the root window with PropertyChangeMask.
    XSelectInput(d, DefaultRootWindow(d), PropertyChangeMask);
    fenster_ = XCreateSimpleWindow(d, DefaultRootWindow(d), 0, 0, 1, 1, 0, 0, 0);
    XSelectInput(d, fenster_, PropertyChangeMask);
    XSync(d, False);
}

Startlauscher::~Startlauscher()
{
    if (anzeige_)
        XCloseDisplay(D(anzeige_));
}

void Startlauscher::lesen()
{
    Display *d = D(anzeige_);
    while (XPending(d)) {
        XEvent e;
        XNextEvent(d, &e);
        if (e.type == PropertyNotify && e.xproperty.window == fenster_)
            serverzeit_ = e.xproperty.time;
        if (e.type != ClientMessage || e.xclient.format != 8
            || (e.xclient.message_type != beginn_ && e.xclient.message_type != weiter_))
            continue;
        // Put together as the bar's own watch does it; that piece has its own
        // test, so the messages' texts here are what went over the wire.
        if (const auto text = zusammen_.Teil(quint32(e.xclient.window), e.xclient.message_type == beginn_, e.xclient.data.b))
            nachrichten_.append({*text});
    }
}

const QList<Startlauscher::Empfangen> &Startlauscher::nachrichten()
{
    if (anzeige_)
        lesen();
    return nachrichten_;
}

void Startlauscher::warte(int ms)
{
    if (!anzeige_)
        return;
    const qsizetype vorher = nachrichten_.size();
    QElapsedTimer uhr;
    uhr.start();
    while (uhr.elapsed() < ms) {
        lesen();
        if (nachrichten_.size() > vorher)
            return;
        pollfd p{ConnectionNumber(D(anzeige_)), POLLIN, 0};
        ::poll(&p, 1, int(ms - uhr.elapsed()));
    }
}

unsigned long Startlauscher::serverzeit()
{
    if (!anzeige_)
        return 0;
    Display *d = D(anzeige_);
    const unsigned char leer = 0;
    serverzeit_ = 0;
    XChangeProperty(d, fenster_, zeitAtom_, XA_STRING, 8, PropModeReplace, &leer, 0);
    // The notice is in the queue once the server has answered the sync.
    XSync(d, False);
    lesen();
    return serverzeit_;
}

Zeigerform aktuellerZeiger()
{
    Display *d = XOpenDisplay(nullptr);
    if (!d)
        return {};
    Zeigerform form;
    if (XFixesCursorImage *bild = XFixesGetCursorImage(d)) {
        form.name = bild->name ? QByteArray(bild->name) : QByteArray();
        form.serie = bild->cursor_serial;
        XFree(bild);
    }
    XCloseDisplay(d);
    return form;
}
