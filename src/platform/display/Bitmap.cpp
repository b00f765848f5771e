/*
 * Paints a picture from a raster made for the pixels it covers, and keeps that raster between
 * frames. Painting works out the wanted pixel size, then reuses, shares or remakes the raster
 * before drawing it into the content's bounds. While the size is being animated, a raster of
 * another size may serve, which saves rendering anew for each frame. With a grid set, the raster
 * is put together from nine cells and depends on the object's own scale too.
 */
#include "platform/display/Bitmap.h"

#include "platform/Literals.h"
#include "platform/display/Renderer.h"

#include <QPainter>

namespace zelk {
namespace {

/// Where the cuts of a nine-slice lie along one axis, in pixels of the rendered picture and of the result.
struct Cuts {
    std::array<int, 4> from;
    std::array<int, 4> to;
};

// The clamps leave the middle at least one source pixel. For a length of 100 with the grid from 20
// to 70, 200 source pixels give a head of 40 and a tail of 60. A target of 300 is then cut at 0,
// 40, 240, 300; a target of 40 squeezes the head to 16 and is cut at 0, 16, 16, 40, so the middle
// vanishes.
Cuts cutsAlong(double natural, double gridStart, double gridEnd, int sourcePixels, int targetPixels) {
    const double scale = sourcePixels / natural;
    const int head = std::clamp(qRound(gridStart * scale), 0, sourcePixels - 1);
    const int tail = std::clamp(qRound((natural - gridEnd) * scale), 0, sourcePixels - 1 - head);
    // Where even the two borders do not fit, they share what there is.
    const double squeeze = std::min(1.0, 1.0 * targetPixels / std::max(head + tail, 1));
    const int shownHead = qRound(head * squeeze);
    return {{0, head, sourcePixels - tail, sourcePixels},
            {0, shownHead, std::max(shownHead, targetPixels - tail), targetPixels}};
}

QRect cell(const std::array<int, 4>& columns, const std::array<int, 4>& rows, int column, int row) {
    return {columns[column], rows[row], columns[column + 1] - columns[column], rows[row + 1] - rows[row]};
}

QImage stretched(const QImage& image, QSize pixels) {
    QImage copy(pixels, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&copy);
    // Overwrites the new image's uninitialised pixels instead of blending with them.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect(QPoint(), pixels), image);
    return copy;
}

} // namespace

Bitmap::Bitmap(Picture picture) : picture_(std::move(picture)) {}

void Bitmap::setPicture(Picture picture) {
    if (picture == picture_)
        return;
    picture_ = std::move(picture);
    raster_ = {};
    invalidate();
}

void Bitmap::setScale9Grid(std::optional<QRectF> grid) {
    grid_ = grid;
    raster_ = {};
    invalidate();
}

QRectF Bitmap::contentBounds() const {
    return {QPointF(), picture_.size()};
}

void Bitmap::paintContent(const PaintContext& context) {
    if (picture_.size().isEmpty())
        return;
    const QSizeF scale = Renderer::scaleOf(context.toPixels);
    const QSize pixels = Renderer::pixelsFor(picture_.size(), scale);
    // Doubling the object's own scale while halving its ancestors' covers the same pixels but
    // needs thinner borders, so the pixel size alone cannot tell whether a nine-slice still fits.
    const QSizeF slicedScale = grid_ ? QSizeF(scaleX(), scaleY()) : QSizeF();

    // The copy is made from the coarse rendering, and it leaves `raster_` as it was for the size at rest.
    if (context.isResizing && sharedInMotion_ && !grid_ && !picture_.name().isEmpty()) {
        // The key knows a picture by its name alone, which is why unnamed ones are kept out of
        // this branch.
        const QString key = u"%1@%2x%3"_s.arg(picture_.name()).arg(pixels.width()).arg(pixels.height());
        const QImage copy = Renderer::sharedInFrame(key, [&] {
            return stretched(picture_.raster(Renderer::pixelsFor(picture_.size(), Renderer::stepAbove(scale))), pixels);
        });
        Rendering(copy).draw(context, contentBounds());
        return;
    }

    // At rest only the exact pixel size serves, so a coarse raster left from a resize is replaced
    // then.
    const bool serves =
        !raster_.isNull() && slicedScale == slicedScale_ &&
        (context.isResizing ? Renderer::servesInMotion(raster_.size(), pixels) : raster_.size() == pixels);
    if (!serves) {
        raster_ = Rendering(
            render(context.isResizing ? Renderer::pixelsFor(picture_.size(), Renderer::stepAbove(scale)) : pixels));
        slicedScale_ = slicedScale;
    }
    raster_.draw(context, contentBounds());
}

QRect Bitmap::opaquePixels(const QTransform& toPixels) const {
    if (grid_ || !picture_.isOpaque())
        return {};
    const QSize pixels = Renderer::pixelsFor(picture_.size(), Renderer::scaleOf(toPixels));
    return Rendering::placeOf(pixels, contentBounds(), toPixels).value_or(QRect());
}

QImage Bitmap::render(QSize pixels) const {
    if (!grid_)
        return picture_.raster(pixels);

    // Divides out the object's own scale, so that the borders follow only the scale of its
    // surroundings. At a `scaleX` of 3 and 600 pixels, the source is 200 wide and its borders are
    // copied unstretched. The floor of 0.01 avoids a division by zero.
    const auto unscaled = [](int length, double scale) {
        return qRound(std::clamp(length / std::max(std::abs(scale), 0.01), 1.0, 1.0 * Renderer::MAX_PIXELS));
    };
    const QImage source = picture_.raster({unscaled(pixels.width(), scaleX()), unscaled(pixels.height(), scaleY())});
    const Cuts across = cutsAlong(picture_.width(), grid_->left(), grid_->right(), source.width(), pixels.width());
    const Cuts down = cutsAlong(picture_.height(), grid_->top(), grid_->bottom(), source.height(), pixels.height());

    QImage sliced(pixels, QImage::Format_ARGB32_Premultiplied);
    // The cells are blended onto this image, so it must not start out uninitialised.
    sliced.fill(Qt::transparent);
    QPainter painter(&sliced);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const QRect from = cell(across.from, down.from, column, row);
            const QRect to = cell(across.to, down.to, column, row);
            if (!from.isEmpty() && !to.isEmpty())
                painter.drawImage(to, source, from);
        }
    }
    return sliced;
}

} // namespace zelk
