#pragma once

#include "components/Dialog.h"
#include "platform/injection/Mediator.h"
#include "room/view/account/AccountForm.h"

namespace zelk {

/// What the mediators of the login screen and of the registration form do alike.
template <class V>
class AccountFormMediator : public Mediator<V> {
protected:
    /// Shows the message box, with the form frozen under it.
    void showOver(AccountForm* form, const QString& message) {
        dialog_->show(message);
        form->freeze();
        const auto thaw = [form] {
            if (form->isVisible())
                form->unfreeze();
        };
        dialog_->addEventListener(Event::REMOVED_FROM_STAGE, this, thaw, {.once = true});
    }

    /// Submits on the button, and on Enter in the form's last input.
    void submitOn(DisplayObject* button, NativeText* lastInput, const std::function<void()>& submit) {
        this->addClickListener(button, submit);
        lastInput->addEventListener(KeyboardEvent::KEY_DOWN, this, [submit](KeyboardEvent& event) {
            if (event.key == Qt::Key_Return) {
                event.stopPropagation();
                submit();
            }
        });
    }

private:
    Inject<Dialog> dialog_;
};

} // namespace zelk
