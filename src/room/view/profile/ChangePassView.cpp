/*
 * Lets the player replace their password. The mediator's submit() reads the three fields, has
 * checkNewPassword() judge them on the device, and either shows the refusal or sends the pair to
 * the server. The reply is handled by lambdas that hold the dialog, the modal layer and the popup
 * themselves, so they don't depend on the mediator. A login stored on the device is updated once
 * the server has accepted the change.
 */
#include "room/view/profile/ChangePassView.h"

#include "components/Dialog.h"
#include "framework/QZUtils.h"
#include "framework/ViewUtils.h"
#include "room/model/LdrModel.h"
#include "room/services/IApi.h"

namespace zelk {
namespace {

// The refusal text in checkNewPassword() spells this number out, so the two have to change
// together.
constexpr int SHORTEST = 6;
constexpr int LONGEST = 25;
constexpr StaticText TITLE = u"THÔNG BÁO";

} // namespace

ChangePassView::ChangePassView() : PopupZelk(320, 250, u"Đổi Mật Khẩu"_s) {
    const std::pair<NativeText*, QString> fields[]{{oldPass, u"Nhập mật khẩu hiện tại"_s},
                                                   {newPass, u"Nhập mật khẩu mới"_s},
                                                   {newPassConfirm, u"Xác nhận mật khẩu mới"_s}};
    for (auto [field, hint] : fields) {
        field->hint(hint, 15);
        field->setDisplayAsPassword(true);
        field->setFontSize(20);
        field->setBorderThickness(1);
        field->setShowBg(true);
        // The keyboard offers "next" on the first two fields and "go" on the last.
        field->setReturnKeyLabel(field == newPassConfirm.get() ? Qt::EnterKeyGo : Qt::EnterKeyNext);
        ViewUtils::alignCenterHor(field, bg);
    }
    // Registration sets no limit to the length, so neither may the current password.
    newPass->setMaxChars(LONGEST);
    newPassConfirm->setMaxChars(LONGEST);
    ViewUtils::alignCenterHor(btnChange, bg);
}

// The first rule broken decides the message, so the order matters. With "abcdef", "abc" and an
// empty confirmation, the player is told about the confirmation and not about the short password.
QString checkNewPassword(const QString& current, const QString& wanted, const QString& confirmed,
                         const QString& displayName) {
    if (current.isEmpty())
        return u"Bạn phải điền mật khẩu"_s;
    if (wanted.isEmpty())
        return u"Bạn phải điền mật khẩu mới"_s;
    if (confirmed.isEmpty())
        return u"Bạn phải điền vào ô xác nhận mật khẩu"_s;
    if (wanted.size() < SHORTEST)
        return u"Mật khẩu mới phải có từ 6 kí tự trở lên"_s;
    // The digit runs are refused anywhere in the password, so "abc1234567" fails on "123456". The
    // display name counts only when it is the whole password, in the same case.
    if (wanted.contains(u"111111") || wanted.contains(u"123456") || wanted.contains(u"123123") || wanted == displayName)
        return u"Mật khẩu quá đơn giản. Bạn vui lòng chọn mật khẩu khác."_s;
    if (wanted == current)
        return u"Mật khẩu mới phải khác với mật khẩu cũ."_s;
    if (confirmed != wanted)
        return u"Xác nhận mật khẩu không chính xác, mật khẩu xác nhận phải trùng với mật khẩu mới."_s;
    return {};
}

void ChangePassMediator::onRegister() {
    addClickListener(view()->btnChange, &ChangePassMediator::submit);
}

void ChangePassMediator::submit() {
    // Copied out of the fields before sending, so that the reply handler compares and stores what
    // was sent, whatever the fields hold by then.
    const ChangePassData sent{view()->oldPass->text(), view()->newPass->text()};
    if (const QString refusal =
            checkNewPassword(sent.pass, sent.newPass, view()->newPassConfirm->text(), ldrModel_->userVO->name);
        !refusal.isEmpty())
        return dialog_->show(refusal);

    // The answer is the player's, whether or not the popup is still open.
    IQZModal* modal = modal_.get();
    Dialog* dialog = dialog_.get();
    const Ref<ChangePassView> popup = view();
    const auto closeOnAnswer = [modal, popup](bool) { modal->hide(popup); };
    const auto onReply = [dialog, sent, closeOnAnswer](const ApiReply& reply) {
        if (reply.isOk()) {
            // Only a login that the device remembers is kept up to date.
            if (QZUtils::username() && QZUtils::pass() == sent.pass)
                QZUtils::setPass(sent.newPass);
            // The popup stays under the message and is hidden once the player answers it; a
            // refusal by the server ends the same way.
            dialog->show(u"Thay đổi mật khẩu thành công."_s, TITLE, {}, {dialog, closeOnAnswer});
        } else {
            dialog->show(reply.reason(), TITLE, {}, {dialog, closeOnAnswer});
        }
    };
    // No closing callback here: the popup stays open with its fields, ready for another try.
    const auto onFailed = [dialog] {
        dialog->show(
            u"Có lỗi xảy ra trong quá trình thay đổi mật khẩu, hãy thử lại hoặc liên hệ với Mod để được hỗ trợ."_s);
    };
    api_->changePassword(sent, {eventDispatcher(), onReply, onFailed});
}

} // namespace zelk
