#pragma once

#include "board/view/popups/BoardSettingView.h"
#include "board/view/popups/TablePopupMediator.h"

namespace zelk {

class BoardModel;
class Dialog;
class IConnectionService;
class KeyboardEvent;
class MyUserModel;
class SceneModel;
struct BoardSettingVO;
struct BoardStatusChangedSignal;
struct SceneChangedSignal;
struct SyncBoardConfigSignal;

/// Follows the table's settings while open, and sends only those that the owner changed.
class BoardSettingMediator : public TablePopupMediator<BoardSettingView> {
public:
    /// The highest stake that these coins allow at a table of that zone, for a player who may set up to `maxByLevel`.
    static qint64 stakeCap(qint64 coins, qint64 maxByLevel);

private:
    void onRegister() override;
    void onKey(const KeyboardEvent& event);

    bool canChangeSetting() const;
    bool canChangeStake() const;
    bool isKittyFull() const;
    void updateEnables();
    void updateValues();
    void showStakeAt(int index);
    void showTime(int seconds);
    void explainStake();
    BoardSettingVO genBoardSettingVO();
    void apply();

    qint64 coins() const;
    int stakeAtSlider() const;

    Inject<BoardModel> board_;
    Inject<MyUserModel> me_;
    Inject<SceneModel> scene_;
    Inject<IConnectionService> connection_;
    Inject<Dialog> dialog_;
    Inject<SyncBoardConfigSignal> syncBoardConfigSignal_;
    Inject<BoardStatusChangedSignal> boardStatusChangedSignal_;
    Inject<SceneChangedSignal> sceneChangedSignal_;
    qint64 maxStake_ = 0;
};

} // namespace zelk
