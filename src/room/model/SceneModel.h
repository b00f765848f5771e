#pragma once

#include "framework/ZoneSpecs.h"
#include "platform/injection/Injector.h"
#include "room/signals/SceneSignals.h"

namespace zelk {

class LoadingProgress;

/// Where the player is, and the one move that is pending. The place changes only when the server confirms the move.
/// A request that meets a pending move cancels that move, and is dropped itself.
class SceneModel {
public:
    const NormalJoinVO& currentVO() const { return currentVO_; }
    int zone() const { return currentVO_.zone; }
    int room() const { return currentVO_.room; }
    int board() const { return currentVO_.board; }
    /// The present zone; a nameless one at the entrance.
    ZoneSpecs zp() const;
    bool inEntrance() const { return currentVO_.isInEntrance(); }
    bool inRoom() const { return currentVO_.isInRoom(); }
    bool inBoard() const { return currentVO_.isInBoard(); }
    bool inTour() const;

    bool isJoining() const { return joinVO_ != nullptr; }
    /// Null while no move is pending.
    std::shared_ptr<const BaseJoinVO> joinVO() const { return joinVO_; }

    void goEntrance();
    void joinRoom(int zone, int room);
    /// From a table back to its room.
    void leaveBoard() { joinRoom(zone(), room()); }
    /// A table of the present room.
    void joinBoard(int board, const QString& password = {});
    void joinBoardOnInvited(int zone, int room, int board);
    void quickJoin(const QuickJoinVO& vo);
    /// Shows no busy overlay: the tournament has waiting popups of its own.
    void joinTour(const TourJoinVO& vo);
    void checkJoin(const CheckJoinVO& vo);
    void quickPlay(const QuickPlayVO& vo);
    void cancelJoin();

    /// The server has put the player there.
    void applyJoin(int zone, int room, int board);
    /// Completes a pending move to a named place; any other stays pending.
    void applyChangeScene();

private:
    void goTo(const NormalJoinVO& place);
    void request(std::shared_ptr<const BaseJoinVO> join);

    Inject<LoadingProgress> loadingProgress_;
    Inject<SceneChangedSignal> sceneChangedSignal_;
    Inject<CheckConnToJoinSignal> checkConnToJoinSignal_;
    Inject<CancelJoinTourSignal> cancelJoinTourSignal_;
    NormalJoinVO currentVO_;
    std::shared_ptr<const BaseJoinVO> joinVO_;
};

} // namespace zelk
