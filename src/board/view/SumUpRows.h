#pragma once

#include <QString>
#include <vector>

namespace zelk {

class BoardModel;
struct SumUpVO;

enum class SumUpTitle { First, Second, Third, Last, NoMeld, WentOut, Plain };

/// What the summary says of one player.
struct SumUpRow {
    /// -1 for a player who has left.
    int playerIdx = -1;
    QString name;
    /// The points left in the hand, or a word in their place.
    QString mark;
    QString normal;
    QString win;
    QString loss;
    qint64 changeCoin = 0;
    /// For the table's chat; mostly empty.
    QString chatLine;
};

/// The players from first place to last, then those who left during the game.
std::vector<SumUpRow> makeSumUpRows(const SumUpVO& summary, const BoardModel& board);

/// The title for the player of that index; plain for a spectator.
SumUpTitle titleFor(const std::vector<SumUpRow>& rows, int myIdx);

} // namespace zelk
