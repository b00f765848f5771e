#pragma once

#include <QImage>
#include <QString>
#include <memory>
#include <string_view>

namespace zelk {

/// Names an embedded drawing: `Art{"kit/popup"}` is assets/art/kit/popup.svg.
struct Art {
    std::string_view path;

    QString name() const { return QUtf8StringView(path).toString(); }

    bool operator==(const Art&) const = default;
};

/// A drawing or a photo with a natural size in design units. Copies share it; drawings are read once.
class Picture {
public:
    Picture() = default;
    Picture(Art art);
    /// One pixel of `image` is `1 / image.devicePixelRatio()` design units.
    Picture(QImage image);

    /// The drawing under a path that is put together at run time: "cards/17". Null when there is none.
    static Picture named(const QString& path);
    /// Starts reading, on other threads, the drawings that the build rendered at exactly `pixels`: those are the
    /// backgrounds of a window of that size. A later `raster` at that size waits for it rather than starting anew.
    static void readAhead(QSize pixels);

    bool isNull() const { return !source_; }
    /// The drawing's path; empty for a photo.
    QString name() const;
    QSizeF size() const;
    double width() const { return size().width(); }
    double height() const { return size().height(); }

    /// Whether it has no transparent part, like a background.
    bool isOpaque() const;

    /// The picture rendered at exactly that many pixels. Recent renderings are cached.
    QImage raster(QSize pixels) const;
    /// A photo's own pixels; a drawing at one pixel a unit.
    QImage toImage() const;

    bool operator==(const Picture&) const = default;

private:
    struct Source;

    std::shared_ptr<Source> source_;
};

/// Quality runs from 0 to 100. Transparent parts become white.
QByteArray encodeJpeg(const QImage& image, int quality);

} // namespace zelk
