#pragma once

#include "board/logic/IBoardView.h"
#include "board/view/BoardInfoView.h"
#include "board/view/ViewManager.h"
#include "board/view/popups/ChatViews.h"
#include "board/view/popups/TinhDiemView.h"
#include "framework/IModule.h"
#include "platform/display/SimpleButton.h"

namespace zelk {

class BoardContext;
class PlayerView;

/// One table. On the stage it runs the table's context; taking it off ends everything that the table started.
class BoardView : public Sprite, public IModule, public IBoardView {
public:
    BoardView();
    ~BoardView() override;

    void setParentInjector(Injector* parentInjector) override;
    void dispose() override;

    ISeatView& playerView(int playerIdx) override;
    /// The table context's; null while the table is not open.
    Injector* injector() const;

    Child<BoardInfoView> boardInfos{this};
    Child<SimpleButton> btnStart{this, Art{"table/btn_chia_bai"}};
    Child<SimpleButton> btnInvite{this, Art{"table/btn_moi_choi"}};
    Child<BtnChatView> btnChat{this};
    Child<TinhDiemView> tinhDiemView{this};
    Child<ViewManagerView> managerView{this, {.z = 1}};

    /// By player index. They are children of `managerView`.
    std::vector<Ref<PlayerView>> playerViews;

private:
    Ref<BoardContext> context_;
};

} // namespace zelk
