#pragma once

#include "framework/Child.h"
#include "framework/StaticText.h"

namespace zelk {

/// The local player's hand. Its cards are the children of `cardsHolder`, the leftmost at the back.
class MyCardsView : public Sprite {
public:
    static constexpr StaticText NAME = u"MyCardsView";

    Child<Sprite> cardsHolder{this};
};

} // namespace zelk
