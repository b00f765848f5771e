#pragma once

#include "board/view/BoardView.h"
#include "board/view/TableMediator.h"

namespace zelk {

class BoardFlow;
class BoardLogic;
class CardSprites;
class Dialog;
class IQZModal;
class IConnectionService;
class SceneModel;
class ServerEvent;

/// Puts on the table what each stage of a game needs, from the seats to the summary, and lets the owner deal.
class BoardMediator : public TableMediator<BoardView> {
private:
    void onRegister() override;
    void onRemove() override;
    void followSeats();
    void followGame();

    void onPlayerJoined(int index);
    void onPlayerLeavedWhenNotPlaying(int index);
    void onRoomVariablesUpdate(const ServerEvent& event);
    void updateButtons();

    void onStartPressed();
    bool hasNewUser(const ScoreVO& scores) const;
    /// Whether a player of the previous game is missing. One who left earlier and is still scored does not count: the
    /// owner has already said how to go on without him.
    bool hasLostPlayer() const;
    void askHowToScore();
    void requestStart();

    void onCardsDealt();
    void onStartGame();
    void removeViews(const QStringList& names);

    Inject<BoardFlow> flow_;
    Inject<BoardLogic> boardLogic_;
    Inject<CardSprites> sprites_;
    Inject<SceneModel> scene_;
    Inject<IConnectionService> connection_;
    Inject<Dialog> dialog_;
    Inject<IQZModal> modal_;
};

} // namespace zelk
