#pragma once

#include "framework/Child.h"
#include "platform/injection/Mediator.h"

namespace zelk {

/// A mediator that lays its view's declared children out once more before it registers.
template <class V>
class QZMediator : public Mediator<V> {
protected:
    void preRegister() override {
        ChildSlot::layOutAll(this->view());
        this->onRegister();
    }
};

/// A `QZMediator` with short forms for listening to signals until it is removed.
template <class V>
class QZSignalMediator : public QZMediator<V> {
protected:
    template <class S, class F>
    Connection addToSignal(const S& signal, F handler) {
        return signal->add(delivery::ownerFor(this, handler), handler);
    }

    template <class S, class F>
    Connection addOnceToSignal(const S& signal, F handler) {
        return signal->addOnce(delivery::ownerFor(this, handler), handler);
    }
};

} // namespace zelk
