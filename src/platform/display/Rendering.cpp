/*
 * Puts an object's stored image on screen by the cheapest of three ways that fits. An upright
 * image of the right size is copied pixel for pixel, one at a steady angle is copied from a turned
 * version, and anything else is stretched or turned by the painter. The first two work in pixels
 * and reset the painter's transform.
 */
#include "platform/display/Rendering.h"

#include "platform/display/Renderer.h"

#include <QPainter>

namespace zelk {

void Rendering::draw(const PaintContext& context, const QRectF& area) {
    QPainter& painter = context.painter;
    const QTransform& toPixels = context.toPixels;
    const QRectF target = toPixels.mapRect(area);
    if (const auto place = placeOf(size(), area, toPixels)) {
        painter.resetTransform();
        // `turn` comes last in this condition because it remembers the angle and may build an
        // image. Its matrix leaves out the translation, so an object that only moves keeps its
        // turned copy.
        painter.drawImage(place->topLeft(), image_);
    } else if (toPixels.isRotating() && !context.isResizing && Renderer::EVERYWHERE.contains(target) &&
               std::max(target.width(), target.height()) <= Renderer::MAX_PIXELS &&
               turn({toPixels.m11(), toPixels.m12(), toPixels.m21(), toPixels.m22(), 0, 0}, area)) {
        painter.resetTransform();
        painter.drawImage(toPixels.map(QPointF()).toPoint() + turnedOffset_, turned_);
    } else {
        painter.setTransform(toPixels);
        painter.drawImage(area, image_);
    }
}

std::optional<QRect> Rendering::placeOf(QSize image, const QRectF& area, const QTransform& toPixels) {
    const bool isUpright = toPixels.type() <= QTransform::TxScale && toPixels.m11() > 0 && toPixels.m22() > 0;
    const QRectF target = toPixels.mapRect(area);
    // One pixel of slack absorbs rounding: an area 100 wide at scale 1.5 covers 150 pixels, so
    // images 149 to 151 wide are still copied unstretched.
    const bool fits = std::abs(target.width() - image.width()) <= 1 && std::abs(target.height() - image.height()) <= 1;
    if (!isUpright || !fits || !Renderer::EVERYWHERE.contains(target))
        return std::nullopt;
    return QRect(target.topLeft().toPoint(), image);
}

bool Rendering::turn(const QTransform& toPixels, const QRectF& area) {
    if (!turned_.isNull() && toPixels == turnedBy_)
        return true;
    // While the angle changes from frame to frame, a turned copy would serve one frame at twice the cost of drawing
    // the image turned: it is made once the angle holds.
    if (toPixels != askedBy_) {
        askedBy_ = toPixels;
        return false;
    }
    const QRect pixels = toPixels.mapRect(area).toAlignedRect();
    turnedBy_ = toPixels;
    turnedOffset_ = pixels.topLeft();
    turned_ = QImage(pixels.size(), QImage::Format_ARGB32_Premultiplied);
    turned_.fill(Qt::transparent);
    QPainter painter(&turned_);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // The left matrix applies first, so the image is turned and then shifted until its bounding
    // box starts at 0, 0.
    painter.setTransform(toPixels * QTransform::fromTranslate(-pixels.x(), -pixels.y()));
    painter.drawImage(area, image_);
    return true;
}

} // namespace zelk
