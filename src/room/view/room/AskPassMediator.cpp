/*
 * Sends the typed password with the table number from the view. The button calls join() at once,
 * Return calls it after ENTER_DELAY so that the text is read late enough, and Escape just closes
 * the popup.
 */
#include "room/view/room/AskPassMediator.h"

#include "components/Dialog.h"
#include "platform/events/Scheduler.h"
#include "room/model/SceneModel.h"

namespace zelk {
namespace {

/// Gives an input method the time to commit what it holds.
constexpr Millis ENTER_DELAY = 4 * Scheduler::FRAME;

} // namespace

void AskPassMediator::onRegister() {
    addClickListener(view()->btnOk, &AskPassMediator::join);
    view()->txtPass->addEventListener(KeyboardEvent::KEY_DOWN, this, &AskPassMediator::onKey);
    view()->txtPass->assignFocus();
}

void AskPassMediator::onKey(const KeyboardEvent& event) {
    if (event.key == Qt::Key_Return)
        scheduler().after(this, ENTER_DELAY, &AskPassMediator::join);
    else if (event.key == Qt::Key_Escape)
        close();
}

void AskPassMediator::join() {
    // Text and number are copied before close(), after which the view is no longer read.
    const QString password = view()->txtPass->text();
    const int boardNo = view()->boardNo;
    close();
    if (password.isEmpty())
        dialog_->show(u"Bàn bị khóa, bạn phải nhập mật khẩu mới vào được!"_s, u"LỖI"_s);
    else
        scene_->joinBoard(boardNo, password);
}

} // namespace zelk
