/*
 * Keeps the views that come and go over the table in `layers_`, each with its slot, its name and
 * the child that was really added to the container. Showing a view first clears out what it
 * replaces, then inserts it at the depth its slot calls for. Dialogs are wrapped in a
 * `DialogView`, and a tap outside one hides it without removing it, so the same content can be
 * shown again. Signals drive all of this, and tab stops are worked out anew after each show, hide
 * or remove request.
 */
#include "board/view/ViewManager.h"

#include "components/PopupZelk.h"
#include "framework/Consts.h"

#include <ranges>

namespace zelk {

DialogView::DialogView(DisplayObject* content) : content_(content) {
    // The fill is fully transparent; it gives the dialog a canvas-sized area that taps can land
    // on.
    graphics().drawRect(QRectF(0, 0, Consts::GAME_WIDTH, Consts::GAME_HEIGHT), rgba(Colors::BLACK, 0));
    addChild(content);
}

bool DialogView::isOutside(const MouseEvent& tap) const {
    if (tap.targetObject() == this)
        return true;
    const auto* frame = dynamic_cast<const DimmingFrame*>(content_);
    if (!frame || tap.targetObject() != frame)
        return false;
    // A tap that lands on the frame itself may still lie over one of its children, so it counts as
    // outside only if no visible child other than the blur is under it.
    return std::ranges::none_of(frame->children(), [&](const DisplayObject* child) {
        return child != frame->bgBlur.get() && child->isVisible() && child->hitTestPoint(tap.stagePosition);
    });
}

void ViewManagerMediator::onRegister() {
    showViewSignal_->add(this, &ViewManagerMediator::onShowView);
    hideViewSignal_->add(this, &ViewManagerMediator::onHideView);
    removeViewSignal_->add(this, &ViewManagerMediator::onRemoveView);
}

void ViewManagerMediator::onRemove() {
    // Views shown without a slot are left in place.
    removeWhere([](const Layer& layer) { return layer.slot != ViewSlot::NONE; });
}

void ViewManagerMediator::onShowView(DisplayObject* content, int slot, const QString& name, bool asDialog) {
    // Holds the content through the call, since `removeWhere` may drop the layer that refers to
    // it.
    const Ref<DisplayObject> kept = content;
    // A dialog that was only hidden still has its layer, so it is made visible again in its old
    // holder and depth.
    if (const Layer* shown = layerOf(content); asDialog && shown && shown->isDialog()) {
        shown->holder->setVisible(true);
        updateTabStops();
        return;
    }

    // A dialog replaces a layer of the same name. A plain view leaves that layer on screen but
    // takes over its name, so a later removal by name finds the newer one.
    const auto hasName = [&](const Layer& layer) { return !name.isEmpty() && layer.name == name; };
    removeWhere([&](const Layer& layer) {
        return layer.content == content || (slot != ViewSlot::NONE && layer.slot == slot) ||
               (asDialog && hasName(layer));
    });
    for (Layer& layer : layers_)
        if (hasName(layer))
            layer.name.clear();

    const Ref<DisplayObject> holder = asDialog ? Ref<DisplayObject>(wrap(content)) : kept;
    // Must follow the removals, which shift the indices of the children.
    const int depth = depthFor(slot);
    layers_.push_back({content, holder, slot, name});
    view()->addChildAt(holder, depth);
    updateTabStops();
}

void ViewManagerMediator::onHideView(DisplayObject* content) {
    if (const Layer* layer = layerOf(content); layer && layer->isDialog())
        layer->holder->setVisible(false);
    updateTabStops();
    // Sent even when the content was no dialog and nothing was hidden.
    hideViewFinishedSignal_->dispatch(content);
}

void ViewManagerMediator::onRemoveView(DisplayObject* content, const QString& name) {
    removeWhere(
        [&](const Layer& layer) { return layer.content == content || (!name.isEmpty() && layer.name == name); });
    updateTabStops();
}

Ref<DialogView> ViewManagerMediator::wrap(DisplayObject* content) {
    Ref<DialogView> dialog = make<DialogView>(content);
    addClickListener(dialog, [this, content, catcher = dialog.get()](MouseEvent& tap) {
        if (catcher->isOutside(tap))
            onHideView(content);
    });
    return dialog;
}

// The result points into `layers_`, so it must not be used after a layer is added or removed.
ViewManagerMediator::Layer* ViewManagerMediator::layerOf(const DisplayObject* content) {
    const auto found = std::ranges::find_if(
        layers_, [&](const Layer& layer) { return layer.content == content && view()->contains(content); });
    return found == layers_.end() ? nullptr : &*found;
}

// Views that have taken themselves off are forgotten on the way.
void ViewManagerMediator::removeWhere(const std::function<bool(const Layer&)>& test) {
    const auto stays = [&](const Layer& layer) { return view()->contains(layer.content) && !test(layer); };
    const auto going = std::ranges::stable_partition(layers_, stays);
    // A copy, because calls made while a view leaves may change `layers_` during the loop; its
    // references also keep the holders alive until they are removed.
    const std::vector<Layer> gone(going.begin(), going.end());
    layers_.erase(going.begin(), going.end());
    // Only now, because a view that leaves may ask for others to be shown or removed.
    for (const Layer& layer : gone)
        view()->removeChild(layer.holder);
}

// Finds the lowest child whose slot is higher, or the top if there is none. With slots 1 and 3 at
// indices 0 and 1, slot 2 goes in at 1; a second slot 3 goes on top.
int ViewManagerMediator::depthFor(int slot) const {
    int depth = view()->numChildren();
    for (const Layer& layer : layers_)
        if (const int index = view()->getChildIndex(layer.holder); layer.slot > slot && index != -1)
            depth = std::min(depth, index);
    return depth;
}

// The Tab key stays out of whatever lies below a dialog.
void ViewManagerMediator::updateTabStops() {
    // Walks from the top down, so the topmost visible dialog keeps its own tab stops and
    // everything beneath it loses them. A hidden dialog covers nothing.
    bool covered = false;
    for (DisplayObject* child : view()->children() | std::views::reverse) {
        if (auto* sprite = dynamic_cast<Sprite*>(child))
            sprite->setTabChildren(!covered);
        covered = covered || (child->isVisible() && dynamic_cast<DialogView*>(child));
    }
}

} // namespace zelk
