/*
 * Collects a message for a picture and posts both to Facebook. The dialog's mediator dispatches
 * the picture and the full text and closes at once; FbShareCmd then signs in if need be, posts,
 * and reports the outcome in a dialog of its own.
 */
#include "board/view/ShareDialog.h"

#include "components/Dialog.h"
#include "framework/ViewUtils.h"
#include "platform/Platform.h"
#include "platform/device/SocialSignIn.h"

namespace zelk {
namespace {

const QStringList PUBLISHING{u"publish_actions"_s};

} // namespace

ShareDialog::ShareDialog(QImage picture, QString link)
    : PopupZelk(332, 232, u"Tải Ảnh Lên Facebook"_s), fbImg(std::move(picture)), url(std::move(link)) {
    txtMsg->setMaxChars(MAX_CHARS);
    txtMsg->setFontSize(20);
    txtMsg->setReturnKeyLabel(Qt::EnterKeyGo);
    txtMsg->setShowBg(true);
    txtMsg->setBorderThickness(1);
    ViewUtils::alignCenterHor(btnOk, bg);
    // The button straddles the lower edge of the popup, which is 232 high: a button of height 40
    // gets y = 212.
    btnOk->setY(232 - btnOk->height() / 2);
}

QString ShareDialog::postText() const {
    // MAX_CHARS limits only what is typed; the replay line is added on top of it.
    return txtMsg->text() + u"\nXem lại ván chơi: "_s + url;
}

void ShareDialogMediator::onRegister() {
    addClickListener(view()->btnOk, &ShareDialogMediator::share);
    // The keyboard's return key shares just as the button does.
    view()->txtMsg->addEventListener(KeyboardEvent::KEY_DOWN, this, [this](const KeyboardEvent& event) {
        if (event.key == Qt::Key_Return)
            share();
    });
}

void ShareDialogMediator::share() {
    fbShareSignal_->dispatch(view()->fbImg, view()->postText());
    close();
}

void FbShareCmd::execute(const QImage& img, const QString& msg) {
    // Signing in and posting finish after execute() has returned, so the command is kept alive
    // until onPostImgDone() releases it.
    detain();
    SocialSignIn& social = *platform().social;
    // Picture and text are captured by value, because the references may be gone by the time the
    // sign-in is done.
    const auto post = [this, img, msg] {
        platform().social->postPicture(img, msg, {this, &FbShareCmd::onPostImgDone});
    };
    // An existing token skips the sign-in. Otherwise any outcome but SignedIn is reported as a
    // failed share, which also releases the command.
    if (!social.accessToken().isEmpty())
        return post();
    social.signIn(PUBLISHING, {this, [this, post](SocialSignIn::Outcome outcome) {
                                   if (outcome == SocialSignIn::Outcome::SignedIn)
                                       post();
                                   else
                                       onPostImgDone(false);
                               }});
}

void FbShareCmd::onPostImgDone(bool posted) {
    dialog_->show(posted ? u"Chia sẻ lên Facebook thành công."_s : u"Chia sẻ lên Facebook thất bại."_s, u"Thông Báo"_s,
                  {u"Đồng ý"_s});
    release();
}

} // namespace zelk
