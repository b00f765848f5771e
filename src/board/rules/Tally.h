#pragma once

#include <string>

namespace zelk::rules {

/// What a player ate and was accused of in one game, and how the summary words it.
/// Each text is a run of UTF-8 clauses that begin with ", ", or empty.
struct Tally {
    int numEatCards = 0;
    /// Of those, the cards eaten in the final round.
    int numEatChotCards = 0;
    /// Times wrongly accused.
    int numBiBatBaoSai = 0;
    /// Wrong accusations made.
    int numBatBaoSai = 0;

    /// What the player won coins by.
    std::string makeWinCoin(bool isNuoiGa, bool isEndByBao) const;
    /// The eats that fed the kitty instead.
    std::string makeNormalCoin(bool isNuoiGa, bool isEndByBao) const;
    /// What the player lost coins by; `next` is the player who eats this one's discards.
    std::string makeLossCoin(const Tally& next, bool isEndByBao) const;
};

} // namespace zelk::rules
