#pragma once

#include "framework/ISFSObjVO.h"

namespace zelk {

/// A table: its zone, its room and its number from 0.
struct BoardID {
    /// Reads a table room's name, "3_1_12". None when it is malformed or names a zone that does not exist.
    static std::optional<BoardID> fromBoardName(const QString& name);

    /// For the player: "zone/ room/ Bàn 13".
    QString boardName() const;
    QString boardId() const;
    bool operator==(const BoardID&) const = default;

    int z = 0;
    int r = 0;
    int b = 0;
};

/// "m", "d" and "f": the table that the message is about, if it names one.
struct BoardIDVO : ISFSObjVO {
    void fromSFSObject(const DataObject& o) override;

    std::optional<BoardID> bid;
};

} // namespace zelk
