#include "platform/desktop/EchterDesktop.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>
#include <csignal>

// The real desktop's question box, as the user answers it: the title and
// look of every message, the two buttons with their captions, and which
// answer each way of closing it gives. A wrong answer here would send a
// user who only pressed Escape back to the bar without saving.
class TestFrage : public QObject {
    Q_OBJECT

    // Answers the box once it is up: with the button captioned knopf, or
    // with Escape for an empty one; what the box showed goes to gesehen.
    static void beantworten(const QString &knopf, QStringList &gesehen)
    {
        auto *takt = new QTimer;
        QObject::connect(takt, &QTimer::timeout, takt, [takt, knopf, &gesehen] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            takt->deleteLater();
            takt->stop();
            gesehen << box->windowTitle() << box->text();
            for (QAbstractButton *b : box->buttons())
                gesehen << b->text();
            if (knopf.isEmpty()) {
                QTest::keyClick(box, Qt::Key_Escape);
                return;
            }
            for (QAbstractButton *b : box->buttons())
                if (b->text() == knopf)
                    b->click();
        });
        takt->start(10);
    }

private slots:
    void antwort_data()
    {
        QTest::addColumn<QString>("knopf");
        QTest::addColumn<bool>("erste");
        QTest::newRow("erster Knopf") << QStringLiteral("Weiter bearbeiten") << true;
        QTest::newRow("zweiter Knopf") << QStringLiteral("Ohne Speichern zurück") << false;
        QTest::newRow("Escape") << QString() << true;
    }
    void antwort()
    {
        QFETCH(QString, knopf);
        QFETCH(bool, erste);
        // The real desktop lets the kernel reap its children; this test
        // starts none, but keeps the test program's own way all the same.
        struct sigaction vorher {};
        sigaction(SIGCHLD, nullptr, &vorher);
        EchterDesktop desktop;
        sigaction(SIGCHLD, &vorher, nullptr);

        QStringList gesehen;
        beantworten(knopf, gesehen);
        const bool antwort = desktop.Fragen(Meldungen::NichtGespeichertWeiter(13, Dateiverbleib::Behalten));
        QCOMPARE(antwort, erste);
        QCOMPARE(gesehen.value(0), QStringLiteral("KT-Flinko V1.0"));
        QCOMPARE(gesehen.value(1), Meldungen::NichtGespeichertWeiter(13, Dateiverbleib::Behalten).text);
        QCOMPARE(gesehen.mid(2).size(), 2);
        QVERIFY(gesehen.mid(2).contains(QStringLiteral("Weiter bearbeiten")));
        QVERIFY(gesehen.mid(2).contains(QStringLiteral("Ohne Speichern zurück")));
    }
};

QTEST_MAIN(TestFrage)
#include "tst_frage.moc"
