/*
 * Shows the player's gender as one of three radio buttons and sends a change to the server. The
 * mediator preselects the stored value on registering; submit() compares the choice with it and
 * hands the reply to PopupReply, which hides the busy overlay and closes the popup on success. The
 * user model changes only after the server accepts.
 */
#include "room/view/profile/GenderChoiceView.h"

#include "components/Dialog.h"
#include "framework/ViewUtils.h"
#include "room/components/LoadingProgress.h"
#include "room/model/LdrModel.h"
#include "room/services/IApi.h"
#include "room/signals/PlayerSignals.h"
#include "room/view/profile/PopupReply.h"

namespace zelk {

GenderChoiceView::GenderChoiceView() : PopupZelk(332, 232, u"Sửa Giới Tính"_s) {
    for (CustomRadio* radio : {radioNam.get(), radioNu.get(), radioNone.get()})
        radio->setGroupName(u"rdGenderType"_s);
    ViewUtils::alignCenterHor(btnChange, bg);
}

// "F" is the fallback, returned also when no radio is selected.
QString GenderChoiceView::chosen() const {
    if (radioNone->isSelected())
        return u"N"_s;
    return radioNam->isSelected() ? u"M"_s : u"F"_s;
}

// Values other than "M" and "F", the empty text included, select the third radio.
void GenderChoiceView::choose(const QString& gender) {
    (gender == u"M" ? radioNam : gender == u"F" ? radioNu : radioNone)->setSelected(true);
}

void GenderChoiceMediator::onRegister() {
    view()->choose(ldrModel_->userVO->gender);
    addClickListener(view()->btnChange, &GenderChoiceMediator::submit);
}

void GenderChoiceMediator::submit() {
    const QString gender = view()->chosen();
    // An unchanged choice sends nothing and leaves the popup open.
    if (gender == ldrModel_->userVO->gender)
        return;
    loading_->show();
    LdrModel* ldrModel = ldrModel_.get();
    MyUserContainerVOChangedSignal* changed = identityChangedSignal_.get();
    const auto accepted = [ldrModel, changed](const ApiReply& reply) {
        // The server's answer is stored, not the choice sent, and before the dispatch, since
        // listeners are handed this same object.
        ldrModel->userVO->gender = Json::toText(reply[u"gender"]);
        changed->dispatch(*ldrModel->userVO);
    };
    const PopupReply reply{eventDispatcher(), loading_.get(), dialog_.get(), modal_.get(), view()};
    api_->changeGender(gender, reply.callbacks(accepted, u"Đổi giới tính thất bại"_s));
}

} // namespace zelk
