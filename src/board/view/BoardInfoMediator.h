#pragma once

#include "board/view/BoardInfoView.h"
#include "board/view/TableMediator.h"

namespace zelk {

class SceneModel;

/// Keeps the table's name, stake and kitty up to date.
class BoardInfoMediator : public TableMediator<BoardInfoView> {
private:
    void onRegister() override;
    void onSyncBoardConfig();

    Inject<SceneModel> scene_;
};

} // namespace zelk
