/*
 * Table-driven test of Sitzung::Plattform: each row gives environment entries as NAME=value
 * strings, command-line arguments, and the platform name expected back, where an empty string
 * means no platform is forced. The test slot builds a hash from the entries and passes the
 * function a lookup lambda over it instead of the real environment, so the rows decide alone what
 * the function sees.
 */
#include "platform/screen/Sitzung.h"

#include <QtTest>

// Which Qt platform the program asks for at start: X11 in a Wayland session
// that has XWayland, unless the user chose one; otherwise Qt's own choice.
class TestSitzung : public QObject {
    Q_OBJECT

private slots:
    void plattform_data()
    {
        QTest::addColumn<QStringList>("umgebung");  // NAME=value
        QTest::addColumn<QStringList>("argumente");
        QTest::addColumn<QString>("plattform");

        const QString x11 = QStringLiteral("xcb");
        QTest::newRow("X11-Sitzung") << QStringList{"XDG_SESSION_TYPE=x11", "DISPLAY=:0"} << QStringList{} << QString();
        QTest::newRow("kein Sitzungstyp, kein Wayland") << QStringList{"DISPLAY=:0"} << QStringList{} << QString();
        QTest::newRow("Wayland-Sitzung mit XWayland")
            << QStringList{"XDG_SESSION_TYPE=wayland", "WAYLAND_DISPLAY=wayland-0", "DISPLAY=:0"} << QStringList{} << x11;
        QTest::newRow("Sitzungstyp allein") << QStringList{"XDG_SESSION_TYPE=wayland", "DISPLAY=:1"} << QStringList{} << x11;
        QTest::newRow("Sitzungstyp in Großbuchstaben") << QStringList{"XDG_SESSION_TYPE=Wayland", "DISPLAY=:1"} << QStringList{} << x11;
        // A compositor started from a text console sets no session type.
        QTest::newRow("Wayland-Anzeige allein") << QStringList{"WAYLAND_DISPLAY=wayland-1", "DISPLAY=:0"} << QStringList{} << x11;
        // An empty WAYLAND_DISPLAY counts as no Wayland display, so without a session type nothing
        // is forced.
        QTest::newRow("leere Wayland-Anzeige") << QStringList{"WAYLAND_DISPLAY=", "DISPLAY=:0"} << QStringList{} << QString();
        // No XWayland: asking for X11 would keep the program from starting.
        QTest::newRow("Wayland ohne X-Server") << QStringList{"XDG_SESSION_TYPE=wayland", "WAYLAND_DISPLAY=wayland-0"}
                                                  << QStringList{} << QString();
        // An empty DISPLAY counts as no X server, even when the session type says Wayland.
        QTest::newRow("Wayland, DISPLAY leer") << QStringList{"XDG_SESSION_TYPE=wayland", "DISPLAY="} << QStringList{} << QString();

        // The user's own choice stands.
        const QStringList wayland{"XDG_SESSION_TYPE=wayland", "WAYLAND_DISPLAY=wayland-0", "DISPLAY=:0"};
        QTest::newRow("QT_QPA_PLATFORM gesetzt") << wayland + QStringList{"QT_QPA_PLATFORM=wayland"} << QStringList{} << QString();
        QTest::newRow("QT_QPA_PLATFORM leer gilt als nicht gesetzt") << wayland + QStringList{"QT_QPA_PLATFORM="} << QStringList{} << x11;
        QTest::newRow("-platform wayland") << wayland << QStringList{"-platform", "wayland"} << QString();
        QTest::newRow("--platform wayland") << wayland << QStringList{"--platform", "wayland"} << QString();
        // The joined "-platform=value" form counts as a choice just like the two-word forms;
        // unrelated arguments in the next row do not.
        QTest::newRow("-platform=wayland") << wayland << QStringList{"-platform=wayland"} << QString();
        QTest::newRow("andere Argumente") << wayland << QStringList{"-style", "Fusion"} << x11;
    }
    void plattform()
    {
        QFETCH(QStringList, umgebung);
        QFETCH(QStringList, argumente);
        QHash<QString, QString> env;
        for (const QString &eintrag : umgebung) {
            // Split at the first '=', so a value may itself contain '='; "WAYLAND_DISPLAY=" stores
            // the key with an empty value rather than leaving it out.
            const qsizetype gleich = eintrag.indexOf(u'=');
            env.insert(eintrag.left(gleich), eintrag.mid(gleich + 1));
        }
        // A name not in the table yields an empty QString from value(), the same as a variable set
        // to empty.
        const auto variable = [&env](const char *name) { return env.value(QString::fromLatin1(name)); };
        QTEST(Sitzung::Plattform(variable, argumente), "plattform");
    }
};

QTEST_GUILESS_MAIN(TestSitzung)
#include "tst_sitzung.moc"
