#include "platform/screen/NachVorn.h"

#include "platform/screen/Fensterverwaltung.h"
#include "platform/screen/Xcb.h"

#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

using namespace Fensterverwaltung;

namespace {

// Watches, for a moment after a raise, whether the window manager makes one
// of our windows the active one. A key or a button of the user's before that
// ends the watch: then it is the user who chose our window.
class Wache : public QObject {
public:
    static constexpr int kFristMs = 500;

    Wache(QObject *eltern, const QList<QWidget *> &fenster) : QObject(eltern)
    {
        for (QWidget *f : fenster)
            fenster_ << f;
        qApp->installEventFilter(this);
        Frist();
    }
    ~Wache() override { qApp->removeEventFilter(this); }

    bool Unseres(const QWindow *w) const
    {
        for (const QPointer<QWidget> &f : fenster_)
            if (w && f && f->windowHandle() == w)
                return true;
        return false;
    }
    QList<QWindow *> Fenster() const
    {
        QList<QWindow *> fenster;
        for (const QPointer<QWidget> &f : fenster_)
            if (f && f->windowHandle())
                fenster << f->windowHandle();
        return fenster;
    }

    // A window manager that activates does so at once: the watch, and the
    // wait for the keys to go back, end soon, so that nothing stays awake.
    void Frist()
    {
        QTimer::singleShot(kFristMs, this, [this, n = ++frist_] {
            if (n == frist_)
                deleteLater();
        });
    }

    bool aktiviert = false;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        const QEvent::Type t = event->type();
        if (!aktiviert && (t == QEvent::MouseButtonPress || t == QEvent::KeyPress || t == QEvent::NonClientAreaMouseButtonPress))
            deleteLater();
        return false;
    }

private:
    QList<QPointer<QWidget>> fenster_;
    int frist_ = 0;
};

}

void NachVorn::Holen(const QList<QWidget *> &fenster)
{
    const Xcb *x = XcbVerbindung();
    QList<quint32> eigene;
    for (QWidget *f : fenster)
        if (f->windowHandle())
            eigene << quint32(f->windowHandle()->winId());
    if (!x || eigene.size() != fenster.size()) {
        for (QWidget *f : fenster)
            f->raise();
        return;
    }
    if (hebenAktiviert_) {
        for (const quint32 eigenes : eigene)
            Nachricht(*x, eigenes, "_NET_WM_STATE",
                                {1, XcbAtom(*x, "_NET_WM_STATE_DEMANDS_ATTENTION"), XCB_ATOM_NONE, kWieEinPager, 0});
        return;
    }
    // Read once, before any raise: after the first one the window manager
    // may already have made one of ours the active window.
    const quint32 vorher = AktivesFenster(*x);
    const bool restack = Versteht(*x, "_NET_RESTACK_WINDOW");
    for (int i = 0; i < fenster.size(); ++i) {
        if (restack)
            Nachricht(*x, eigene[i], "_NET_RESTACK_WINDOW", {kWieEinPager, XCB_NONE, XCB_STACK_MODE_ABOVE, 0, 0});
        else
            fenster[i]->raise();
    }
    // Where another program's window had the keys, what the window manager
    // does with them is watched for a moment.
    if (vorher != 0 && !eigene.contains(vorher) && !QGuiApplication::focusWindow())
        Beobachten(fenster, vorher);
}

void NachVorn::Beobachten(const QList<QWidget *> &fenster, quint32 vorher)
{
    auto *wache = new Wache(this, fenster);
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, wache, [this, wache, vorher](QWindow *aktiv) {
        const Xcb *x = XcbVerbindung();
        if (!x)
            return;
        if (!wache->aktiviert && wache->Unseres(aktiv)) {
            // Activated by the raise: the keys go back where they went, and
            // from now on our windows only ask for attention.
            wache->aktiviert = true;
            hebenAktiviert_ = true;
            Nachricht(*x, vorher, "_NET_ACTIVE_WINDOW", {kWieEinPager, XCB_CURRENT_TIME, 0, 0, 0});
            wache->Frist();
            return;
        }
        // The keys are back: now ask for attention; a window manager drops
        // that request for the window that has the keys.
        if (wache->aktiviert && !aktiv) {
            for (QWindow *w : wache->Fenster())
                Nachricht(*x, quint32(w->winId()), "_NET_WM_STATE",
                                    {1, XcbAtom(*x, "_NET_WM_STATE_DEMANDS_ATTENTION"), XCB_ATOM_NONE, kWieEinPager, 0});
            wache->deleteLater();
        }
    });
}
