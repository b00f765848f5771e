#pragma once

#include "components/PlayerInfoView.h"
#include "components/ScrollPanes.h"

namespace zelk {

/// The rows of the table's people lists, two a line, in the pane.
class PlayerGrid {
public:
    PlayerGrid(double dx, double dy) : dx_(dx), dy_(dy) {}

    /// Places the rows in this order and gives them to the pane. Rows left out are taken off.
    void layOut(ScrollPane* pane, const std::vector<PlayerInfoView*>& rows);
    /// The same for rows by user id, in the order in which they came.
    void layOut(ScrollPane* pane, const std::vector<std::pair<int, Ref<PlayerInfoView>>>& rows);

private:
    double dx_;
    double dy_;
    Ref<Sprite> container_ = make<Sprite>();
};

/// A row of a user with his name and coins; selecting it does its action once.
Ref<PlayerInfoView> makePlayerRow(int uid, const QString& name, qint64 coins, const Picture& up, const Picture& done,
                                  const Picture& disabled);

} // namespace zelk
