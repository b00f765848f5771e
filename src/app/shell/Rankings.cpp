/*
 * Sends two requests for each tap and joins their replies in one popup, whichever comes first. The
 * lists create the popup; the player's own ranks are added to it or wait in myRanks_.
 */
#include "app/shell/Rankings.h"

#include "components/Dialog.h"
#include "framework/IQZModal.h"
#include "room/components/LoadingProgress.h"
#include "room/model/MyUserModel.h"
#include "room/services/IApi.h"
#include "room/view/ranking/TopView.h"

namespace zelk {

Rankings::Rankings() {
    root()->btnRanking->addEventListener(MouseEvent::CLICK, this, &Rankings::request);
}

void Rankings::request() {
    tap_.cancelAll();
    // Forgetting the former popup and ranks keeps the new replies from being mixed with those of
    // an earlier tap.
    popup_ = nullptr;
    myRanks_.reset();
    loading_->show();
    const auto onTopFailed = [this] {
        loading_->hide();
        dialog_->show(u"Không lấy được thông tin bảng xếp hạng"_s);
    };
    api_->getTop({&tap_, [this](const ApiReply& reply) { onTop(reply.json.toObject()); }, onTopFailed});
    // The id is sent in base 36: 1295 becomes "zz", since 35 * 36 + 35 = 1295.
    api_->getMyTop(
        QString::number(me_->uid.toLongLong(), 36),
        {&tap_, [this](const ApiReply& reply) { onMyRanks(reply.json.toObject()); }, [this] { loading_->hide(); }});
}

void Rankings::onTop(const QJsonObject& reply) {
    loading_->hide();
    popup_ = make<TopView>();
    popup_->getdata(reply);
    modal_->show(popup_, mediatorMap());
    if (myRanks_) {
        popup_->getDataRank(*myRanks_);
        myRanks_.reset();
    }
}

void Rankings::onMyRanks(const QJsonObject& reply) {
    loading_->hide();
    // No popup yet means that the lists are still due, so the ranks are kept. If the player has
    // already closed the popup, they are dropped.
    if (!popup_)
        myRanks_ = reply;
    else if (modal_->isShown(popup_))
        popup_->getDataRank(reply);
}

} // namespace zelk
