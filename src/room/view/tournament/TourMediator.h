#pragma once

#include "framework/QZMediator.h"
#include "room/model/vo/TourVO.h"
#include "room/view/tournament/TourView.h"

namespace zelk {

class Dialog;
class IConnectionService;
class IQZModal;
class LdrModel;
class MyUserModel;
class SceneModel;
class Sound;
class TourModel;
struct SceneChangedSignal;
struct TourJoinSignal;
struct TourVOChangedSignal;

/// Keeps the panel in step with the tournament and the clock, asks the player to join when a seating opens, and
/// plays the level's opening sound once.
class TourMediator : public QZSignalMediator<TourView> {
public:
    /// How long after its closing the final can still be watched.
    static constexpr qint64 FINAL_WATCH_TIME = 10'800;

private:
    void onRegister() override;
    void onRemove() override;

    qint64 now() const;
    qint64 phase() const;
    const TourVO& tour() const;
    bool isFinalLevel() const;

    void onTourVOChanged();
    void updateView();
    QString statusLine() const;
    void timerRestart();
    void onTimeChange();
    void onTourOpen();
    void askJoinTour(const QString& text);
    void onTourJoinReply(bool yes);
    Callback<bool> answerToCurrentPanel();
    void onBtnJoinClick();
    void join();
    void onSceneChanged();
    void getTourFinals();
    void findBoardByUid();
    void updateLogo();
    void loadSound();
    void playSound();
    void closeSound();

    Inject<TourModel> tourModel_;
    Inject<LdrModel> ldr_;
    Inject<SceneModel> scene_;
    Inject<MyUserModel> me_;
    Inject<Dialog> dialog_;
    Inject<IConnectionService> connection_;
    Inject<IQZModal> modal_;
    Inject<TourVOChangedSignal> tourVOChanged_;
    Inject<SceneChangedSignal> sceneChanged_;
    Inject<TourJoinSignal> tourJoin_;

    Connection timer_;
    Connection delayedPrompt_;
    bool playNow_ = false;
    bool soundPending_ = true;
    Ref<Sound> sound_;
};

} // namespace zelk
