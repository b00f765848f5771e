#include "room/model/vo/TourFinalListVO.h"

namespace zelk {

void TourFinalListVO::fromSFSObject(const DataObject& o) {
    const DataArray players = o.get<DataArray>(u"b"_s).value_or(DataArray());
    const IntList watchers = o.get<IntList>(u"c"_s).value_or(IntList());
    const IntList ids = o.get<IntList>(u"n"_s).value_or(IntList());
    // A table that one of the lists leaves out cannot be shown, nor joined.
    for (int index = 0; index < players.size() && index < ids.size(); ++index) {
        const auto names = players.get<QStringList>(index);
        if (!names)
            throw BadMessage(u"the players of a final table are not names"_s);
        boards.push_back({.boardID = ids[index], .names = *names, .spectatorCount = watchers.value(index)});
    }
}

} // namespace zelk
