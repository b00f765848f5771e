// Lays pictures side by side, each above its name: SVG files rendered as the game will, or screenshots.

#include <QCommandLineParser>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>
#include <vector>

namespace {

constexpr int Gap = 10;
constexpr int LabelHeight = 16;

/// A picture and its place on the sheet.
struct Cell {
    QImage image;
    QString label;
    QPoint position;
};

/// An SVG file at `scale` pixels a design unit, or another picture at `scale` times its size or, with `fit`, that
/// many pixels wide. A null image when the file cannot be read.
QImage render(const QString& file, double scale, int fit) {
    if (!file.endsWith(u".svg")) {
        const QImage image(file);
        if (image.isNull())
            return {};
        const int width = fit > 0 ? fit : qRound(image.width() * scale);
        return image.scaledToWidth(width, Qt::SmoothTransformation);
    }
    QSvgRenderer renderer(file);
    if (!renderer.isValid())
        return {};
    QImage image(renderer.defaultSize() * scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

/// Flows the cells into rows and returns the height they need.
int arrange(std::vector<Cell>& cells, int sheetWidth, const QFontMetrics& metrics) {
    QPoint next(Gap, Gap);
    int bottom = 0;
    for (Cell& cell : cells) {
        const int width = std::max(cell.image.width(), metrics.horizontalAdvance(cell.label));
        if (next.x() > Gap && next.x() + width > sheetWidth)
            next = {Gap, bottom};
        cell.position = next;
        next.rx() += width + Gap;
        bottom = std::max(bottom, next.y() + cell.image.height() + LabelHeight + Gap);
    }
    return bottom;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);

    QCommandLineParser options;
    options.addHelpOption();
    options.addOptions({{"scale", "Pixels per design unit, or the factor for other pictures.", "factor", "1"},
                        {"fit", "The width of each picture that is not SVG.", "pixels", "0"},
                        {"width", "Width of the sheet.", "pixels", "1600"},
                        {"ground", "Colour behind the pictures.", "colour", "#56666B"}});
    options.addPositionalArgument("sheet", "The PNG file to write.");
    options.addPositionalArgument("pictures", "The SVG files or screenshots to show.", "pictures...");
    options.process(application);
    QStringList files = options.positionalArguments();
    if (files.size() < 2)
        options.showHelp(2);
    const QString target = files.takeFirst();

    std::vector<Cell> cells;
    for (const QString& file : files) {
        cells.push_back({render(file, options.value("scale").toDouble(), options.value("fit").toInt()),
                         QFileInfo(file).baseName(),
                         {}});
        if (cells.back().image.isNull()) {
            qCritical("Cannot render %s", qPrintable(file));
            return 1;
        }
    }

    QFont font("Roboto");
    font.setPixelSize(11);
    const int width = options.value("width").toInt();
    QImage sheet(width, arrange(cells, width, QFontMetrics(font)), QImage::Format_RGB32);
    const QColor ground(options.value("ground"));
    sheet.fill(ground);
    QPainter painter(&sheet);
    painter.setFont(font);
    painter.setPen(ground.lightness() > 128 ? Qt::black : Qt::white);
    for (const Cell& cell : cells) {
        painter.drawImage(cell.position, cell.image);
        painter.drawText(cell.position + QPoint(0, cell.image.height() + LabelHeight - 3), cell.label);
    }
    if (!sheet.save(target)) {
        qCritical("Cannot write %s", qPrintable(target));
        return 1;
    }
    return 0;
}
