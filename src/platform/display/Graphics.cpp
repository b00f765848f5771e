/*
 * Records figures as paths with a fill and an outline, and replays them in the order in which they
 * were added. The drawing methods all end in `add`, which widens the bounds and invalidates the
 * owner; `clear` is the only way to shrink them again. `contains` and `paint` read the same list
 * but treat a fill of alpha 0 differently.
 */
#include "platform/display/Graphics.h"

#include "platform/display/DisplayObject.h"

#include <QPainter>

namespace zelk {

void Graphics::clear() {
    if (figures_.empty())
        return;
    figures_.clear();
    bounds_ = {};
    owner_.invalidate();
}

void Graphics::drawRect(const QRectF& rect, const QBrush& fill, const QPen& outline) {
    QPainterPath path;
    path.addRect(rect);
    add({path, fill, outline, true});
}

void Graphics::drawRoundRect(const QRectF& rect, double corner, const QBrush& fill, const QPen& outline) {
    // No arc may be wider than the rectangle: a corner of 20 on 40 x 12 gives a radius of 6.
    const double radius = std::min({corner, rect.width(), rect.height()}) / 2;
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    add({path, fill, outline});
}

void Graphics::drawCircle(QPointF centre, double radius, const QBrush& fill, const QPen& outline) {
    QPainterPath path;
    path.addEllipse(centre, radius, radius);
    add({path, fill, outline});
}

void Graphics::drawLine(QPointF from, QPointF to, const QPen& pen) {
    QPainterPath path(from);
    path.lineTo(to);
    add({path, {}, pen});
}

void Graphics::drawPath(const QPainterPath& path, const QBrush& fill, const QPen& outline) {
    add({path, fill, outline});
}

void Graphics::add(Figure figure) {
    // Half of the outline lies outside the path. The style is asked first because a pen without a
    // line still has a width.
    const double rim = figure.outline.style() == Qt::NoPen ? 0 : figure.outline.widthF() / 2;
    bounds_ |= figure.path.boundingRect().adjusted(-rim, -rim, rim, rim);
    figures_.push_back(std::move(figure));
    owner_.invalidate();
}

bool Graphics::contains(QPointF point) const {
    return std::ranges::any_of(figures_, [&](const Figure& figure) {
        // Only the brush style counts here, not its alpha, and outlines take no taps, so a line is
        // never hit.
        if (figure.fill.style() == Qt::NoBrush)
            return false;
        return figure.isRect ? figure.path.boundingRect().contains(point) : figure.path.contains(point);
    });
}

void Graphics::paint(QPainter& painter) const {
    for (const Figure& figure : figures_) {
        const bool isClear = figure.fill.style() == Qt::NoBrush ||
                             (figure.fill.style() == Qt::SolidPattern && figure.fill.color().alpha() == 0);
        if (!isClear && figure.isRect)
            painter.fillRect(figure.path.boundingRect(), figure.fill);
        else if (!isClear)
            painter.fillPath(figure.path, figure.fill);
        // Comes after the fill, which would otherwise hide the inner half of the outline.
        if (figure.outline.style() != Qt::NoPen)
            painter.strokePath(figure.path, figure.outline);
    }
}

} // namespace zelk
