/*
 * Sets up the gift code popup and carries a typed code to the server. A click on the button runs
 * redeem(), which turns away a second request while one is out, checks that a code was typed, and
 * sends it. The outcome goes to the popup's error line or to a dialog, depending on the reply and
 * on whether the popup is still open.
 */
#include "exchangedmoney/GiftcodeView.h"

#include "components/Dialog.h"
#include "framework/QZUtils.h"
#include "platform/http/Json.h"
#include "room/components/LoadingProgress.h"
#include "room/services/IApi.h"

namespace zelk {

GiftcodeView::GiftcodeView() : PopupZelk(350, 245, u"MÃ QUÀ TẶNG"_s) {
    txtDesc->setWordWrap(true);
    txtCode->setMaxChars(12);
    txtCode->setFontSize(22);
    txtCode->setBorderThickness(1);
    txtCode->setBorderColor(0x7A4A1E);
    txtCode->setBorderCornerSize(10);
    txtCode->setTextAlign(TextAlign::Center);
    txtCode->hint(u"Mã quà tặng"_s, 17);
    setErrorText(false);
}

// Hiding replaces the text as well, so with the default message the previous error is cleared.
void GiftcodeView::setErrorText(bool show, const QString& message) {
    txtError->setVisible(show);
    txtError->setText(message);
}

void GiftcodeMediator::onRegister() {
    addClickListener(view()->btnOk, &GiftcodeMediator::redeem);
    view()->txtCode->assignFocus();
}

void GiftcodeMediator::redeem() {
    GiftcodeView* popup = view();
    if (isRequestDone_.isOut()) {
        popup->setErrorText(true, u"Giao dịch đang được xử lý, vui lòng đợi giây lát!"_s);
        return;
    }
    const QString code = popup->txtCode->text();
    if (code.isEmpty()) {
        popup->setErrorText(true, u"Vui lòng nhập mã quà tặng!"_s);
        return;
    }
    popup->setErrorText(false);
    const auto finish = isRequestDone_.start(popup, modal_, loading_);
    // The callbacks hold the view and the dialog themselves and not this mediator, which may be
    // gone when the reply comes.
    const Ref<GiftcodeView> kept(popup);
    Dialog* dialog = dialog_;
    api_->payGiftCode(code, {eventDispatcher(),
                             [finish, kept, dialog](const ApiReply& reply) {
                                 // Called before the reply is looked at, because its answer
                                 // decides whether the popup may still be written to.
                                 const bool isOpen = finish();
                                 if (reply.isOk()) {
                                     if (isOpen)
                                         kept->setErrorText(false);
                                     dialog->show(u"Giao dịch thành công.\nSố Bảo nhận được là "_s +
                                                  QZUtils::insertDots(Json::toLong(reply[u"amount"])) + u" Bảo."_s);
                                 } else if (reply.isRefused() && isOpen) {
                                     kept->setErrorText(true, reply.reason());
                                 }
                             },
                             [finish, kept] {
                                 if (finish())
                                     kept->setErrorText(true, u"Giftcode không tồn tại hoặc đã được sử dụng!!!"_s);
                             }});
}

} // namespace zelk
