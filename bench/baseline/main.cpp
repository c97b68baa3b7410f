// Reference program for the benchmarks: the least a Qt 6 Widgets program
// needs to show a bar like the product's (same window flags, size, style,
// font and refresh timer) and nothing else.  Whatever the product costs on
// top of this is the product's own doing.
#include <QApplication>
#include <QFont>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStringList>
#include <QStyleFactory>
#include <QTimer>
#include <QWidget>

#include <array>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // The style and font change which code paths run on every repaint, so they
    // must match the product or the comparison is skewed.
    app.setStyle(QStyleFactory::create(QStringLiteral("Windows")));
    QFont font(QStringLiteral("Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(8.25);
    font.setBold(true);
    app.setFont(font);

    QWidget bar(nullptr, Qt::Window | Qt::FramelessWindowHint);
    bar.setFixedSize(637, 19);
    auto *row = new QHBoxLayout(&bar);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);

    // Captions as a freshly installed bar shows them.
    const QStringList captions{
        QStringLiteral("Frei"), QStringLiteral("Frei"), QStringLiteral("Frei"),
        QStringLiteral("Frei"), QStringLiteral("Frei"), QStringLiteral("Frei"),
        QStringLiteral("Extras"), QStringLiteral("Ende")};
    std::array<QPushButton *, 8> buttons{};
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        buttons[i] = new QPushButton(captions[int(i)], &bar);
        buttons[i]->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        row->addWidget(buttons[i]);
    }

    // The product refreshes its captions twice a second even when nothing
    // changed; setText with an unchanged text is that idle cost.
    QTimer refresh;
    refresh.setInterval(500);
    QObject::connect(&refresh, &QTimer::timeout, &bar, [&] {
        for (std::size_t i = 0; i < buttons.size(); ++i)
            buttons[i]->setText(captions[int(i)]);
    });
    refresh.start();

    bar.show();
    return app.exec();
}
