#include "bar/LeistenZugang.h"

#include "bar/HauptForm.h"

#include <QAccessibleWidget>

namespace {

class LeisteZugang : public QAccessibleWidget {
public:
    explicit LeisteZugang(HauptForm *form)
        : QAccessibleWidget(form, QAccessible::ToolBar)
    {
    }
    // The program's name, not the window's title: the title is the old
    // program's, kept for the task bar.
    QString text(QAccessible::Text art) const override
    {
        return art == QAccessible::Name ? QStringLiteral("KT-Flinko") : QAccessibleWidget::text(art);
    }
};

QAccessibleInterface *Zugang(const QString &klasse, QObject *objekt)
{
    // Asked once for each class an object is, from its own up to QObject:
    // the first time is enough.
    if (!objekt || klasse != QLatin1String(objekt->metaObject()->className()))
        return nullptr;
    if (auto *form = qobject_cast<HauptForm *>(objekt)) {
        // Before a tool reads the buttons below it.
        form->HinweiseErneuern();
        return new LeisteZugang(form);
    }
    // A slot button asked for alone (say, the one with the focus) has its
    // description before its interface exists; Qt's own serves it.
    if (auto *form = qobject_cast<HauptForm *>(objekt->parent())) {
        for (int n = 1; n <= 6; ++n)
            if (form->Programm(n) == objekt)
                form->HinweiseErneuern();
    }
    return nullptr;
}

}

void LeistenZugangEinrichten()
{
    QAccessible::installFactory(Zugang);
}
