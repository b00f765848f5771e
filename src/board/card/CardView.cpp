/*
 * Draws a face-up card and carries it between containers without a visible jump. The tint and the
 * drag frame are optional shapes whose fields double as the flags for being marked or framed. A
 * move is split in two: pickUp stores the place on the screen, and placeIn turns it into the new
 * container's coordinates and uses it up.
 */
#include "board/card/CardView.h"

#include "platform/Literals.h"
#include "platform/display/Bitmap.h"
#include "platform/tween/Tween.h"

namespace zelk {

namespace {

/// The picture without the margin for its shadow.
constexpr QRectF FACE(4, 3.5, 165, 215.5);
// The tint and both strokes share this value, so that their corners match.
constexpr double CORNER = 24;

} // namespace

// With the mouse off for children, a click on the picture, the tint or the frame arrives as one on
// the card.
CardView::CardView(int value) : value_(value) {
    addNew<Bitmap>(Picture::named(u"cards/%1"_s.arg(value)));
    setMouseChildren(false);
}

void CardView::markSpecCard() {
    if (tint_)
        return;
    tint_ = addNew<Shape>();
    // One unit inside the face on each side: from (4, 3.5) and 165 by 215.5 to (5, 4.5) and 163 by
    // 213.5.
    tint_->graphics().drawRoundRect(FACE.adjusted(1, 1, -1, -1), CORNER, rgba(0x736BEA, 0.3));
}

void CardView::setDragableStroke(bool shown) {
    if (shown == hasDragableStroke())
        return;
    if (!shown) {
        // The field is emptied first, while the returned reference keeps the shape alive until it
        // has been removed.
        removeChild(std::exchange(dragableStroke_, nullptr));
        return;
    }
    dragableStroke_ = make<Shape>();
    dragableStroke_->graphics().drawRoundRect(FACE, CORNER, {}, stroke(30, 0xFFD45F, 0.3));
    dragableStroke_->graphics().drawRoundRect(FACE, CORNER, {}, stroke(15, 0xFFC933));
    // Lowest in the card, so the picture covers the inner half of each stroke: of the widths 30
    // and 15, about 15 and 7.5 stand out beyond the face.
    addChildAt(dragableStroke_, 0);
}

// The place must be read before the card leaves its parent, on which the conversion depends. A
// card without a parent keeps the place stored earlier, so a second call does no harm to it.
void CardView::pickUp() {
    Tween::killTweensOf(this);
    if (parent())
        lastPosition_ = localToGlobal({});
    removeFromParent();
}

void CardView::placeIn(Sprite* container, int index) {
    // The old parent may hold the last reference, and removal would then destroy the card in the
    // middle of this method.
    const Ref<CardView> keep = this;
    // The card is gone before the index is applied, so within one container the index counts the
    // others only: of six children, 5 means the end.
    pickUp();
    container->addChildAt(this, index);
    // A card that was never on display has no stored place and keeps its present position.
    // Otherwise, with an unscaled container at (100, 50), a card seen at (300, 200) lands at (200,
    // 150).
    if (const std::optional<QPointF> onScreen = std::exchange(lastPosition_, std::nullopt))
        setPosition(container->globalToLocal(*onScreen));
}

} // namespace zelk
