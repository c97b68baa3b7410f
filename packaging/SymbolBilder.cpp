// Draws the icon theme's PNGs from our one 32 x 32 pixel icon:
//   ktf_symbolbilder <icon.xpm> <folder> <size>...
// writes <folder>/<size>.png for each size. The icon is pixel art, so each
// source pixel first becomes a whole block of pixels (nearest neighbour, up to
// the least common multiple of 32 and the size) and only then is the block
// image averaged down: 64 and 128 stay sharp, 16 and 48 get even, not smeared
// edges.
#include <QDir>
#include <QImage>
#include <QTextStream>

#include <numeric>

int main(int argc, char *argv[])
{
    QTextStream fehler(stderr);
    if (argc < 4) {
        fehler << "usage: ktf_symbolbilder <icon.xpm> <folder> <size>...\n";
        return 2;
    }
    const QImage symbol(QString::fromLocal8Bit(argv[1]));
    if (symbol.isNull() || symbol.width() != symbol.height()) {
        fehler << "ktf_symbolbilder: no square image in " << argv[1] << '\n';
        return 1;
    }
    const QDir ziel(QString::fromLocal8Bit(argv[2]));
    const int quelle = symbol.width();
    for (int i = 3; i < argc; ++i) {
        bool ok = false;
        const int groesse = QString::fromLocal8Bit(argv[i]).toInt(&ok);
        if (!ok || groesse <= 0) {
            fehler << "ktf_symbolbilder: not a size: " << argv[i] << '\n';
            return 2;
        }
        const int bloecke = std::lcm(quelle, groesse);
        QImage bild = symbol.convertToFormat(QImage::Format_ARGB32)
                          .scaled(bloecke, bloecke, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        if (bloecke != groesse)
            bild = bild.scaled(groesse, groesse, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const QString datei = ziel.filePath(QString::number(groesse) + QStringLiteral(".png"));
        if (!bild.save(datei, "PNG")) {
            fehler << "ktf_symbolbilder: cannot write " << datei << '\n';
            return 1;
        }
    }
    return 0;
}
