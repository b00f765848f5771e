#pragma once

#include "platform/injection/CommandMap.h"
#include "platform/injection/MediatorMap.h"
#include "platform/injection/ViewMap.h"

namespace zelk {

struct ContextEvent {
    static constexpr EventType<Event> SHUTDOWN{"contextShutdown"};
};

/// An injector with the maps that use it, around one view, which owns it. The context is its own event bus.
/// Make one with `startContext`.
class Context : public RefCounted, public EventDispatcher {
public:
    Sprite* contextView() const { return contextView_; }
    Injector* injector() { return &injector_; }
    CommandMap* commandMap() { return &commandMap_; }
    MediatorMap* mediatorMap() { return &mediatorMap_; }
    ViewMap* viewMap() { return &viewMap_; }

    /// Starts now if the view is on the stage, and otherwise when it gets there.
    void startWhenOnStage();

protected:
    /// With a parent injector, the context sees all that the parent maps, and keeps its own mappings to itself.
    explicit Context(Sprite* contextView, Injector* parentInjector = nullptr);
    ~Context() override;

    /// Makes the mappings.
    virtual void startup() = 0;
    /// Announces the shutdown, then ends the mappings, commands and mediators and all that the single instances wait
    /// for. Their memory goes with the context's.
    void tearDown();
    Context* parentContext() const { return parent_; }

    /// Puts each event of `signal` on the bus, until the context ends.
    template <std::derived_from<Event> E>
    void relay(Signal<E>* signal) {
        signal->add(this, [this](const E& event) { dispatchEvent(E(event)); });
    }

private:
    Ref<Context> parent_;
    Sprite* contextView_;
    Injector injector_;
    CommandMap commandMap_;
    MediatorMap mediatorMap_;
    ViewMap viewMap_;
};

template <std::derived_from<Context> C, class... Args>
Ref<C> startContext(Args&&... args) {
    Ref<C> context = make<C>(std::forward<Args>(args)...);
    context->startWhenOnStage();
    return context;
}

} // namespace zelk
