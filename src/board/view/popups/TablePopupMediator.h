#pragma once

#include "components/PopupMediator.h"

namespace zelk {

/// The mediator of a popup that the table opened. The popup goes with the table, so that it never covers the lobby.
template <class V>
class TablePopupMediator : public PopupMediator<V> {
protected:
    void onRemove() override {
        if (this->view()->stage())
            this->modal_->hide(this->view());
    }
};

} // namespace zelk
