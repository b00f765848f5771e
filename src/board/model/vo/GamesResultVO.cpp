#include "board/model/vo/GamesResultVO.h"

#include "board/model/vo/Wire.h"

namespace zelk {

void GamesResultVO::fromSFSObject(const DataObject& o) {
    if (const auto table = wire::optional<DataArray>(o, u"c"_s); !table.isEmpty())
        readScores(table);
    winUids = wire::optional<IntList>(o, u"u"_s);
    if (o.contains(u"o"_s)) {
        allUids = o.require<IntList>(u"o"_s);
        winNames.emplace();
        // A winner who is not among the players has no name to show, and is left out.
        winUids.removeIf([&](int uid) {
            const qsizetype column = allUids.indexOf(uid);
            return column < 0 || column >= names.size();
        });
        for (const int uid : winUids)
            winNames->append(names[allUids.indexOf(uid)]);
    }
    tourInfo = wire::optional<int>(o, u"f"_s, -1);
}

// The names, then the points and the log id of each game, then the totals.
void GamesResultVO::readScores(const DataArray& table) {
    names = table.require<QStringList>(0);
    const auto pointsAt = [&](int index) {
        auto points = table.require<IntList>(index);
        // Whoever joined later has no points in the earlier games.
        points.resize(names.size());
        return points;
    };
    for (int index = 1; index < table.size() - 2; index += 2) {
        gameInfos << pointsAt(index);
        logIds << table.require<QString>(index + 1);
    }
    finalPoint = pointsAt(table.size() - 1);
}

QString GamesResultVO::dinhNextTourName() const {
    switch (tourInfo) {
    case 2: return u"tứ kết"_s;
    case 3: return u"bán kết"_s;
    case 4: return u"chung kết"_s;
    default: return {};
    }
}

QString GamesResultVO::tourWinTrophy(int uid) const {
    const auto byPlace = [&](const QStringList& titles) { return titles.value(winUids.indexOf(uid)); };
    switch (tourInfo) {
    case 0: return byPlace({u"Cử Nhân"_s, u"Tú Tài"_s});
    case 1: return byPlace({u"Tiến Sỹ"_s, u"Phó Bảng"_s});
    case 2: return u"Thi Đình vòng loại"_s;
    case 3: return u"Thi Đình vòng tứ kết"_s;
    case 4: return u"Thi Đình vòng bán kết"_s;
    case 5: return byPlace({u"Trạng nguyên"_s, u"Bảng Nhãn"_s, u"Thám Hoa"_s, u"Hoàng Giáp"_s});
    default: return {};
    }
}

} // namespace zelk
