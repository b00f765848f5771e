#include "board/view/SumUpMediator.h"

#include "platform/display/PixelMemory.h"
#include "platform/events/Scheduler.h"
#include "platform/tween/Tween.h"
#include "room/model/LdrModel.h"
#include "room/signals/ReceiveChatMsgSignal.h"

namespace zelk {

void SumUpMediator::onRegister() {
    for (const SumUpRow& row : view()->rows)
        if (!row.chatLine.isEmpty())
            signal<ReceiveChatMsgSignal>()->dispatch(row.chatLine, {.kind = ChatSender::SUM_UP});

    view()->setVisible(false);
    scheduler().after(this, 1s, &SumUpMediator::show);
    addClickListener(view()->btnClose, [this] { leave(); });
    once<StopGameSignal>([this] {
        if (!view()->isVisible())
            leave();
    });
}

void SumUpMediator::show() {
    // The game's hand, stock and action bar have gone by now, and nothing else is drawn until the next deal.
    releaseFreedPages();
    view()->setVisible(true);
    Tween::from(this, view()->imgTitle, 450ms, {.y = view()->imgTitle->y() - 40, .alpha = 0, .ease = Ease::BackOut});
    signal<SumUpSignal>()->dispatch(view()->sumUpInfo);
    if (ldrModel_->totalPlay == ldrModel_->minPlay - 1)
        signal<ShowHideButtonMainSignal>()->dispatch();
}

} // namespace zelk
