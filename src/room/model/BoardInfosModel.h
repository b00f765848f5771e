#pragma once

#include "platform/gameserver/Room.h"
#include "platform/injection/Injector.h"
#include "room/signals/SceneSignals.h"

namespace zelk {

/// What a table's thumbnail shows.
struct BoardInfoVO {
    void update(const Room& room);
    /// An empty table at the zone's lowest stake.
    void reset(int zone);

    bool isPlaying = false;
    bool isLocked = false;
    /// Spectators have to ask before they may play.
    bool isReqPlay = false;
    int sitCount = 0;
    /// Players and spectators.
    int uCount = 0;
    int stake = 0;
    /// The kitty rule is on.
    bool gaStatus = false;
};

/// The tables of the lobby room whose group was subscribed last.
class BoardInfosModel {
public:
    /// Tables are shown in blocks of this many.
    static constexpr int BLOCK = 10;

    void updateBoardInfos(const std::vector<Ref<Room>>& newRooms);
    void updateBoardInfo(const Room& room);
    void resetBoardInfo(const Room& room);

    /// Null beyond the table count.
    const BoardInfoVO* getInfo(int n) const;
    /// The players seated in block `n`.
    qint64 getInfoRoom(int n) const;

private:
    std::optional<int> indexOf(const Room& room) const;

    Inject<UpdateBoardInfoSignal> updateBoardInfoSignal_;
    std::vector<BoardInfoVO> infos_;
};

} // namespace zelk
