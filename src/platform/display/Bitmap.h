#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/Picture.h"
#include "platform/display/Rendering.h"

namespace zelk {

/// Shows a picture, always smooth and rendered for the pixels that it covers.
class Bitmap : public DisplayObject {
public:
    explicit Bitmap(Picture picture = {});

    const Picture& picture() const { return picture_; }
    /// The scale stays, so a picture of another size changes the bitmap's.
    void setPicture(Picture picture);

    /// Nine-slice scaling: when the bitmap is resized, only this middle cell of the picture stretches both ways.
    void setScale9Grid(std::optional<QRectF> grid);

    /// For a drawing that many bitmaps show as they grow or shrink together, like the cards of a deal: while they do,
    /// those at one size share one stretched copy a frame, in place of each stretching the drawing on the screen.
    void setSharedInMotion(bool shared) { sharedInMotion_ = shared; }

protected:
    QRectF contentBounds() const override;
    void paintContent(const PaintContext& context) override;
    QRect opaquePixels(const QTransform& toPixels) const override;
    bool isInteractive() const override { return false; }
    void dropRendering() override { raster_ = {}; }

private:
    QImage render(QSize pixels) const;

    Picture picture_;
    std::optional<QRectF> grid_;
    Rendering raster_;
    QSizeF slicedScale_; // The scale that a nine-slice `raster_` was cut for.
    bool sharedInMotion_ = false;
};

} // namespace zelk
