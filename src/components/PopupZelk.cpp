/*
 * Lays out two popup frames, one with a title ribbon and one without, over a dark layer that
 * covers the game canvas. Both constructors size the paper first and end in setlocation, which
 * places the popup and then redraws the dark layer. That order matters, because the layer is drawn
 * in the popup's own coordinates and no longer fits once the popup moves or is scaled.
 */
#include "components/PopupZelk.h"

#include "framework/Consts.h"

namespace zelk {
namespace {

/// Keeps only the ornaments of the corners, so that the paper's shading stays even at any size.
void keepCorners(Bitmap* panel) {
    constexpr double CORNER = 40;
    panel->setScale9Grid(panel->localBounds().adjusted(CORNER, CORNER, -CORNER, -CORNER));
}

} // namespace

void DimmingFrame::drawOverlay() {
    const QRectF canvas(0, 0, Consts::GAME_WIDTH, Consts::GAME_HEIGHT);
    bgBlur->graphics().clear();
    // The canvas is mapped back through the popup's transform: at x 100 and scale 2 the rectangle
    // starts at x -50.
    bgBlur->graphics().drawRect(transform().inverted().mapRect(canvas), rgba(Colors::BLACK, 0.6));
}

PopupZelk::PopupZelk(int w, int h, const QString& title, bool isCenter, bool /*showClose*/, bool isBgInner)
    : isCenter_(isCenter) {
    bg->setSize(w + 100, h);
    bg->setX(-50);
    keepCorners(bgInner);
    bgInner->setVisible(isBgInner);
    btnClose->setPosition(w + 20, 15);

    bg_top->setScale9Grid(QRectF(21, 0, 214, 48));
    bg_top->setY(10 - bg_top->height());
    txtTitle->setTextFormat(TxtFormat::avoBold(24, 0x5E2D14, TextAlign::Center));
    txtTitle->setSize(w, bg_top->height());
    txtTitle->setMouseEnabled(false);
    setTitle(title);
    // Taken after the first title, while the minimum was still 0, so that this title sets the
    // least width.
    minRibbonWidth_ = bg_top->width();
    setlocation();
}

void PopupZelk::setTitle(const QString& title) {
    txtTitle->setText(title);
    txtTitle->setY(bg_top->y() + (bg_top->height() - txtTitle->textHeight() - 6) / 2);
    bg_top->setWidth(std::max(txtTitle->textWidth() + 100, minRibbonWidth_));
    bg_top->setX((txtTitle->width() - bg_top->width()) / 2);
}

void PopupZelk::scale(double factor) {
    setScale(factor);
    setlocation();
}

void PopupZelk::setlocation() {
    if (isCenter_) {
        // The ribbon rises above the paper, so the popup sits half a ribbon lower than the paper's
        // own centre.
        setPosition((Consts::GAME_WIDTH - bg->width() * scaleX() + btnClose->width()) / 2,
                    (Consts::GAME_HEIGHT - bg->height() * scaleY() + bg_top->height()) / 2);
    }
    drawOverlay();
    // For `w` 500 the paper is 600 wide, so the panel gets 552 at x -26.
    bgInner->setSize(bg->width() * 0.92, bg->height() * 0.88);
    bgInner->setPosition(bg->x() + bg->width() * 0.04, bg->y() + bg->height() * 0.06);
}

SumUpZelk::SumUpZelk(int w, int h, bool isCenter) : isCenter_(isCenter) {
    keepCorners(bg);
    bg->setSize(w, h);
    keepCorners(bgContent);
    bgContent->setSize(w - 60, h - 60);
    bgContent->setPosition(30, 30);
    btnClose->setPosition(w - btnClose->width() / 2, 15);
    setlocation();
}

void SumUpZelk::setlocation() {
    if (isCenter_)
        setPosition((Consts::GAME_WIDTH - bg->width()) / 2, (Consts::GAME_HEIGHT - bg->height()) / 2);
    drawOverlay();
}

} // namespace zelk
