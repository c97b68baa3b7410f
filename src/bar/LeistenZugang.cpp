#include "bar/LeistenZugang.h"

#include "bar/HauptForm.h"

#include <QAccessibleWidget>
#include <QApplication>

namespace {

class LeisteZugang : public QAccessibleWidget {
public:
    explicit LeisteZugang(HauptForm *form)
        : QAccessibleWidget(form, QAccessible::ToolBar)
    {
    }
    // The program's name, not the window's title ("Flinko V1.0"), which is
    // what the task bar shows.
    QString text(QAccessible::Text art) const override
    {
        return art == QAccessible::Name ? QStringLiteral("KT-Flinko") : QAccessibleWidget::text(art);
    }
};

QAccessibleInterface *Zugang(const QString &klasse, QObject *objekt)
{
    // Asked for each class an object is, from its own up to QObject.
    if (klasse == QLatin1String("HauptForm"))
        if (auto *form = qobject_cast<HauptForm *>(objekt))
            return new LeisteZugang(form);
    return nullptr;
}

// A screen reader that starts listening (the desktop turns accessibility on
// while the bar runs) reads the slots' descriptions at once: they are set
// then. From there on the captioning keeps them current.
class Einschalten : public QAccessible::ActivationObserver {
public:
    void accessibilityActiveChanged(bool aktiv) override
    {
        if (!aktiv)
            return;
        for (QWidget *fenster : QApplication::topLevelWidgets())
            if (auto *form = qobject_cast<HauptForm *>(fenster))
                form->HinweiseErneuern();
    }
};

}

void LeistenZugangEinrichten()
{
    QAccessible::installFactory(Zugang);
    static Einschalten einschalten;
    QAccessible::installActivationObserver(&einschalten);
}
