#include "AufrufUmgebung.h"

#include "settings/Einstellungsdatei.h"

#include <QWindowStateChangeEvent>

namespace {
QList<Laufwerk> zweiLaufwerke(const TestVerzeichnis &c, const TestVerzeichnis &d)
{
    return {{QLatin1Char('C'), c.pfad(), {}}, {QLatin1Char('D'), d.pfad(), QStringLiteral("d")}};
}
}

AufrufUmgebung::AufrufUmgebung()
    : desktop(zweiLaufwerke(c, d), c.pfad())
{
    c.ordner(QStringLiteral("Prog"));
    d.ordner(QStringLiteral("Werk"));
    for (const DateiFeld &f : DateiFelder())
        f.feld(daten) = QString::fromLatin1(f.standard);
    for (int k = 1; k <= 5; ++k)
        leisten.Form(k).installEventFilter(this);
}

QString AufrufUmgebung::meldung(Symbol symbol, const QString &text)
{
    return QStringLiteral("ShowMessage %1 %2").arg(int(symbol)).arg(text);
}

bool AufrufUmgebung::eventFilter(QObject *objekt, QEvent *ereignis)
{
    if (ereignis->type() == QEvent::WindowStateChange) {
        const auto *w = static_cast<QWidget *>(objekt);
        const auto *e = static_cast<QWindowStateChangeEvent *>(ereignis);
        if ((w->windowState() & Qt::WindowMinimized) && !(e->oldState() & Qt::WindowMinimized))
            desktop.protokoll << QStringLiteral("Minimise ") + w->objectName();
    }
    return false;
}
