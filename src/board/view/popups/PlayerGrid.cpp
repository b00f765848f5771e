/*
 * Reconciles a scroll pane's list of user rows with the rows wanted now, in two columns. One
 * container sprite lives as long as the grid, so rows that stay on keep their objects between
 * layouts. The overload for uid pairs strips the ids and hands over to the pointer version.
 */
#include "board/view/popups/PlayerGrid.h"

#include "framework/QZUtils.h"

namespace zelk {

void PlayerGrid::layOut(ScrollPane* pane, const std::vector<PlayerInfoView*>& rows) {
    const std::vector<Ref<DisplayObject>> shown = container_->children();
    // Iterates over a copy, since removeChild alters the container's own list.
    for (const Ref<DisplayObject>& child : shown)
        if (std::ranges::find(rows, child.get()) == rows.end())
            container_->removeChild(child);
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const std::size_t column = k % 2;
        const std::size_t line = k / 2;
        container_->addChild(rows[k]);
        rows[k]->setPosition(static_cast<double>(column) * dx_, static_cast<double>(line) * dy_ + 20);
    }
    pane->setSource(container_);
    pane->update();
}

void PlayerGrid::layOut(ScrollPane* pane, const std::vector<std::pair<int, Ref<PlayerInfoView>>>& rows) {
    std::vector<PlayerInfoView*> inOrder;
    inOrder.reserve(rows.size());
    for (const auto& [uid, row] : rows)
        inOrder.push_back(row.get());
    layOut(pane, inOrder);
}

Ref<PlayerInfoView> makePlayerRow(int uid, const QString& name, qint64 coins, const Picture& up, const Picture& done,
                                  const Picture& disabled) {
    const Ref<PlayerInfoView> row = make<PlayerInfoView>(up, done, disabled);
    row->ID = uid;
    row->setTxtName(name);
    row->setTxtCoin(QZUtils::insertCommas(coins));
    return row;
}

} // namespace zelk
