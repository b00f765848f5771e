/*
 * Copies uid and ip from the shared ViewedUser when execute() runs, and hands both reply handlers
 * to the request. Each handler checks that ViewedUser still names that uid before it touches a
 * popup or dialog.
 */
#include "room/view/profile/ViewUserDetailCommand.h"

#include "components/Dialog.h"
#include "room/model/ViewedUser.h"
#include "room/services/IApi.h"
#include "room/view/profile/UserDetailView.h"

namespace zelk {
namespace {

constexpr int APP = 2;

} // namespace

void ViewUserDetailCommand::execute() {
    const std::optional<QString> uid = viewedUser_->uid;
    if (!uid)
        return;
    uid_ = *uid;
    ip_ = viewedUser_->ip;
    api_->getUserDetail(uid_, APP, {this, &ViewUserDetailCommand::onReply, &ViewUserDetailCommand::onFailed});
}

void ViewUserDetailCommand::onReply(const ApiReply& reply) {
    if (!viewedUser_->isViewingUser(uid_))
        return;
    // A reply whose "i" differs from the requested uid is handled as a failure, just like one that
    // is no object.
    if (!reply.json.isObject() || Json::toText(reply[u"i"]) != uid_)
        return onFailed();
    if (UserDetailView* open = UserDetailMediator::shown())
        modal_->hide(open);
    // Closing the popup that was open let go of the player.
    viewedUser_->uid = uid_;
    viewedUser_->ip = ip_;
    modal_->show(make<UserDetailView>(reply.json, uid_, ip_), mediatorMap());
}

void ViewUserDetailCommand::onFailed() {
    // Without this check a late failure would clear the player that a newer request is loading.
    if (!viewedUser_->isViewingUser(uid_))
        return;
    dialog_->show(u"Lỗi! Không lấy được thông tin người chơi"_s);
    viewedUser_->setViewingNoneUser();
}

} // namespace zelk
