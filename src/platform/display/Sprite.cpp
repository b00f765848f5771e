/*
 * Keeps the child list, the parent pointers and the stage of each object in step while listeners
 * may change the tree in mid-operation. Adding puts the child fully in place before announcing it,
 * whereas removing announces first, while the child still has its parent and stage. Both therefore
 * look again at the parent after code that may have run listeners.
 */
#include "platform/display/Sprite.h"

#include "platform/display/Stage.h"
#include "platform/events/EventTurn.h"

#include <algorithm>

namespace zelk {

// Children may be held elsewhere and outlive the sprite, so they must not keep a pointer to it.
Sprite::~Sprite() {
    for (DisplayObject* child : children_)
        child->parent_ = nullptr;
}

void Sprite::addChild(DisplayObject* child) {
    addChildAt(child, std::numeric_limits<int>::max());
}

void Sprite::addChildAt(DisplayObject* child, int index) {
    if (!child || child->contains(this))
        return;
    const EventTurn turn;
    // Leaving the old parent drops that parent's reference, which may be the last one.
    const Ref<DisplayObject> held = child;
    if (child->parent_ != this)
        child->removeFromParent();
    if (child->parent_) { // It was ours already, or a listener has just given it a new place.
        setChildIndex(child, index);
        return;
    }

    // The count is read after the child has left its old place. With three children, index 99
    // inserts at 3 and index -5 at 0.
    children_.insert(children_.begin() + std::clamp(index, 0, numChildren()), held);
    child->parent_ = this;
    child->invalidatePlacement();
    if (stage_) {
        setStage(*child, stage_);
        announceAdded(*child);
    }
}

void Sprite::removeChild(DisplayObject* child) {
    if (!child || child->parent_ != this)
        return;
    const EventTurn turn;
    const Ref<DisplayObject> held = child;
    announceRemoved(*child);
    if (child->parent_ != this) // A listener has moved or removed it.
        return;

    // `forget` needs the parent and the painted area, so it runs before both are cleared below.
    if (stage_)
        stage_->forget(*child);
    child->invalidatePlacement();
    std::erase(children_, held);
    child->parent_ = nullptr;
    setStage(*child, nullptr);
}

Ref<DisplayObject> Sprite::removeChildAt(int index) {
    Ref<DisplayObject> child = getChildAt(index);
    removeChild(child);
    return child;
}

void Sprite::removeChildren() {
    // Walks a copy, as `removeChild` erases from the list itself.
    for (const auto& child : std::vector(children_))
        removeChild(child);
}

DisplayObject* Sprite::getChildAt(int index) const {
    return index >= 0 && index < numChildren() ? children_[index].get() : nullptr;
}

DisplayObject* Sprite::getChildByName(const QString& name) const {
    const auto found = std::ranges::find(children_, name, [](const DisplayObject* child) { return child->name(); });
    return found == children_.end() ? nullptr : found->get();
}

int Sprite::getChildIndex(const DisplayObject* child) const {
    const auto found = std::ranges::find(children_, child, &Ref<DisplayObject>::get);
    return found == children_.end() ? -1 : static_cast<int>(found - children_.begin());
}

void Sprite::setChildIndex(DisplayObject* child, int index) {
    const int from = getChildIndex(child);
    if (from < 0)
        return;
    // The index counts in the list without the child: moving A to 2 in A, B, C gives B, C, A.
    const int to = std::clamp(index, 0, numChildren() - 1);
    if (from == to)
        return;
    const Ref<DisplayObject> held = child;
    children_.erase(children_.begin() + from);
    children_.insert(children_.begin() + to, held);
    child->invalidatePlacement();
}

void Sprite::swapChildren(DisplayObject* first, DisplayObject* second) {
    const int firstIndex = getChildIndex(first);
    const int secondIndex = getChildIndex(second);
    if (firstIndex < 0 || secondIndex < 0)
        return;
    std::swap(children_[firstIndex], children_[secondIndex]);
    first->invalidatePlacement();
    second->invalidatePlacement();
}

void Sprite::setStage(DisplayObject& object, Stage* stage) {
    object.stage_ = stage;
    object.paintedArea_ = {};
    if (!stage)
        object.dropRendering();
    for (DisplayObject* child : object.childList())
        setStage(*child, stage);
}

// Listeners add and remove children as they go; `announced_` makes each object hear of each stay exactly once.

void Sprite::announceAdded(DisplayObject& object) {
    // The flag changes before the event goes out, so a listener that causes another announcement
    // can't make the object hear twice.
    if (object.stage_ && !std::exchange(object.announced_, true))
        object.dispatchEvent(Event(Event::ADDED_TO_STAGE));
    // If a listener took the object off again, `announced_` is false and the walk stops; children
    // that have since moved elsewhere are skipped.
    for (const auto& child : std::vector(object.childList()))
        if (object.announced_ && child->parent_ == &object)
            announceAdded(*child);
}

void Sprite::announceRemoved(DisplayObject& object) {
    if (std::exchange(object.announced_, false))
        object.dispatchEvent(Event(Event::REMOVED_FROM_STAGE));
    for (const auto& child : std::vector(object.childList()))
        if (!object.announced_ && child->parent_ == &object)
            announceRemoved(*child);
}

} // namespace zelk
