/*
 * Lets the player move and zoom a picture behind a fixed square, then uploads what the square
 * shows. fromPicture() scales the picture so that it just covers the square at scale 1, and the
 * constructor stores that square as the anchor. The gesture handlers move or scale imageView, and
 * applyBounds() pulls it back until the square is covered again. crop() turns the square into the
 * picture's own coordinates for upload(). The mediator's three flags keep drag, pan and zoom from
 * moving the picture at the same time.
 */
#include "room/view/profile/AvatarEditView.h"

#include "components/Dialog.h"
#include "framework/Consts.h"
#include "framework/IQZModal.h"
#include "framework/QZUtils.h"
#include "platform/input/InputEvents.h"
#include "room/components/LoadingProgress.h"
#include "room/model/LdrModel.h"
#include "room/model/MyUserModel.h"
#include "room/services/IApi.h"
#include "room/signals/PlayerSignals.h"
#include "room/view/profile/PopupReply.h"

#include <QPainterPath>

namespace zelk {
namespace {

constexpr QColor VEIL{0x1A, 0x0E, 0x08, 204};
constexpr QColor COLUMN{0x21, 0x10, 0x0A};
constexpr QColor FRAME{0xE2, 0xB2, 0x4A};

double editingWidth() {
    return Consts::GAME_WIDTH - AvatarEditView::ButtonRangeWidth;
}

} // namespace

double AvatarEditView::rectSize() {
    // The square must fit beside the button column and leave 100 units of the height free.
    return std::min(Consts::GAME_HEIGHT - 100, editingWidth());
}

Ref<AvatarEditView> AvatarEditView::fromPicture(const QImage& img) {
    if (img.isNull() || img.width() < 1 || img.height() < 1)
        return nullptr;
    // The shorter side becomes the square's; the longer keeps the proportion.
    const double side = rectSize();
    const double w = img.width();
    const double h = img.height();
    // The box may be longer than the picture will be; KeepAspectRatio fits the picture inside it,
    // so the shorter side still comes out as the square's. With a side of 500 and an editing width
    // of 700, a 1000 x 800 picture gets a box of 700 x 500 and becomes 625 x 500.
    const QSize box = w > h ? QSizeF(std::max(side * w / h, editingWidth()), side).toSize()
                            : QSizeF(side, std::max(side * h / w, Consts::GAME_HEIGHT)).toSize();
    const QImage fitted = img.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    if (fitted.isNull())
        return nullptr;
    return make<AvatarEditView>(fitted);
}

AvatarEditView::AvatarEditView(const QImage& fitted) {
    bmp->setPicture(Picture(fitted));
    const double w = fitted.width();
    const double h = fitted.height();
    imageView->setX((editingWidth() - w) / 2);
    imageView->setY((Consts::GAME_HEIGHT - h) / 2);
    // Taken from the fitted picture rather than from rectSize(), so that rounding in the scaling
    // cannot leave the square larger than the picture. The drawing calls below read the anchor and
    // must follow it.
    const double s = std::min(w, h);
    anchor = QRectF((editingWidth() - s) / 2, (Consts::GAME_HEIGHT - s) / 2, s, s);
    drawBackGround();
    drawOverLay();
    drawAnchor();
    const double column = editingWidth() + ButtonRangeWidth / 2;
    btnOk->setX(column - btnOk->width() / 2);
    btnBack->setX(column - btnBack->width() / 2);
    btnOk->setY(Consts::GAME_HEIGHT / 2 - btnOk->height() - 12);
    btnBack->setY(Consts::GAME_HEIGHT / 2 + 12);
}

void AvatarEditView::drawBackGround() {
    background->graphics().drawRect({0, 0, Consts::GAME_WIDTH, Consts::GAME_HEIGHT}, Qt::white);
}

void AvatarEditView::drawOverLay() {
    Graphics& veil = overlayView->graphics();
    const double width = editingWidth();
    // One shape with the square cut out, so that no seam shows where parts would meet.
    QPainterPath around;
    around.addRect(0, 0, width, Consts::GAME_HEIGHT);
    // QPainterPath fills by the odd-even rule by default, so the area inside both rectangles stays
    // unpainted. The winding rule would cover the square.
    around.addRect(anchor);
    veil.drawPath(around, VEIL);
    veil.drawRect({width, 0, ButtonRangeWidth, Consts::GAME_HEIGHT}, COLUMN);
}

void AvatarEditView::drawAnchor() {
    // Four bars rather than an outline, so that touches inside the square reach the picture.
    const double line = 2 * LineWidthHaft;
    const double s = anchor.width();
    Graphics& frame = rectView->graphics();
    frame.drawRect({0, 0, s, line}, FRAME);
    frame.drawRect({0, s - line, s, line}, FRAME);
    // The side bars start below the top one and are two line widths shorter, so the four meet at
    // the corners without overlapping.
    frame.drawRect({0, line, line, s - 2 * line}, FRAME);
    frame.drawRect({s - line, line, line, s - 2 * line}, FRAME);
    rectView->setX(anchor.x());
    rectView->setY(anchor.y());
}

void AvatarEditView::applyBounds() {
    const double pw = bmp->width() * imageView->scaleX();
    const double ph = bmp->height() * imageView->scaleY();
    const double s = anchor.width();
    // Relies on the picture being at least as large as the square, which holds as the scale never
    // drops below 1; otherwise the checks for opposite edges would contradict each other. With the
    // anchor at 100, a side of 500 and a picture 700 wide at -150, the right edge is at 550, short
    // of 600, so x becomes -100.
    if (imageView->x() + pw < anchor.x() + s)
        imageView->setX(anchor.x() + s - pw);
    if (imageView->y() + ph < anchor.y() + s)
        imageView->setY(anchor.y() + s - ph);
    if (imageView->x() > anchor.x())
        imageView->setX(anchor.x());
    if (imageView->y() > anchor.y())
        imageView->setY(anchor.y());
}

void AvatarEditView::zoom(double factor, QPointF stagePoint) {
    const double scale = imageView->scaleX();
    // The factor applies to the current scale, not to the original: 1.5 * 0.5 = 0.75 is under 1,
    // so the scale is reset to 1.
    if (scale * factor >= 1) {
        // The picture's point under the gesture is noted before scaling and found again
        // afterwards; moving by the difference keeps it under the fingers. The shift is taken in
        // this view's coordinates, because imageView's position is set in them.
        const QPointF fixed = imageView->globalToLocal(stagePoint);
        imageView->setScaleX(scale * factor);
        imageView->setScaleY(scale * factor);
        const QPointF moved = imageView->localToGlobal(fixed);
        const QPointF shift = globalToLocal(stagePoint) - globalToLocal(moved);
        imageView->setX(imageView->x() + shift.x());
        imageView->setY(imageView->y() + shift.y());
    } else {
        imageView->setScaleX(1);
        imageView->setScaleY(1);
    }
    applyBounds();
}

QImage AvatarEditView::crop() const {
    const double k = imageView->scaleX();
    // Dividing by the scale turns view units into picture pixels. With the anchor at 100, the
    // picture at -300 and a scale of 2, the offset is 400 / 2 = 200, and a square of 500 covers
    // 250 pixels.
    const QPointF offset = QPointF(anchor.x() - imageView->x(), anchor.y() - imageView->y()) / k;
    // However far it was zoomed, the square covers at least one pixel of the picture.
    const double side = std::max(anchor.width() / k, 1.0);
    // The result is UploadSide square, whatever the zoom.
    return QZUtils::cropImage(bmp, {offset, QSizeF(side, side)}, UploadSide, UploadSide)->picture().toImage();
}

void AvatarEditMediator::onRegister() {
    AvatarEditView* v = view();
    v->imageView->addEventListener(MouseEvent::MOUSE_DOWN, this, &AvatarEditMediator::onPress);
    v->imageView->addEventListener(MouseEvent::MOUSE_UP, this, &AvatarEditMediator::onRelease);
    // A release outside the picture must end the drag too, or the picture would go on following
    // the pointer.
    v->imageView->addEventListener(MouseEvent::RELEASE_OUTSIDE, this, &AvatarEditMediator::onRelease);
    v->imageView->addEventListener(GestureEvent::PAN, this, &AvatarEditMediator::onPan);
    v->imageView->addEventListener(GestureEvent::ZOOM, this, &AvatarEditMediator::onZoom);
    addClickListener(v->btnOk, &AvatarEditMediator::upload);
    addClickListener(v->btnBack, [this] { modal_->hide(view()); });
}

void AvatarEditMediator::onPress() {
    dragging_ = true;
    view()->imageView->startDrag();
    // Listened for only during a press; onRelease() takes it off again.
    view()->imageView->addEventListener(MouseEvent::ROLL_OUT, this, &AvatarEditMediator::onRelease);
}

void AvatarEditMediator::onRelease() {
    dragging_ = false;
    view()->imageView->stopDrag();
    view()->imageView->removeEventListener(MouseEvent::ROLL_OUT, this);
    // startDrag() is given no limits, so the picture may leave the square while dragged and is
    // brought back here.
    view()->applyBounds();
}

void AvatarEditMediator::onPan(const GestureEvent& event) {
    if (zooming_)
        return;
    Sprite* image = view()->imageView;
    switch (event.phase) {
    case GestureEvent::Phase::Begin:
        panning_ = true;
        // The pan moves the picture itself, so the drag stops to keep one movement from counting
        // twice. It resumes at the end if the press still holds.
        image->stopDrag();
        break;
    case GestureEvent::Phase::Update:
        image->setX(image->x() + event.offset.x());
        image->setY(image->y() + event.offset.y());
        view()->applyBounds();
        break;
    case GestureEvent::Phase::End:
        panning_ = false;
        if (dragging_)
            image->startDrag();
        break;
    }
}

void AvatarEditMediator::onZoom(const GestureEvent& event) {
    // Whichever of pan and zoom begins first shuts the other out until it ends.
    if (panning_)
        return;
    switch (event.phase) {
    case GestureEvent::Phase::Begin:
        zooming_ = true;
        view()->imageView->stopDrag();
        break;
    // The event's scale is multiplied onto the current one, so two updates of 1.1 give 1.21.
    case GestureEvent::Phase::Update: view()->zoom(event.scale, event.stagePosition); break;
    case GestureEvent::Phase::End:
        zooming_ = false;
        if (dragging_)
            view()->imageView->startDrag();
        break;
    }
}

void AvatarEditMediator::upload() {
    loading_->show();
    LdrModel* ldrModel = ldrModel_.get();
    AvatarChangeSignal* avatarChanged = avatarChangeSignal_.get();
    const int uid = me_->uid.toInt();
    // Captures the model, the signal and the uid instead of this, so the callback does not touch
    // the mediator, which may be gone when the reply comes.
    const auto accepted = [ldrModel, avatarChanged, uid](const ApiReply& reply) {
        // A reply without a date stores -1, and the signal then carries that value.
        ldrModel->myAvatarDate = Json::isPresent(reply[u"avaDate"]) ? Json::toLong(reply[u"avaDate"]) : -1;
        avatarChanged->dispatch(uid, static_cast<int>(ldrModel->myAvatarDate));
    };
    const PopupReply reply{eventDispatcher(), loading_.get(), dialog_.get(), modal_.get(), view()};
    api_->uploadAvatar(me_->uid + u".jpg"_s, view()->crop(), reply.callbacks(accepted, u"Đổi Avatar thất bại"_s));
}

} // namespace zelk
