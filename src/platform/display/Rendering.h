#pragma once

#include <QImage>
#include <QTransform>
#include <optional>

namespace zelk {

struct PaintContext;

/// Pixels made for one object, and the quickest way to get them on screen. Turning an image costs ten times as much
/// as copying it, so the turned image is kept for as long as the angle stays: a fanned hand mostly lies still.
class Rendering {
public:
    Rendering() = default;
    explicit Rendering(QImage image) : image_(std::move(image)) {}

    bool isNull() const { return image_.isNull(); }
    QSize size() const { return image_.size(); }

    /// Draws it over `area` of the object's space.
    void draw(const PaintContext& context, const QRectF& area);
    /// Where an image of that size is copied to, pixel for pixel; none when it has to be stretched or turned.
    static std::optional<QRect> placeOf(QSize image, const QRectF& area, const QTransform& toPixels);

private:
    /// Whether `turned_` holds the image turned by `toPixels`.
    bool turn(const QTransform& toPixels, const QRectF& area);

    QImage image_;
    QImage turned_;
    QTransform turnedBy_;
    /// The angle of the previous draw, which the next must repeat before a turned copy is made.
    QTransform askedBy_;
    QPoint turnedOffset_;
};

} // namespace zelk
