#pragma once

#include "platform/display/Sprite.h"
#include "platform/injection/Actor.h"
#include "platform/input/InputEvents.h"

namespace zelk {

/// What the mediator map knows of a mediator. Derive from `Mediator<View>`.
class MediatorBase : public Actor {
protected:
    /// The view has reached the stage. Until here there is no `view()`.
    virtual void onRegister() {}
    /// The view is leaving it. The mediator's listeners, timers, tweens and requests have already ended.
    virtual void onRemove() {}
    virtual void preRegister() { onRegister(); }

    DisplayObject* viewComponent() const { return view_; }

    template <class E, class F>
    Connection addViewListener(EventType<E> type, F listener, ListenOptions options = {}) {
        return view_->addEventListener(type, delivery::ownerFor(this, listener), listener, options);
    }

    template <class F>
    Connection addClickListener(DisplayObject* target, F listener) {
        return target->addEventListener(MouseEvent::CLICK, delivery::ownerFor(this, listener), listener);
    }

private:
    friend class MediatorMap;

    Ref<DisplayObject> view_;
};

/// Connects one view to the models, signals and services of a context, for as long as the view is on the stage.
template <class V>
class Mediator : public MediatorBase {
public:
    using View = V;

protected:
    V* view() const { return static_cast<V*>(viewComponent()); }
};

} // namespace zelk
