#include "platform/display/Picture.h"

#include "platform/Assets.h"
#include "platform/Literals.h"
#include "platform/text/Fonts.h"

#include <QBuffer>
#include <QCache>
#include <QDir>
#include <QDirIterator>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <future>
#include <map>
#include <thread>

namespace zelk {

struct Picture::Source {
    QString name;
    QSizeF size;
    /// A drawing's text. It is parsed anew for each rendering, which is rare, so that no parsed drawing stays in
    /// memory.
    QByteArray svg;
    QImage photo;
    std::optional<bool> isOpaque;
};

namespace {

constexpr qsizetype CACHE_BYTES = 20 << 20;

QSizeF naturalSize(const QByteArray& svg) {
    QXmlStreamReader reader(svg);
    reader.readNextStartElement();
    const auto length = [&](const char* name) { return reader.attributes().value(QLatin1String(name)).toDouble(); };
    return {length("width"), length("height")};
}

bool coversAll(const QImage& image) {
    const auto* first = reinterpret_cast<const QRgb*>(image.constBits());
    return std::all_of(first, first + image.sizeInBytes() / 4, [](QRgb pixel) { return qAlpha(pixel) == 255; });
}

/// Renders into `rows` the drawing, scaled to `size`, from the row `top` down. Each band of rows has its own renderer
/// and painter, so bands can be rendered side by side.
void renderRows(const QByteArray& svg, QSize size, QImage& rows, int top) {
    QPainter painter(&rows);
    painter.translate(0, -top);
    QSvgRenderer(svg).render(&painter, QRectF(QPointF(), size));
}

/// A screen-sized drawing takes tens of milliseconds on one core, and it is often the first thing shown, so a large
/// one is rendered in bands on several threads, which meet without a seam.
QImage renderDrawing(const QByteArray& svg, QSize pixels) {
    constexpr int LEAST_BAND_PIXELS = 256 * 1024;
    constexpr int MOST_BANDS = 4;
    Fonts::load();
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    const int cores = static_cast<int>(std::max(1U, std::thread::hardware_concurrency()));
    const int bands = std::clamp(pixels.width() * pixels.height() / LEAST_BAND_PIXELS, 1, std::min(MOST_BANDS, cores));
    std::vector<QImage> slices;
    for (int index = 0; index < bands; ++index) {
        const int top = pixels.height() * index / bands;
        const int height = pixels.height() * (index + 1) / bands - top;
        slices.emplace_back(image.scanLine(top), pixels.width(), height, image.bytesPerLine(), image.format());
    }
    {
        std::vector<std::jthread> helpers;
        for (int index = 1; index < bands; ++index)
            helpers.emplace_back(
                [&, index] { renderRows(svg, pixels, slices[index], pixels.height() * index / bands); });
        renderRows(svg, pixels, slices[0], 0);
    }
    if (coversAll(image))
        image.reinterpretAsFormat(QImage::Format_RGB32); // Copied to the screen, not blended.
    return image;
}

/// Where the build put its renderings (cmake/Assets.cmake): a folder a drawing, and in it one a size, "1920x1080".
constexpr QStringView RENDERED = u"rendered";

QString renderedFolder(const QString& name) {
    return RENDERED.toString() + u'/' + name;
}

/// The PNGs of the build's rendering at `pixels`; none when there is no such rendering.
std::vector<QByteArray> renderedBands(const QString& name, QSize pixels) {
    const QString folder = u"%1/%2x%3/"_s.arg(renderedFolder(name)).arg(pixels.width()).arg(pixels.height());
    std::vector<QByteArray> bands;
    for (QByteArray band; !(band = Assets::read(folder + QString::number(bands.size()) + u".png"_s)).isEmpty();)
        bands.push_back(band);
    return bands;
}

bool isRenderedAtBuild(const QString& name) {
    return !name.isEmpty() && QDir(Assets::locate(renderedFolder(name))).exists();
}

QString rasterKey(const QString& name, QSize pixels) {
    return u"%1 %2x%3"_s.arg(name).arg(pixels.width()).arg(pixels.height());
}

/// The build's renderings that are being read ahead, under their keys in the cache.
std::map<QString, std::future<QImage>>& readingAhead() {
    static std::map<QString, std::future<QImage>> readings;
    return readings;
}

/// What was read ahead under `key`, once it has been read; a null image when nothing was.
QImage takeReadAhead(const QString& key) {
    const auto reading = readingAhead().find(key);
    if (reading == readingAhead().end())
        return {};
    QImage image = reading->second.get();
    readingAhead().erase(reading);
    return image;
}

/// The drawing as the build rendered it at exactly `pixels`, or a null image. Only opaque drawings are rendered so.
/// Its bands of rows, one PNG each, are read side by side straight into their rows of the picture: together they take
/// a few milliseconds, where rendering the drawing takes tens.
QImage readRendered(QSize pixels, std::vector<QByteArray> bands) {
    if (bands.empty())
        return {};

    QImage image(pixels, QImage::Format_RGB32);
    uchar* const topRow = image.bits();
    const int count = static_cast<int>(bands.size());
    std::vector<char> isRead(bands.size()); // Not vector<bool>: each thread writes its own.
    const auto read = [&](int index) {
        // The rows that the build gave this band.
        const int top = pixels.height() * index / count;
        const int height = pixels.height() * (index + 1) / count - top;
        uchar* const rows = topRow + top * image.bytesPerLine();
        QImage band(rows, pixels.width(), height, image.bytesPerLine(), QImage::Format_RGB32);
        QBuffer file(&bands[index]);
        QImageReader reader(&file, "PNG");
        reader.setAutoDetectImageFormat(false); // Else every plugin of Qt's is loaded to be asked.
        // Of that size and format, the reader writes into the rows that it is given.
        isRead[index] = reader.size() == band.size() && reader.imageFormat() == band.format() && reader.read(&band) &&
                        band.constBits() == rows;
    };
    {
        std::vector<std::jthread> helpers;
        for (int index = 1; index < count; ++index)
            helpers.emplace_back(read, index);
        read(0);
    }
    return std::all_of(isRead.begin(), isRead.end(), std::identity()) ? image : QImage();
}

} // namespace

Picture::Picture(Art art) {
    if (art.path.empty())
        return;
    *this = named(art.name());
    if (isNull())
        qWarning("There is no drawing %s.", std::string(art.path).c_str());
}

Picture::Picture(QImage image) {
    if (image.isNull())
        return;
    const QSizeF size = image.deviceIndependentSize();
    image.setDevicePixelRatio(1);
    image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    source_ = std::make_shared<Source>(Source{.size = size, .photo = std::move(image)});
}

Picture Picture::named(const QString& path) {
    static QHash<QString, std::shared_ptr<Source>> drawings;
    Picture picture;
    picture.source_ = drawings.value(path);
    if (picture.isNull()) {
        if (const QByteArray svg = Assets::read(u"art/%1.svg"_s.arg(path)); !svg.isEmpty())
            picture.source_ = drawings[path] = std::make_shared<Source>(Source{path, naturalSize(svg), svg});
    }
    return picture;
}

void Picture::readAhead(QSize pixels) {
    const QString size = u"%1x%2"_s.arg(pixels.width()).arg(pixels.height());
    const QDir folder(Assets::locate(RENDERED.toString()));
    for (QDirIterator each(folder.path(), QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
         each.hasNext();) {
        const QFileInfo found = each.nextFileInfo();
        if (found.fileName() != size)
            continue;
        const QString name = folder.relativeFilePath(found.path());
        // The resources are looked up here, on this thread; the threads only decode.
        readingAhead()[rasterKey(name, pixels)] =
            std::async(std::launch::async, readRendered, pixels, renderedBands(name, pixels));
    }
}

QString Picture::name() const {
    return source_ ? source_->name : QString();
}

QSizeF Picture::size() const {
    return source_ ? source_->size : QSizeF(0, 0);
}

bool Picture::isOpaque() const {
    // Only opaque drawings are rendered at build time. Others tell by a coarse rendering, so that a background which
    // stays hidden is never rendered in full.
    if (!source_)
        return false;
    if (!source_->isOpaque)
        source_->isOpaque =
            isRenderedAtBuild(source_->name) || !raster(size().toSize().boundedTo({96, 96})).hasAlphaChannel();
    return source_->isOpaque.value_or(false);
}

QImage Picture::raster(QSize pixels) const {
    if (isNull() || pixels.isEmpty())
        return {};
    if (!source_->photo.isNull())
        return source_->photo.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);

    static QCache<QString, QImage> recent(CACHE_BYTES);
    const QString key = rasterKey(source_->name, pixels);
    if (const QImage* cached = recent.object(key))
        return *cached;
    QImage image = takeReadAhead(key);
    if (image.isNull())
        image = readRendered(pixels, renderedBands(source_->name, pixels));
    if (image.isNull())
        image = renderDrawing(source_->svg, pixels);
    recent.insert(key, std::make_unique<QImage>(image).release(), image.sizeInBytes());
    return image;
}

QImage Picture::toImage() const {
    return source_ && !source_->photo.isNull() ? source_->photo : raster(size().toSize());
}

QByteArray encodeJpeg(const QImage& image, int quality) {
    if (image.isNull())
        return {};
    QImage flat(image.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    QPainter(&flat).drawImage(flat.rect(), image);
    QBuffer buffer;
    flat.save(&buffer, "JPEG", quality);
    return buffer.data();
}

} // namespace zelk
