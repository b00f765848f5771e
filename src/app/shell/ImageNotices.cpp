/*
 * Opens a pager of image notices on a tap, or after login if the pay and review settings permit.
 * The first opening fetches the list and builds a page for each usable entry; later ones go
 * straight to show() with the stored pages.
 */
#include "app/shell/ImageNotices.h"

#include "components/Dialog.h"
#include "framework/Consts.h"
#include "framework/IQZModal.h"
#include "framework/QZUtils.h"
#include "room/components/LoadingProgress.h"
#include "room/model/LdrModel.h"
#include "room/services/IApi.h"
#include "room/signals/AccountSignals.h"
#include "room/view/notice/BigNoticeView.h"
#include "room/view/notice/WebAddress.h"

#include <QJsonArray>

namespace zelk {

ImageNotices::ImageNotices() {
    root()->btnNotice->addEventListener(MouseEvent::CLICK, this, &ImageNotices::open);
    loginSuccessSignal_->add(this, [this] {
        if (ldrModel_->isEnablePay() && ldrModel_->isShowOrHideForReview())
            open();
    });
}

std::vector<DataImageNotice> ImageNotices::getAllBitmapData(std::vector<DataImageNotice> parsed) {
    std::vector<DataImageNotice> notices;
    for (DataImageNotice& notice : parsed) {
        // The picture is what a notice consists of, so one without a usable address is left out. A
        // bad link only loses the link, and the picture still shows.
        if (!isWebAddress(notice.url))
            continue;
        if (!isWebAddress(notice.link))
            notice.link.clear();
        // The page is built while the notice is still whole; the next line moves its contents
        // away.
        notice.image = make<ImgBigNoticeView>(notice);
        notices.push_back(std::move(notice));
    }
    return notices;
}

void ImageNotices::open() {
    loading_->show();
    if (!notices_.empty())
        return show();
    // A second tap during a fetch replaces the first request, so one reply at most opens the
    // pager.
    request_.cancelAll();
    api_->getNotice(Consts::APP_ID, {&request_, [this](const ApiReply& reply) { onReply(reply.json); },
                                     [this] {
                                         loading_->hide();
                                         dialog_->show(u"Không lấy được thông báo hệ thống"_s);
                                     }});
}

void ImageNotices::onReply(const QJsonValue& reply) {
    loading_->hide();
    // The case is ignored, so "OK" passes too. Any other status, or none, leaves notices_ empty,
    // and the next tap asks again.
    if (reply[u"status"].toString().compare(u"ok", Qt::CaseInsensitive) != 0)
        return;
    notices_ = getAllBitmapData(QZUtils::parseDataNotice(reply[u"notice"].toArray()));
    if (!notices_.empty())
        show();
}

void ImageNotices::show() {
    loading_->hide();
    // The pager's own veil covers the canvas and takes every tap.
    modal_->show(make<BigNoticeView>(notices_), mediatorMap(), {.canInteract = true});
}

} // namespace zelk
