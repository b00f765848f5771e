/*
 * Pairs views with mediators by the exact runtime class of the view. A view that reaches the stage
 * inside the context view goes to createMediator, which builds the mediator and listens for the
 * view's departure; that listener leads to removeMediatorByView.
 */
#include "platform/injection/MediatorMap.h"

#include "platform/events/EventTurn.h"

#include <algorithm>

namespace zelk {

MediatorMap::MediatorMap(Sprite* contextView, Injector* injector) : contextView_(contextView), injector_(injector) {
    const auto onAdded = [this](Event& event) {
        auto* view = static_cast<DisplayObject*>(event.target());
        if (view->stage()) // An earlier listener may have taken it off again.
            createMediator(view);
    };
    contextView->addEventListener(Event::ADDED_TO_STAGE, this, onAdded, {.capture = true});
}

MediatorMap::~MediatorMap() = default;

void MediatorMap::map(std::type_index viewClass, Factory factory) {
    factories_[viewClass] = factory;
    // The context view may be on the stage already, so its mediator does not wait for an event.
    if (viewClass == typeid(*contextView_))
        createMediator(contextView_);
}

std::vector<std::type_index> MediatorMap::mappedViews() const {
    std::vector<std::type_index> views;
    views.reserve(factories_.size());
    for (const auto& [viewClass, factory] : factories_)
        views.push_back(viewClass);
    return views;
}

MediatorBase* MediatorMap::retrieveMediator(const DisplayObject* view) const {
    for (const Entry& entry : entries_) {
        if (entry.mediator->view_ == view)
            return entry.mediator.get();
    }
    return nullptr;
}

void MediatorMap::createMediator(DisplayObject* view) {
    const auto factory = factories_.find(typeid(*view));
    if (factory == factories_.end() || retrieveMediator(view))
        return;

    const EventTurn turn;
    const std::shared_ptr<MediatorBase> mediator = factory->second(*injector_);
    mediator->view_ = view;
    const auto onLeaving = [this, view] { removeMediatorByView(view); };
    // The entry is stored before preRegister, so a mediator that takes its view off the stage
    // while registering is found and removed.
    entries_.push_back({mediator, view->addEventListener(Event::REMOVED_FROM_STAGE, this, onLeaving)});
    mediator->preRegister();
}

void MediatorMap::removeMediatorByView(const DisplayObject* view) {
    const auto entry = std::ranges::find_if(entries_, [view](const Entry& e) { return e.mediator->view_ == view; });
    if (entry == entries_.end())
        return;

    const EventTurn turn;
    MediatorBase& mediator = *entry->mediator;
    // Handed over before the erase, because the reference is still used below. With the entry
    // gone, a repeated removal from within onRemove finds nothing and returns.
    EventTurn::releaseLater(entry->mediator);
    entry->leaving.cancel();
    entries_.erase(entry);

    mediator.cancelAll();
    mediator.onRemove();
}

void MediatorMap::clear() {
    // Without factories, a view that arrives during the teardown gets no mediator. The loop reads
    // the last entry afresh each time, since onRemove may remove others.
    factories_.clear();
    clearing.dispatch();
    while (!entries_.empty())
        removeMediator(entries_.back().mediator.get());
    cancelAll();
}

} // namespace zelk
