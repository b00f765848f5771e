#pragma once

#include "board/model/vo/GameVO.h"

namespace zelk {
class BoardModel;
}

/// Whether a message can be applied, all of it, to the table as it stands. The server is the judge of the rules:
/// this only keeps out players who are not there and cards that are not where the message takes them from.
namespace zelk::PlayCheck {

bool fits(const PlayVO& play, const BoardModel& board);
bool fits(const VaoGaVO& vaoGaVO, const BoardModel& board);

} // namespace zelk::PlayCheck
