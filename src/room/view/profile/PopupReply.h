#pragma once

#include "components/Dialog.h"
#include "framework/IQZModal.h"
#include "room/components/LoadingProgress.h"
#include "room/services/ApiReply.h"

#include <functional>

namespace zelk {

/// Where a popup's request ends, whether or not the popup is still open when it does: the busy overlay hides, a
/// refusal shows its reason and leaves the popup, a failure shows `failure`, and an accepted request runs `accepted`
/// and closes the popup. Nothing of it touches the popup's controls.
struct PopupReply {
    Scope* owner;
    LoadingProgress* loading;
    Dialog* dialog;
    IQZModal* modal;
    Ref<DisplayObject> popup;

    ApiCallbacks callbacks(std::function<void(const ApiReply&)> accepted, QString failure) const {
        const PopupReply request = *this;
        return {owner,
                [request, accepted](const ApiReply& reply) {
                    request.loading->hide();
                    if (!reply.isOk())
                        return request.dialog->show(reply.reason());
                    accepted(reply);
                    request.modal->hide(request.popup);
                },
                [request, failure] {
                    request.loading->hide();
                    request.dialog->show(failure);
                }};
    }
};

} // namespace zelk
