/*
 * Takes a picture of the canvas on a tap, once access to the photo library is granted. take()
 * stamps the server's time on the canvas, hides some buttons, renders, and puts everything back.
 * The picture goes to the camera roll or, where there is none, to a save dialog.
 */
#include "app/shell/Screenshots.h"

#include "components/Dialog.h"
#include "framework/Consts.h"
#include "platform/Platform.h"
#include "platform/device/Device.h"
#include "platform/display/Picture.h"
#include "platform/display/Renderer.h"
#include "platform/events/Scheduler.h"
#include "room/model/LdrModel.h"

#include <QDateTime>

namespace zelk {
namespace {

/// Vietnam is 7 hours ahead of UTC.
constexpr qint64 VIETNAM_OFFSET_MS = 7 * 3'600'000;
constexpr int JPEG_QUALITY = 85;

} // namespace

Screenshots::Screenshots() {
    root()->btnCam->addEventListener(MouseEvent::CLICK, this, &Screenshots::onCamera);
}

QString Screenshots::stamp(qint64 serverStartSeconds, Millis runTime) {
    // The start is in seconds and the run time in milliseconds. The offset is added by hand and
    // the sum read as UTC, so the device's own time zone plays no part. A start of 0 and a run
    // time of 5000 ms give 25,205,000 ms, or "1970.1.1.7.0.5"; the numbers are not padded.
    const qint64 instant = serverStartSeconds * 1000 + runTime.count() + VIETNAM_OFFSET_MS;
    const QDateTime time = QDateTime::fromMSecsSinceEpoch(instant, Qt::UTC);
    const QDate day = time.date();
    const QTime clock = time.time();
    return u"%1.%2.%3.%4.%5.%6"_s.arg(day.year())
        .arg(day.month())
        .arg(day.day())
        .arg(clock.hour())
        .arg(clock.minute())
        .arg(clock.second());
}

void Screenshots::onCamera() {
    Device& device = *platform().device;
    if (device.hasPermission(Permission::PhotoLibrary))
        return take();
    // The answer comes through a callback; a refusal ends the matter without a message.
    device.requestPermission(Permission::PhotoLibrary, {this, [this](bool granted) {
                                                            if (granted)
                                                                take();
                                                        }});
}

std::vector<DisplayObject*> Screenshots::hidden() const {
    return {root()->btnLeaveBoard, root()->btnLeaveRoom, root()->btnNotice, root()->btnMenu, root()->btnCam};
}

// All of it runs in one go, so that the clock and the missing buttons never show on the screen itself.
void Screenshots::take() {
    const QString when = stamp(ldrModel_->ldrParams.startTime, scheduler().now());
    root()->txtTime->setText(when);
    root()->txtTime->setVisible(true);
    // Alpha is used and not visibility, because some of these buttons may be hidden already.
    // Restoring alpha to 1 brings none of those into view, whereas setVisible(true) would.
    for (DisplayObject* button : hidden())
        button->setAlpha(0);

    Device& device = *platform().device;
    const QRectF canvas(0, 0, Consts::GAME_WIDTH, Consts::GAME_HEIGHT);
    const QImage picture = Renderer::snapshot(*root(), canvas, {1, 1});
    const bool toCameraRoll = device.canAddToPhotoLibrary();
    // Stays false on the file route as well, so the message about the camera roll appears only
    // after a picture was really added there.
    const bool saved = toCameraRoll && device.addToPhotoLibrary(picture);
    // The stamp has dots and no colons, so it can go into a file name unchanged.
    if (!toCameraRoll) {
        // Whatever the dialog's outcome, there is nothing more to do.
        device.saveFile(encodeJpeg(picture, JPEG_QUALITY), QString(Consts::APP_NAME) + when + u".jpg"_s,
                        {this, [](DialogOutcome) {}});
    }

    for (DisplayObject* button : hidden())
        button->setAlpha(1);
    root()->txtTime->setVisible(false);
    // Shown last, so the dialog is not in the picture.
    if (saved)
        dialog_->show(u"Ảnh chụp màn hình đã được lưu vào phần \"Máy Ảnh\""_s);
}

} // namespace zelk
