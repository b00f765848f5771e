/*
 * Keeps a stack of shown views on the context view, each directly above its own shield and all
 * below the registered top views. show() and hide() change both the list and the display children,
 * then updateCovered() works out afresh from the child order which children lose their tab stops
 * and which popups are frozen. The list is updated before the display, so views that react by
 * calling back see the new state.
 */
#include "framework/QZModal.h"

#include "framework/Consts.h"
#include "platform/display/Stage.h"
#include "platform/events/EventTurn.h"
#include "platform/injection/MediatorMap.h"

#include <algorithm>
#include <utility>

namespace zelk {

ModalView::ModalView(bool blocking) : blocking_(blocking) {
    // A shield that does not block draws nothing and so has no area to catch taps, but it still
    // marks what lies below as covered.
    if (blocking)
        graphics().drawRect({0, 0, Consts::GAME_WIDTH, Consts::GAME_HEIGHT}, rgba(0x514C7C, 0));
}

void QZModal::show(DisplayObject* view, MediatorMap* mediatorMap, ModalOptions options) {
    if (isShown(view))
        return;

    const EventTurn turn;
    Sprite* root = contextView();
    const auto shield = make<ModalView>(!options.canInteract);
    const auto onContextEnding = [this, view] { hide(view); };
    // Recorded before the view reaches the stage, so that a hide() called from there finds it.
    // With a mediator map, clearing the map hides the view too.
    shown_.push_back({view, shield, mediatorMap ? mediatorMap->clearing.add(this, onContextEnding) : Connection()});

    const int index = raiseTopViews();
    root->addChildAt(shield, index);
    root->addChildAt(view, index + 1);
    updateCovered();
    if (!isShown(view))
        return; // It closed itself on reaching the stage.

    if (Stage* stage = root->stage(); stage && !stage->focus())
        stage->setFocus(view);
    // Comes last, so a view that has already closed itself gets no mediator.
    if (mediatorMap)
        mediatorMap->createMediator(view);
}

void QZModal::hide(DisplayObject* view) {
    const auto found = std::ranges::find_if(shown_, [view](const Shown& entry) { return entry.view == view; });
    if (found == shown_.end())
        return;

    const EventTurn turn;
    // Taken off the list first, so a nested hide() of this view does nothing, while the local
    // entry keeps view and shield alive until the end.
    Shown entry = std::move(*found);
    shown_.erase(found);
    entry.contextEnding.cancel();
    // updateCovered() visits only the root's children, so a view about to leave must be unfrozen
    // here.
    setCovered(view, false);
    entry.shield->removeFromParent();
    view->removeFromParent();
    updateCovered();
}

void QZModal::hideAll() {
    const EventTurn turn;
    // Walks a copy, because hide() erases from shown_.
    for (const Shown& entry : std::vector(shown_))
        hide(entry.view);
}

bool QZModal::isShown(const DisplayObject* view) const {
    return std::ranges::any_of(shown_, [view](const Shown& entry) { return entry.view == view; });
}

void QZModal::addTopView(DisplayObject* topView) {
    topViews_.emplace_back(topView);
}

int QZModal::raiseTopViews() {
    Sprite* root = contextView();
    int index = root->numChildren();
    // With five children, two of them top views, these move to 4 and 3 and the result is 3. The
    // first one registered ends up highest.
    for (DisplayObject* topView : topViews_) {
        if (topView->parent() == root)
            root->setChildIndex(topView, --index);
    }
    return index;
}

void QZModal::updateCovered() {
    const std::vector<Ref<DisplayObject>> children = contextView()->children();
    bool covered = false;
    bool blocked = false;
    // Goes from the topmost child down, so each shield affects only what lies below it. Any shield
    // freezes popups, but only a blocking one takes away tab stops.
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (const auto* shield = dynamic_cast<ModalView*>(child->get())) {
            covered = true;
            blocked = blocked || shield->isBlocking();
            continue;
        }
        (*child)->setTabEnabled(!blocked);
        if (auto* sprite = dynamic_cast<Sprite*>(child->get()))
            sprite->setTabChildren(!blocked);
        setCovered(*child, covered);
    }
}

void QZModal::setCovered(DisplayObject* view, bool covered) {
    auto* frame = dynamic_cast<IPopupFrame*>(view);
    const auto* sprite = dynamic_cast<Sprite*>(view);
    // Stops when the state is unchanged, so inputs are frozen or unfrozen once per change.
    if (!frame || !sprite || std::exchange(frame->covered_, covered) == covered)
        return;
    for (IFreezable* input : sprite->childrenOf<IFreezable>()) {
        if (covered)
            input->freeze();
        else
            input->unfreeze();
    }
}

} // namespace zelk
