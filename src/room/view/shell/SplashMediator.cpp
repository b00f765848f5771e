/*
 * Runs the start-up check and decides how the splash ends. checkVersion() sends two independent
 * requests: the version reply goes to onVersion() or onFailure(), the contact reply only updates
 * the stored phone numbers. goOn() is the one place that dispatches the closing signal, so a path
 * that skips it keeps the player on this screen. A failure loops back to checkVersion() through
 * its dialog.
 */
#include "room/view/shell/SplashMediator.h"

#include "components/Dialog.h"
#include "framework/Consts.h"
#include "platform/Platform.h"
#include "platform/device/Device.h"
#include "platform/events/Scheduler.h"
#include "room/services/IApi.h"
#include "room/signals/AccountSignals.h"

namespace zelk {
namespace {

constexpr Millis HAND_OVER_PAUSE = 2s;
constexpr StaticText TITLE = u"Thông báo";
constexpr StaticText UPDATE_EXISTS = u"Có bản cập nhật mới";

void openUpdate(const QString& link) {
    platform().device->openLink(link, {u"https"_s, u"http"_s, u"market"_s, u"itms-apps"_s});
}

// A failed reply, or a missing or empty field, leaves the stored number as it was.
void takeContacts(const ApiReply& reply) {
    if (!reply.isOk())
        return;
    if (const QString hotline = reply[u"hotline"].toString(); !hotline.isEmpty())
        Consts::PHONE_HOTLINE = hotline;
    if (const QString support = reply[u"support"].toString(); !support.isEmpty())
        Consts::PHONE_SUPPORT = support;
}

} // namespace

void SplashMediator::onRegister() {
    addClickListener(view()->btnReloadConnect, &SplashMediator::checkVersion);
    checkVersion();
}

void SplashMediator::checkVersion() {
    view()->setLoading(true);
    // Must come before the new request, so that a late answer to an earlier try cannot act on the
    // view as well.
    check_.cancelAll();
    api_->checkUpdate({&check_, [this](const ApiReply& reply) { onVersion(reply); }, [this] { onFailure(); }});
    // Bound to the mediator and not to check_, so a retry does not cancel it.
    api_->getModContact({this, [](const ApiReply& reply) { takeContacts(reply); }});
}

void SplashMediator::onVersion(const ApiReply& reply) {
    // "OK" means that there is a newer version, and "type" that this one may no longer be used.
    if (!reply.isOk())
        return goOn();

    view()->setLoading(false);
    const QString linkUpdate = reply[u"url"].toString();
    // The only button opens the link and goOn() is not called, so the player cannot get past a
    // required update.
    if (Json::isTruthy(reply[u"type"]))
        return dialog_->show(UPDATE_EXISTS, TITLE, {u"Update"_s}, {this, [linkUpdate] { openUpdate(linkUpdate); }});

    // Both answers move on; the link is opened on top of that.
    const auto onAnswer = [this, linkUpdate](bool update) {
        goOn();
        if (update)
            openUpdate(linkUpdate);
    };
    dialog_->show(UPDATE_EXISTS, TITLE, {u"Cập nhật"_s, u"Bỏ qua"_s}, {this, onAnswer});
}

void SplashMediator::onFailure() {
    view()->setLoading(false);
    dialog_->show(u"không lấy được thông tin Update \n Vui lòng kiểu tra lại kết nối"_s, TITLE, {u"Tải lại"_s},
                  {this, &SplashMediator::checkVersion});
}

void SplashMediator::goOn() {
    // Hidden for the length of the pause, in which a click would start another check.
    view()->btnReloadConnect->setVisible(false);
    view()->setLoading(true);
    scheduler().after(this, HAND_OVER_PAUSE, [this] {
        view()->setLoading(false);
        view()->setVisible(false);
        checkUserDetailSaveSignal_->dispatch();
    });
}

} // namespace zelk
