/*
 * Creates the table's context when a parent injector arrives, and lets go of it on dispose().
 */
#include "board/view/BoardView.h"

#include "board/BoardContext.h"
#include "board/view/PlayerView.h"
#include "framework/ViewUtils.h"

namespace zelk {

BoardView::BoardView() {
    ViewUtils::alignCenter(btnStart);
    btnStart->moveBy(0, -15);
}

BoardView::~BoardView() = default;

void BoardView::setParentInjector(Injector* parentInjector) {
    context_ = make<BoardContext>(this, parentInjector);
    context_->injector()->mapValue(this);
    context_->startWhenOnStage();
}

void BoardView::dispose() {
    // The member is cleared first, so the dispose() that BoardMediator::onRemove() makes in turn
    // finds null and stops, while the local reference keeps the context alive during the call.
    if (const Ref<BoardContext> context = std::exchange(context_, nullptr))
        context->dispose();
}

ISeatView& BoardView::playerView(int playerIdx) {
    return *playerViews.at(playerIdx);
}

Injector* BoardView::injector() const {
    return context_ ? context_->injector() : nullptr;
}

} // namespace zelk
