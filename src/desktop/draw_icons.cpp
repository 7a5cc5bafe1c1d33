// Draws the application icon's PNG sizes from its SVG, at build time, so the
// SVG stays the one drawing of it: draw_icons ICON.svg OUTDIR SIZE...
// writes OUTDIR/SIZExSIZE/apps/stepwright.png for each size.

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <iostream>

int main(int argc, char* argv[]) {
    if (argc < 4) {
        std::cerr << "usage: draw_icons ICON.svg OUTDIR SIZE...\n";
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
    if (!svg.isValid()) {
        std::cerr << "draw_icons: cannot read " << argv[1] << "\n";
        return 1;
    }
    for (int i = 3; i < argc; ++i) {
        const int size = QString::fromLatin1(argv[i]).toInt();
        if (size < 1) return 2;
        QImage image(size, size, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            svg.render(&painter);
        }
        const QString folder =
            QStringLiteral("%1/%2x%2/apps").arg(QString::fromLocal8Bit(argv[2])).arg(size);
        if (!QDir().mkpath(folder) || !image.save(folder + QStringLiteral("/stepwright.png"))) {
            std::cerr << "draw_icons: cannot write " << folder.toStdString() << "\n";
            return 1;
        }
    }
    return 0;
}
