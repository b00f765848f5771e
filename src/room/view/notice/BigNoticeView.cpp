/*
 * Shows one notice page at a time in a shared holder, which slides in at each turn. A page asks
 * for its picture when it is constructed, not when it is shown, and arranges itself once the
 * picture arrives.
 */
#include "room/view/notice/BigNoticeView.h"

#include "framework/Consts.h"
#include "platform/Platform.h"
#include "platform/http/Http.h"
#include "platform/tween/Tween.h"

#include <QUrl>

namespace zelk {
namespace {

constexpr double CLOSE_SCALE = 1.3;
constexpr Millis SLIDE_TIME = 200ms;

} // namespace

ImgBigNoticeView::ImgBigNoticeView(const DataImageNotice& notice) : notice(notice) {
    btnClose->setScale(CLOSE_SCALE);
    platform().http->loadPicture(QUrl(notice.url), {this, &ImgBigNoticeView::onLoaded});
}

void ImgBigNoticeView::onLoaded(const QImage& loaded) {
    if (loaded.isNull())
        return;
    image->setPicture(loaded);
    // The picture's size is known only after the image is set, and the button is then placed from
    // the picture's bounds.
    picture->setPosition((Consts::GAME_WIDTH - picture->width()) / 2, (Consts::GAME_HEIGHT - picture->height()) / 2);
    btnClose->setPosition(picture->bounds().right() - btnClose->width(), picture->y());
}

BigNoticeView::BigNoticeView(std::vector<DataImageNotice> data) : data_(std::move(data)) {
    bg->graphics().drawRect({0, 0, Consts::GAME_WIDTH, Consts::GAME_HEIGHT}, rgba(0x000000, 0.6));
    // The strip is drawn transparent to give it an area that takes taps without being seen.
    bgBack->graphics().drawRect({0, 0, Consts::GAME_WIDTH / 4, Consts::GAME_HEIGHT}, Qt::transparent);
    // There must be at least one notice: `page` uses `at`, which throws for an index outside the
    // data.
    updateView(0);
}

ImgBigNoticeView* BigNoticeView::page() const {
    return static_cast<ImgBigNoticeView*>(data_.at(indexNow_).image.get());
}

void BigNoticeView::updateView(int index) {
    // The previous page leaves the holder first, so pages do not pile up.
    spImg->removeChildren();
    indexNow_ = index;
    spImg->addChild(page());
    Tween::fromTo(this, spImg, SLIDE_TIME, {.x = Consts::GAME_WIDTH / 2, .alpha = 0},
                  {.x = 0, .alpha = 1, .ease = Ease::BackInOut});
}

} // namespace zelk
