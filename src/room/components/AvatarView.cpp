/*
 * Shows a player's picture in a rounded box and loads it through a mediator. The view keeps the
 * user and the date of the last change and signals when to fetch; the mediator reads them,
 * requests the picture and hands it back to show.
 */
#include "room/components/AvatarView.h"

#include "framework/QZUtils.h"
#include "room/services/IReportService.h"
#include "room/signals/PlayerSignals.h"

#include <QImage>

namespace zelk {
namespace {

constexpr Art DEFAULT_PICTURE{"avatars/neutral"};

} // namespace

AvatarView::AvatarView(QSizeF size, double corner, Detail detail) : size_(size), detail_(detail) {
    const QRectF box(QPointF(), size);
    Shape* outline = addNew<Shape>();
    outline->graphics().drawRoundRect(box, corner, Qt::black);
    photo_->setMask(outline);
    setClipRect(box);
    show(DEFAULT_PICTURE);
}

void AvatarView::setUser(std::optional<int> uid) {
    if (uid == uid_)
        return;
    uid_ = uid;
    // The date belonged to the previous player, so it must not go into the new one's request.
    date_ = -1;
    show(DEFAULT_PICTURE);
    userChanged_.dispatch();
}

void AvatarView::show(const Picture& picture) {
    photo_->setPicture(picture);
    // The larger ratio fills the box: a 128 by 96 picture in 64 by 64 is scaled by 0.667, not 0.5,
    // and its overhanging sides are cut evenly.
    photo_->setScale(std::max(size_.width() / picture.width(), size_.height() / picture.height()));
    photo_->setPosition((size_.width() - photo_->width()) / 2, (size_.height() - photo_->height()) / 2);
}

void AvatarMediator::onRegister() {
    view()->userChanged_.add(this, &AvatarMediator::load);
    avatarChangeSignal_->add(this, &AvatarMediator::onAvatarChanged);
    // Covers a user set before the mediator was listening, whose signal it did not get.
    load();
}

void AvatarMediator::onAvatarChanged(int uid, int date) {
    if (uid != view()->uid_)
        return;
    view()->date_ = date;
    load();
}

void AvatarMediator::load() {
    request_.cancelAll(); // A late reply would show the wrong player, or an old picture.
    const std::optional<int> uid = view()->uid_;
    if (!uid)
        return;
    const QString type = view()->detail_ == AvatarView::Detail::Large ? u"m"_s : u"s"_s;
    const auto onLoaded = [this](const QImage& image) {
        // A null image leaves the picture that is already showing.
        if (!image.isNull())
            view()->show(image);
    };
    QZUtils::loadAvatar(reportService_->getAvatarUrl(*uid, type, view()->date_), {&request_, onLoaded});
}

} // namespace zelk
