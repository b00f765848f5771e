#pragma once

#include "board/model/vo/PlayVO.h"

namespace zelk {

/// The last play, and the cards that I have chosen for the next.
struct PlayModel {
    void reinit() { curAct.reset(); }

    /// None between games.
    std::optional<PlayVO> curAct;
    /// In the order lifted. A card that leaves my hand leaves this list too.
    rules::Cards liftedCard;
    /// What the action bar is to play.
    rules::Cards playLiftedCard;
    /// Several cards may be lifted at once.
    bool liftedMulti = false;
};

} // namespace zelk
