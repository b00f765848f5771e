#pragma once

#include "components/Dialog.h"
#include "platform/injection/Injector.h"
#include "room/signals/SessionSignals.h"

namespace zelk {

/// An error whose only way out is "Tải lại": however the box is closed, the client signs in again.
class ReloadOffer : public Scope {
public:
    void show(const QString& message) {
        dialog_->show(message, u"LỖI"_s, {u"Tải lại"_s}, {this, [this] { reconnectSignal_->dispatch(); }});
    }

private:
    Inject<Dialog> dialog_;
    Inject<ReconnectSignal> reconnectSignal_;
};

} // namespace zelk
