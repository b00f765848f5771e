#pragma once

#include "board/view/popups/GamesResultView.h"
#include "components/PopupMediator.h"
#include "platform/injection/Command.h"

namespace zelk {

class LdrModel;
class MyUserModel;
class QZExtEvent;
class SceneModel;
class Sound;
class TourModel;
struct SceneChangedSignal;

/// "sh": shows the score history. It belongs to the application, since a tournament's result comes after its table.
class GamesResultCmd : public Command {
public:
    void execute(const QZExtEvent& event);

private:
    Inject<IQZModal> modal_;
};

/// Shows the series, and at the end of a tournament's table tells the player how he did, once he has left the table.
class GamesResultMediator : public PopupMediator<GamesResultView> {
private:
    void onRegister() override;
    void onRemove() override;
    bool hasWinners() const;
    void composePersonalMessage();
    void updateTourProgress();
    void onSceneChanged();
    void show();

    Inject<TourModel> tour_;
    Inject<LdrModel> ldr_;
    Inject<SceneModel> scene_;
    Inject<MyUserModel> me_;
    Inject<SceneChangedSignal> sceneChangedSignal_;
    Connection delayedShow_;
    QString sound_;
    Ref<Sound> loading_;
    bool hasSounded_ = false;
};

/// A game's "Xem" opens its replay on the web site, where links may be opened.
class GameResultMediator : public QZMediator<GameResultView> {
private:
    void onRegister() override;

    Inject<LdrModel> ldr_;
};

} // namespace zelk
