#pragma once

#include "framework/ISFSObjVO.h"

namespace zelk {

/// "sh": the score history of a table, or the result of a tournament's table.
struct GamesResultVO : ISFSObjVO {
    void fromSFSObject(const DataObject& o) override;

    bool isEndOfTour() const { return winNames.has_value(); }
    bool isNoOneWin() const { return winNames && winNames->isEmpty(); }
    bool isHuongHoiTour() const { return tourInfo == 0 || tourInfo == 1; }
    bool isThiDinhVongLoai() const { return tourInfo == 2; }
    bool isDinhFinal() const { return tourInfo == 5; }
    /// The stage that the winners go on to; empty when there is none.
    QString dinhNextTourName() const;
    /// The title that this player has won; empty when there is none.
    QString tourWinTrophy(int uid) const;

    /// The players, in the order of the columns. Every list of points is as long as this.
    QStringList names;
    /// The points of each game, and the id of its log.
    QList<IntList> gameInfos;
    QStringList logIds;
    IntList finalPoint;
    /// The best first.
    IntList winUids;
    /// In the order of the columns.
    IntList allUids;
    std::optional<QStringList> winNames;
    /// The stage: 0 and 1 are the first two levels, 2 to 5 the third, from its qualifying round to its final.
    int tourInfo = -1;

private:
    void readScores(const DataArray& table);
};

} // namespace zelk
