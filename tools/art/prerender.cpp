// Renders an opaque drawing at build time, at the sizes in pixels that a player's window most often asks of it, so that
// the client can show it at once: a screen-sized drawing takes tens of milliseconds to render, and its PNG a few to
// read. Each size is cut into bands of rows, one PNG a band, which the client reads side by side (Picture.cpp).
//
//     zelk-prerender [--font FILE]... DRAWING.svg FOLDER WIDTHxHEIGHT...
//
// writes FOLDER/WIDTHxHEIGHT/0.png and on. The drawing is rendered as the client renders it: with Qt's SVG renderer,
// the embedded fonts, and rows without a seam.

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

// The client reads them side by side, one thread each. cmake/Assets.cmake names as many files.
constexpr int BANDS = 8;

bool fullyOpaque(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        if (!std::all_of(row, row + image.width(), [](QRgb pixel) { return qAlpha(pixel) == 255; }))
            return false;
    }
    return true;
}

bool writeBands(const QByteArray& svg, QSize pixels, const QString& folder) {
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        QSvgRenderer(svg).render(&painter, QRectF(QPointF(), pixels));
    }
    // Only a background is worth it, and the client can then take its PNGs as they are: without an alpha channel.
    if (!fullyOpaque(image)) {
        std::fprintf(stderr, "zelk-prerender: the drawing is not opaque\n");
        return false;
    }
    image.convertTo(QImage::Format_RGB32);
    if (!QDir().mkpath(folder))
        return false;
    for (int band = 0; band < BANDS; ++band) {
        const int top = pixels.height() * band / BANDS;
        const int bottom = pixels.height() * (band + 1) / BANDS;
        if (!image.copy(0, top, pixels.width(), bottom - top).save(u"%1/%2.png"_s.arg(folder).arg(band)))
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen"); // It needs no display.
    const QGuiApplication application(argc, argv);
    QCommandLineParser parser;
    parser.addOption({u"font"_s, u"A font that the drawing's text may use."_s, u"file"_s});
    parser.addPositionalArgument(u"drawing"_s, u"The SVG file."_s);
    parser.addPositionalArgument(u"folder"_s, u"Where the sizes go, one folder each."_s);
    parser.addPositionalArgument(u"sizes"_s, u"WIDTHxHEIGHT in pixels, one or more."_s);
    parser.process(application);
    const QStringList arguments = parser.positionalArguments();
    if (arguments.size() < 3)
        parser.showHelp(EXIT_FAILURE);

    for (const QString& font : parser.values(u"font"_s)) {
        if (QFontDatabase::addApplicationFont(font) < 0) {
            std::fprintf(stderr, "zelk-prerender: cannot read the font %s\n", qPrintable(font));
            return EXIT_FAILURE;
        }
    }
    QFile drawing(arguments[0]);
    if (!drawing.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "zelk-prerender: cannot read %s\n", qPrintable(arguments[0]));
        return EXIT_FAILURE;
    }
    const QByteArray svg = drawing.readAll();
    for (const QString& size : arguments.mid(2)) {
        const QStringList sides = size.split(u'x');
        const QSize pixels = sides.size() == 2 ? QSize(sides[0].toInt(), sides[1].toInt()) : QSize();
        if (pixels.isEmpty() || !writeBands(svg, pixels, arguments[1] + u'/' + size)) {
            std::fprintf(stderr, "zelk-prerender: cannot render %s at %s\n", qPrintable(arguments[0]),
                         qPrintable(size));
            return EXIT_FAILURE;
        }
    }
    return EXIT_SUCCESS;
}
