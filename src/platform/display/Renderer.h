#pragma once

#include "platform/display/DisplayObject.h"

#include <QRegion>

namespace zelk {

/// Paints the display tree, and finds which pixels its changes have touched.
class Renderer {
public:
    /// No rendering is longer than this on either side.
    static constexpr int MAX_PIXELS = 4096;

    /// Brings every object's painted area up to date, and adds what has to be repainted to `damage`.
    static void collectDamage(DisplayObject& root, const QTransform& toPixels, std::vector<QRect>& damage);
    /// Paints the objects whose painted areas touch `region`.
    static void paint(DisplayObject& root, QPainter& painter, const QTransform& toPixels, const QRegion& region);
    /// `area` of the object's own space, with its children but without its own filters and mask.
    static QImage snapshot(DisplayObject& object, const QRectF& area, QSizeF scale);

    /// Draws a rendering over `area`, pixel for pixel when it fits.
    static void draw(const PaintContext& context, const QImage& image, const QRectF& area);
    static QSizeF scaleOf(const QTransform& transform);
    static QSize pixelsFor(QSizeF size, QSizeF scale);
    /// While a size is animated, renderings are made in coarse steps and stretched in between.
    static QSizeF stepAbove(QSizeF scale);
    static bool servesInMotion(QSize rendered, QSize wanted);

private:
    struct Pass;

    static QRect sync(DisplayObject& object, const QTransform& parentToPixels, std::vector<QRect>* damage);
    static void dropRenderings(DisplayObject& object);
    static void paintObject(DisplayObject& object, const Pass& parent);
    static void paintMasked(DisplayObject& object, const Pass& pass);
    static void paintFiltered(DisplayObject& object, const Pass& pass);
    static void paintPlain(DisplayObject& object, const Pass& pass);
    static QRectF inkBounds(const DisplayObject& object);
};

} // namespace zelk
