#pragma once

#include "board/logic/PlayLogic.h"
#include "board/model/BoardModel.h"
#include "board/model/PlayModel.h"
#include "board/signals/PlaySignals.h"
#include "board/signals/TableSignals.h"
#include "board/signals/ViewSignals.h"
#include "platform/injection/Mediator.h"
#include "room/signals/ShellSignals.h"

namespace zelk {

/// The base of the table's mediators. They talk through some forty signals, which they name by class where they use
/// them: `on<StopGameSignal>(&M::close)`, `signal<ArrangeCardSignal>()->dispatch()`.
template <class V>
class TableMediator : public Mediator<V> {
protected:
    template <class S>
    S* signal() const {
        return this->injector()->template get<S>();
    }

    template <class S, class F>
    void on(F listener, int priority = 0) {
        signal<S>()->add(delivery::ownerFor(this, listener), listener, priority);
    }

    template <class S, class F>
    void once(F listener) {
        signal<S>()->addOnce(delivery::ownerFor(this, listener), listener);
    }

    /// The view leaves the table, and takes this mediator with it, when `S` is dispatched.
    template <class S>
    void leaveOn() {
        on<S>([this] { leave(); });
    }

    void leave() const { signal<RemoveViewSignal>()->dispatch(this->view(), {}); }

    void showView(DisplayObject* shown, const QString& name, int slot = ViewSlot::NONE, bool asDialog = false) const {
        signal<ShowViewSignal>()->dispatch(shown, slot, name, asDialog);
    }

    /// A passing notice; none clears those that show.
    void notify(const std::optional<QString>& text) const { signal<ShowTimeOutMsgSignal>()->dispatch(text); }

    Inject<BoardModel> board_;
    Inject<PlayModel> play_;
    Inject<PlayLogic> playLogic_;
};

} // namespace zelk
