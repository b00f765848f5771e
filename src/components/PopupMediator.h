#pragma once

#include "framework/IQZModal.h"
#include "framework/QZMediator.h"

namespace zelk {

/// The mediator of a popup on the modal stack. A tap on the view's `btnClose`, if it has one, goes to `onClose`.
/// Unlike a plain `QZMediator` it leaves the view's children where the constructor put them.
template <class V>
class PopupMediator : public QZSignalMediator<V> {
protected:
    /// Hides the popup, which removes this mediator.
    void close() { modal_->hide(this->view()); }
    virtual void onClose() { close(); }

    void preRegister() override {
        if constexpr (requires(V * popup) { popup->btnClose; })
            this->addClickListener(this->view()->btnClose, [this] { onClose(); });
        this->onRegister();
    }

    Inject<IQZModal> modal_;
};

} // namespace zelk
