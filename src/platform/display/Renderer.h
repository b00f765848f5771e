#pragma once

#include "platform/display/DisplayObject.h"

#include <functional>

namespace zelk {

/// Paints the display tree, and finds which pixels its changes have touched.
class Renderer {
public:
    /// No rendering is longer than this on either side.
    static constexpr int MAX_PIXELS = 4096;
    /// The pixels that are ever considered, which keeps their coordinates within what an int holds.
    static constexpr QRectF EVERYWHERE{-1e6, -1e6, 2e6, 2e6};

    /// Brings every object's painted area up to date, and adds what has to be repainted to `damage`.
    static void collectDamage(DisplayObject& root, const QTransform& toPixels, std::vector<QRect>& damage);
    /// The frontmost object known to paint every pixel of `area` opaque, so that nothing behind it need be painted.
    static const DisplayObject* frontmostCover(const DisplayObject& object, const QTransform& parentToPixels,
                                               const QRect& area);
    /// Paints the objects whose painted areas touch `area`, from `cover` on when there is one.
    static void paint(DisplayObject& root, QPainter& painter, const QTransform& toPixels, const QRect& area,
                      const DisplayObject* cover);
    /// `area` of the object's own space, with its children but without its own filters and mask.
    static QImage snapshot(DisplayObject& object, const QRectF& area, QSizeF scale);

    static QSizeF scaleOf(const QTransform& transform);
    static QSize pixelsFor(QSizeF size, QSizeF scale);
    /// While a size is animated, renderings are made in coarse steps and stretched in between.
    static QSizeF stepAbove(QSizeF scale);
    static bool servesInMotion(QSize rendered, QSize wanted);
    /// An image that all who ask for it by `key` share: the first one's `make` makes it, and it is let go once a whole
    /// frame has passed without anyone asking.
    static QImage sharedInFrame(const QString& key, const std::function<QImage()>& make);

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
