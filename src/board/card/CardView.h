#pragma once

#include "platform/display/Sprite.h"

#include <optional>

namespace zelk {

/// A face-up card. Its origin is its top left corner, about which it also turns.
class CardView : public Sprite {
public:
    static constexpr double OnHandW = 173;
    static constexpr double OnHandH = 226;

    explicit CardView(int value);

    int value() const { return value_; }

    /// Tints the card: an eaten card inside its meld, or a card of a preview that is not the player's to give.
    void markSpecCard();
    bool isMarked() const { return tint_ != nullptr; }

    /// Frames the card while it may be dragged into the hand.
    void setDragableStroke(bool shown);
    bool hasDragableStroke() const { return dragableStroke_ != nullptr; }

    /// Leaves its parent, and remembers where on the screen it was for the next `placeIn`.
    void pickUp();
    /// Becomes a child of `container` without moving on the screen.
    void placeIn(Sprite* container, int index);

private:
    int value_;
    Ref<Shape> tint_;
    Ref<Shape> dragableStroke_;
    std::optional<QPointF> lastPosition_;
};

} // namespace zelk
