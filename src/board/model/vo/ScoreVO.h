#pragma once

#include "platform/gameserver/DataObject.h"

#include <numeric>

namespace zelk {

/// The running scores at a table that keeps them. The two lists are of one length.
struct ScoreVO {
    /// From the value of the room variable; none when it is absent or malformed.
    static std::optional<ScoreVO> from(const DataValue& variable) {
        const DataObject o = variable.get<DataObject>().value_or(DataObject());
        const auto scores = o.get<IntList>(u"s"_s);
        const auto uids = o.get<IntList>(u"u"_s);
        if (!scores || !uids || scores->size() != uids->size())
            return std::nullopt;
        return ScoreVO{*scores, *uids};
    }

    /// What the kitty holds of the points.
    qint64 gaScore() const { return -std::accumulate(scores.begin(), scores.end(), qint64(0)); }
    /// 0 for a player who has none yet.
    int scoreOf(int uid) const { return scores.value(uids.indexOf(uid)); }

    IntList scores;
    IntList uids;
};

} // namespace zelk
