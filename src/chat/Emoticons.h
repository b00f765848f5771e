#pragma once

#include "platform/display/Sprite.h"
#include "platform/events/Signal.h"

namespace zelk {

/// The picker: a grid of sixty emoticons. It starts hidden, and is filled when it is first shown.
class Emoticons : public Sprite {
public:
    static constexpr int ROW = 6;
    static constexpr int COL = 10;
    static constexpr double ROW_WIDTH = 32;
    static constexpr double ROW_HEIGHT = 30;
    static constexpr double PADDING_LEFT = 5;
    static constexpr double PADDING_TOP = 5;
    static constexpr QSizeF SIZE{PADDING_LEFT + COL * ROW_WIDTH + 3, PADDING_TOP + ROW* ROW_HEIGHT + 3};

    Emoticons() { Sprite::setVisible(false); }

    void setVisible(bool visible) override;

    /// With the emoticon's first shortcut, after the picker has hidden itself.
    Signal<QString> picked;

private:
    void fill();
};

} // namespace zelk
