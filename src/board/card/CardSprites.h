#pragma once

#include "board/card/CardView.h"

#include <map>

namespace zelk {

/// The one picture of each card in play, so that a card travels from hand to pile to meld as the same object.
class CardSprites {
public:
    /// Made when it is first asked for.
    CardView* of(int value) {
        Ref<CardView>& sprite = sprites_[value];
        if (!sprite)
            sprite = make<CardView>(value);
        return sprite;
    }

    /// A new game starts with fresh cards.
    void clear() { sprites_.clear(); }

private:
    std::map<int, Ref<CardView>> sprites_;
};

} // namespace zelk
