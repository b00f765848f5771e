#pragma once

#include "platform/display/Sprite.h"
#include "platform/events/Signal.h"

#include <QImage>
#include <QTransform>

namespace zelk {

class InputRouter;

/// The root of the display tree. Its units are design units: the canvas is scaled uniformly to fit the window,
/// anchored at the top left. It knows which pixels have changed, and repaints only those.
class Stage : public Sprite {
public:
    explicit Stage(QSize windowPixels);
    ~Stage() override;

    QSize windowSize() const { return windowSize_; }
    void setWindowSize(QSize pixels);
    /// Until it is set, the canvas is the window at one pixel a unit.
    void setCanvasSize(QSizeF size);
    double stageWidth() const { return canvasSize().width(); }
    double stageHeight() const { return canvasSize().height(); }
    double pixelsPerUnit() const;
    /// From design units to the window's pixels.
    QTransform toPixels() const;

    /// Where a window or a test feeds the pointer and the keys in, and who has the focus.
    InputRouter& input() { return *input_; }
    DisplayObject* focus() const;
    void setFocus(DisplayObject* object);

    /// Dispatched at the first change after a frame.
    Signal<> frameWanted;
    /// Asks the window to show what there is at once, ahead of the work that is still to come in this event.
    Signal<> frameDue;
    /// The pixels that have changed since the last call, as a few rectangles that do not touch.
    std::vector<QRect> takeDamage();
    /// Paints `area` of the window into `target`, which has the window's size. Call `takeDamage` first.
    void paint(QImage& target, const QRect& area);
    /// Brings a picture of the window up to date, as a window would, and returns it.
    const QImage& render();

private:
    friend class DisplayObject;
    friend class Sprite;

    QSizeF canvasSize() const { return canvasSize_.value_or(QSizeF(windowSize_)); }
    void repaintAll();
    void requestFrame();
    void forget(DisplayObject& leaving);

    QSize windowSize_;
    std::optional<QSizeF> canvasSize_;
    std::unique_ptr<InputRouter> input_;
    std::vector<QRect> damage_;
    bool frameRequested_ = false;
    QImage rendering_;
};

} // namespace zelk
