#include "DialogUmgebung.h"

// The slot options and the check boxes take a click anywhere in their
// rectangle, not only on their box and caption.
class TestKlickflaeche : public QObject {
    Q_OBJECT

private slots:
    void ganzesRechteck_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("stelle");  // 0 left edge, 1 right edge, 2 bottom right corner
        const QStringList namen{"EProgramm1", "EProgramm6", "EEXE", "ECOM", "EBAT", "Flipper", "EndCheck"};
        for (const QString &name : namen)
            for (int stelle : {0, 1, 2})
                QTest::addRow("%s %s", qPrintable(name), stelle == 0 ? "left" : stelle == 1 ? "right" : "corner")
                    << name << stelle;
    }
    void ganzesRechteck()
    {
        QFETCH(QString, name);
        QFETCH(int, stelle);
        // Unnamed slots: the options that are off have empty captions, as
        // after a tick.
        DialogUmgebung u(Einstellungstext::mit({{13, ""}, {18, ""}}));
        u.dialog->Tick();
        QVERIFY(u.zeigen());
        auto *knopf = u.form->findChild<QAbstractButton *>(name);
        QVERIFY(knopf);
        const bool vorher = knopf->isChecked();
        const QRect r = knopf->rect();
        const QPoint punkt = stelle == 0 ? QPoint(0, r.height() / 2)
                           : stelle == 1 ? QPoint(r.width() - 1, r.height() / 2)
                                         : QPoint(r.width() - 1, r.height() - 1);
        QTest::mouseClick(knopf, Qt::LeftButton, {}, punkt);
        QCOMPARE(knopf->isChecked(), !vorher);
        // The option had no caption: the click hit its bare rectangle.
        if (stelle == 1 && knopf->objectName().startsWith(QLatin1String("EProgramm")))
            QVERIFY(knopf->text().isEmpty());
    }
};

QTEST_MAIN(TestKlickflaeche)
#include "tst_klickflaeche.moc"
