// Renders the program's SVG icon into the PNG sizes that the windows
// carry, at build time: the program then needs no SVG support of its own
// to show its icon, and starts without loading it.
//
// Usage: iconrender <icon.svg> <output folder> <size>...
// Writes quintaro-<size>.png for each size.

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QSize>

#include <cstdio>
#include <vector>

int main(int argc, char* argv[]) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: iconrender <icon.svg> <output folder> <size>...\n");
        return 2;
    }
    // The icon's letters need fonts, which need a GUI application; no
    // display is needed for that.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString source = QString::fromLocal8Bit(argv[1]);
    const QString folder = QString::fromLocal8Bit(argv[2]);
    for (int i = 3; i < argc; ++i) {
        const int side = QString::fromLatin1(argv[i]).toInt();
        QImageReader reader(source);
        reader.setScaledSize(QSize(side, side));
        const QImage image = reader.read();
        if (image.isNull()) {
            std::fprintf(stderr, "iconrender: cannot render %s at %d: %s\n", argv[1], side,
                         qPrintable(reader.errorString()));
            return 1;
        }
        const QString out = QStringLiteral("%1/quintaro-%2.png").arg(folder).arg(side);
        if (!image.save(out, "PNG")) {
            std::fprintf(stderr, "iconrender: cannot write %s\n", qPrintable(out));
            return 1;
        }
    }
    return 0;
}
