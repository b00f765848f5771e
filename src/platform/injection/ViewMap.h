#pragma once

#include "platform/display/Sprite.h"
#include "platform/injection/Injector.h"

namespace zelk {

/// Hands a context's injector to the module views that reach the stage inside its context view.
class ViewMap : public Scope {
public:
    ViewMap(Sprite* contextView, Injector* injector) : contextView_(contextView), injector_(injector) {}

    template <class V>
    void mapType() {
        const auto onAdded = [this](Event& event) {
            if (auto* view = dynamic_cast<V*>(event.target()))
                view->setParentInjector(injector_);
        };
        contextView_->addEventListener(Event::ADDED_TO_STAGE, this, onAdded, {.capture = true});
    }

private:
    Sprite* contextView_;
    Injector* injector_;
};

} // namespace zelk
