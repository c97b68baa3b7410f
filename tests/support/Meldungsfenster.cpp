#include "Meldungsfenster.h"

#include "platform/desktop/EchterDesktop.h"

#include <QAbstractButton>
#include <QApplication>
#include <csignal>

Meldungsfenster::Meldungsfenster()
{
    // A box's exec() runs an event loop of its own: the timer fires in it.
    QObject::connect(&takt_, &QTimer::timeout, [this] { beantworten(); });
    takt_.start(10);
}

void Meldungsfenster::beantworten()
{
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    if (!box || !box->isVisible())
        return;
    gesehen << Gesehen{box->windowTitle(), box->text(), box->icon()};
    // A box that asks has no OK: its default button answers.
    if (QAbstractButton *ok = box->button(QMessageBox::Ok))
        ok->click();
    else if (box->defaultButton())
        box->defaultButton()->click();
}

void echteMeldungZeigen(const QString &text, Symbol symbol)
{
    // The real desktop lets the kernel reap the programs it starts; the test
    // program keeps its own way with its children (QProcess waits for them).
    static EchterDesktop *echter = [] {
        struct sigaction vorher {};
        sigaction(SIGCHLD, nullptr, &vorher);
        auto *d = new EchterDesktop;
        sigaction(SIGCHLD, &vorher, nullptr);
        return d;
    }();
    echter->ShowMessage(text, symbol);
}
