#pragma once

#include "components/ScrollPanes.h"
#include "friend/view/FriendPanel.h"

#include <map>

namespace zelk {

/// The scrolling part of a narrow panel: one row a player, made as `Row(player)`, which lasts while the player is
/// listed.
template <class Row>
class PlayerRows : public QZScrollPane {
public:
    PlayerRows(double top, double bottom, double pitch) : pitch_(pitch) {
        setPosition(FriendPanel::MARGIN, top);
        setSize(FriendPanel::NARROW - FriendPanel::MARGIN - 7, bottom - top);
        setHorizontalScrollPolicy(ScrollPolicy::Off);
        setWidthThumb(6);
        setScrollDrag(true);
        setSource(content);
    }

    /// Null for a player who is not listed.
    Row* rowOf(int uid) const { return rows_.contains(uid) ? rows_.at(uid) : nullptr; }

    /// Adds, removes and stacks rows to match the players.
    template <class Player>
    void show(const QList<Player>& players, double firstY = 0) {
        std::map<int, Row*> unlisted = rows_;
        for (double rowY = firstY; const Player& player : players) {
            if (!rowOf(player.uid))
                rows_[player.uid] = content->template addNew<Row>(player);
            rowOf(player.uid)->setY(rowY);
            rowY += pitch_;
            unlisted.erase(player.uid);
        }
        for (const auto& [uid, row] : unlisted) {
            rows_.erase(uid);
            row->removeFromParent();
        }
        update();
    }

    const Ref<Sprite> content = make<Sprite>();

private:
    double pitch_;
    std::map<int, Row*> rows_;
};

} // namespace zelk
