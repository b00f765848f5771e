#pragma once

#include "platform/display/Sprite.h"

namespace zelk {

/// A card in miniature, for the hands and the stock that are shown after a game.
class SmallCard : public Sprite {
public:
    static constexpr double WIDTH = 28;
    static constexpr double HEIGHT = 44;
    static constexpr Rgb COLOR_BLACK = 0x000000;
    static constexpr Rgb COLOR_RED = 0xDE0000;

    explicit SmallCard(int value);

    int value() const { return value_; }

private:
    int value_;
};

} // namespace zelk
