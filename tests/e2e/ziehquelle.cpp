// A drag source, as a file manager is one: a window that, once pressed,
// drags the one URL it was given, offering a copy, a move and a link, and
// prints the action the drop target took (0 when it refused) before it ends.
#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QScreen>
#include <QUrl>
#include <QWidget>
#include <cstdio>

namespace {

class Ziehquelle : public QWidget {
public:
    explicit Ziehquelle(QUrl url) : url_(std::move(url)) {}

protected:
    void mousePressEvent(QMouseEvent *) override
    {
        auto *daten = new QMimeData;
        daten->setUrls({url_});
        QDrag drag(this);
        drag.setMimeData(daten);
        const Qt::DropAction aktion = drag.exec(Qt::CopyAction | Qt::MoveAction | Qt::LinkAction, Qt::CopyAction);
        std::printf("%d\n", int(aktion));
        std::fflush(stdout);
        QApplication::quit();
    }

private:
    QUrl url_;
};

}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (app.arguments().size() != 2)
        return 2;
    Ziehquelle quelle(QUrl(app.arguments().at(1)));
    quelle.setWindowTitle(QStringLiteral("Ziehquelle"));
    // In the middle of the primary screen, whatever its size: below the top
    // bar the drags go to, clear of it.
    QRect ort(0, 0, 200, 120);
    ort.moveCenter(QGuiApplication::primaryScreen()->geometry().center());
    quelle.setGeometry(ort);
    quelle.show();
    return app.exec();
}
