/*
 * Hands the bounds, hit test and painting of a display object to one Graphics, so what is drawn
 * through `graphics()` decides all three.
 */
#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/Graphics.h"

namespace zelk {

/// A vector drawing without children.
class Shape : public DisplayObject {
public:
    Graphics& graphics() { return graphics_; }

protected:
    QRectF contentBounds() const override { return graphics_.bounds(); }
    bool hitsContent(QPointF point) const override { return graphics_.contains(point); }
    void paintContent(const PaintContext& context) override { graphics_.paint(context.painter); }
    // Sprite, which derives from this class, answers true instead.
    bool isInteractive() const override { return false; }

private:
    Graphics graphics_{*this};
};

} // namespace zelk
