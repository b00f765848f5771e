/*
 * Takes one mission's value from the player, proves it where needed and sends it to the back end.
 * submit validates first; a phone number then needs a code and an e-mail address a link, while the
 * other typed values go straight to updateMission. The code is typed in a second popup, whose
 * mediator hands it back by VerifyPhoneNumberSignal, so the first mediator must still be
 * registered when it comes. The update button is disabled once validation passes, and is enabled
 * again if sending the code or link fails, if the request fails, or when the popup is removed.
 */
#include "mission/UpdateFixMissionView.h"

#include "components/Dialog.h"
#include "framework/QZUtils.h"
#include "framework/ViewUtils.h"
#include "platform/Platform.h"
#include "platform/device/IdentityService.h"
#include "platform/events/Scheduler.h"
#include "room/components/LoadingProgress.h"
#include "room/model/MyUserModel.h"
#include "room/services/IApi.h"

#include <QDate>

namespace zelk {
namespace {

constexpr int SHORTEST_PHONE = 9;
constexpr int SHORTEST_CODE = 4;
constexpr Millis CLIP_DELAY = 500ms;
constexpr Millis CLIP_TIME = 500ms;

const QString EMPTY = u"Thông tin không được bỏ trống. Vui lòng nhập thông tin."_s;
const QString UPDATE_FAILED = u"Cập nhập thông tin cá nhân không thành công. Vui lòng thử lại sau."_s;

void styleField(NativeText* field) {
    field->setFontSize(18);
    field->setBorderThickness(1);
    field->setShowBg(true);
}

} // namespace

UpdateFixMissionView::UpdateFixMissionView(int mission, const QString& nameNv, QString reward)
    : PopupZelk(350, 320, u"Nhiệm Vụ"_s), idMission(mission), xCoin(std::move(reward)) {
    // Both radios share one group, which chooseVietnam relies on: it selects one and never clears
    // the other.
    for (CustomRadio* radio : {rdVietNam.get(), rdNuocNgoai.get()})
        radio->setGroupName(u"rdLocation"_s);
    styleField(txtInput);
    styleField(txtLocation);
    lbWarring->setWordWrap(true);
    ViewUtils::alignCenterHor(btnCapNhat, bg);
    ViewUtils::alignCenterHor(btnFacebook, bg);
    btnFacebook->setVisible(false);

    const FixMission& rules = FixMission::of(mission);
    // A limit of 0 means none, so the field's own setting is left alone for Facebook, Major and
    // Income.
    if (rules.maxChars > 0)
        txtInput->setMaxChars(rules.maxChars);
    const bool phone = mission == FixMission::Phone;
    rdVietNam->setVisible(phone);
    rdNuocNgoai->setVisible(phone);
    txtLocation->setVisible(phone);
    lbName->setText(phone ? u"Bạn đang sử dụng điện thoại ở?"_s : nameNv + u" của bạn: "_s);
    switch (mission) {
    case FixMission::Phone:
        txtInput->hint(u"Số điện thoại"_s);
        txtInput->setRestrict(u"0123456789+() "_s);
        txtInput->setSoftKeyboardType(SoftKeyboard::Number);
        // The field gives up its left part to the area code: that one ends at 20 + 74 = 94, this
        // one starts 8 further on, and 102 + 228 = 330 keeps the right edge where 20 + 310 had it.
        txtInput->setX(102);
        txtInput->setWidth(228);
        chooseVietnam(true);
        lbWarring->setText(u"* Lưu ý: Hãy cung cấp số điện thoại của bạn. Trong trường hợp bạn bị mất nick chúng tôi "
                           "có thể giúp bạn khôi phục lại thông qua việc xác nhận các thông tin này."_s);
        break;
    case FixMission::FullName: txtInput->hint(u"Họ & tên"_s); break;
    case FixMission::Facebook:
        txtInput->setVisible(false);
        btnCapNhat->setVisible(false);
        btnFacebook->setVisible(true);
        break;
    case FixMission::Email:
        txtInput->hint(u"vidu@gmail.com"_s);
        txtInput->setSoftKeyboardType(SoftKeyboard::Email);
        break;
    case FixMission::Birthday: txtInput->hint(u"DD/MM/YYYY"_s); break;
    case FixMission::Address: txtInput->hint(u"Địa chỉ"_s); break;
    default: break;
    }
}

// Vietnam fixes the area code at +84 and locks the field. Abroad, the code is cleared and must be
// typed, and validate refuses it while it is empty.
void UpdateFixMissionView::chooseVietnam(bool vietnam) {
    (vietnam ? rdVietNam : rdNuocNgoai)->setSelected(true);
    txtLocation->setText(vietnam ? u"+84"_s : QString());
    txtLocation->setEditable(!vietnam);
    txtLocation->hint(vietnam ? QString() : u"Mã vùng"_s);
}

VerifyPhoneNumberPopup::VerifyPhoneNumberPopup(int codeMarker)
    : PopupZelk(300, 200, u"Xác Nhận"_s), marker(codeMarker) {
    styleField(txtVerify);
    txtVerify->hint(u"Nhập mã xác nhận"_s);
    txtVerify->setMaxChars(15);
    txtVerify->setSoftKeyboardType(SoftKeyboard::Number);
    txtWarring->setWordWrap(true);
    ViewUtils::alignCenterHor(btnVerify, bg);
}

void UpdateFixMissionMediator::onRegister() {
    UpdateFixMissionView* v = view();
    addClickListener(v->btnCapNhat, &UpdateFixMissionMediator::submit);
    v->txtInput->addEventListener(KeyboardEvent::KEY_UP, this, [this](const KeyboardEvent& event) {
        // Enter does what the button would, and nothing while it is disabled.
        if (event.key == Qt::Key_Return && view()->btnCapNhat->isEnabled())
            submit();
    });
    // Changing the country resets the area code, so a foreign code typed earlier is lost on going
    // to Vietnam and back.
    v->rdVietNam->addEventListener(Event::CHANGE, this, [this] { view()->chooseVietnam(true); });
    v->rdNuocNgoai->addEventListener(Event::CHANGE, this, [this] { view()->chooseVietnam(false); });
    verifyPhoneNumberSignal_->add(this, &UpdateFixMissionMediator::onPhoneCode);
    // The Facebook button asks for nothing itself: the account comes by `VerifyFbCallbackSignal`.
    verifyFbCallbackSignal_->add(this, [this](const QJsonObject& account) {
        updateMission(FixMission::Facebook, Json::toText(account[u"id"]), std::nullopt);
    });
    // The identity service can also report a proof through this signal. It takes the same path as
    // a code that the player typed.
    platform().identity->phoneVerified.add(this, [this](const QString& proof) { onPhoneProof(proof); });
}

void UpdateFixMissionMediator::onRemove() {
    // A submission may still be running when the popup goes, and onFailed touches the button only
    // while the popup is shown.
    view()->btnCapNhat->setEnabled(true);
}

void UpdateFixMissionMediator::setSubmitting(bool submitting) {
    view()->btnCapNhat->setEnabled(!submitting);
    view()->btnCapNhat->setButtonMode(!submitting);
}

std::optional<QString> UpdateFixMissionMediator::validate() {
    UpdateFixMissionView* v = view();
    const int type = v->idMission;
    const QString value = v->txtInput->text();
    // These two pass unchecked: Facebook hides the text field, and Income is accepted even when
    // empty.
    if (type == FixMission::Facebook || type == FixMission::Income)
        return std::nullopt;
    // Birthday comes before the general test for empty input because checkBirthday has its own
    // message for that.
    if (type == FixMission::Birthday) {
        const QDate today = QDate::currentDate();
        const QString refusal = checkBirthday(value, today.day(), today.month(), today.year());
        return refusal.isEmpty() ? std::nullopt : std::optional(refusal);
    }
    if (value.isEmpty())
        return EMPTY;
    if (type == FixMission::Email) {
        const bool valid = isValidEmail(value);
        // The warning line is written on both outcomes, so an earlier complaint disappears once
        // the address is valid.
        v->lbWarring->setText(valid ? QString() : u"* Email không đúng định dạng"_s);
        return valid ? std::nullopt : std::optional(QString());
    }
    if (type == FixMission::Phone) {
        if (v->txtLocation->text().isEmpty())
            return EMPTY;
        // The length counts every typed character, so spaces, brackets and a plus sign count
        // towards the 9 as well.
        if (value.size() < SHORTEST_PHONE)
            return u"Số điện thoại bạn nhập không đúng. Vui lòng nhập lại"_s;
    }
    return std::nullopt;
}

void UpdateFixMissionMediator::submit() {
    if (const std::optional<QString> refusal = validate()) {
        // A bad address is told in the warning line instead.
        if (!refusal->isEmpty())
            dialog_->show(*refusal);
        return;
    }
    // Disabled only after validation, so that a refused value can be corrected and sent again at
    // once. The Enter key looks at the same state, which keeps it from starting a second
    // submission.
    setSubmitting(true);
    switch (view()->idMission) {
    case FixMission::Phone: return provePhone();
    case FixMission::Email: return proveEmail();
    default: return updateMission(view()->idMission, view()->txtInput->text(), std::nullopt);
    }
}

void UpdateFixMissionMediator::provePhone() {
    loading_->show();
    // Kept in a member because the proof arrives in a later call. The number sent with the proof
    // is then the one that received the code, even if the field has been edited since.
    phoneNumber_ = internationalNumber(view()->inVietnam(), view()->txtLocation->text(), view()->txtInput->text());
    platform().identity->sendPhoneCode(phoneNumber_, {this, [this](bool sent) {
                                                          loading_->hide();
                                                          if (!sent)
                                                              return setSubmitting(false);
                                                          // The button stays disabled here, since the
                                                          // submission goes on in the code popup. Marker 0
                                                          // means the first request for the code.
                                                          modal_->show(make<VerifyPhoneNumberPopup>(0), mediatorMap());
                                                      }});
}

void UpdateFixMissionMediator::onPhoneCode(const QString& code) {
    loading_->show();
    platform().identity->verifyPhoneCode(code, {this, &UpdateFixMissionMediator::onPhoneProof});
}

// Both ways of proving a phone number end here. A missing or empty proof counts as a refusal and
// opens the code popup again, with marker 1; otherwise the number and its proof are sent together.
void UpdateFixMissionMediator::onPhoneProof(const std::optional<QString>& proof) {
    loading_->hide();
    if (proof && !proof->isEmpty())
        return updateMission(FixMission::Phone, phoneNumber_, proof);
    modal_->show(make<VerifyPhoneNumberPopup>(1), mediatorMap());
}

void UpdateFixMissionMediator::proveEmail() {
    loading_->show();
    // Copied now because the message is built in the callback, when the field may hold something
    // else.
    const QString address = view()->txtInput->text();
    platform().identity->sendEmailLink(
        address, {}, {this, [this, address](bool sent) {
                          loading_->hide();
                          if (!sent)
                              return setSubmitting(false);
                          dialog_->show(u"Liên kết xác thực sẽ được gửi tới Email: "_s + address.toHtmlEscaped() +
                                        u". Vui lòng check mail để hoàn tất xác thực."_s);
                          // The popup has no more to do: the proof comes from the link in the
                          // mail, not from this form.
                          close();
                      }});
}

void UpdateFixMissionMediator::updateMission(int type, const QString& value, const std::optional<QString>& idToken) {
    loading_->show();
    const FixMission& mission = FixMission::of(type);
    // For the e-mail, the cache keeps the address rather than the proof.
    const QString kept = type == FixMission::Email ? view()->txtInput->text() : value;
    const QString prize = view()->xCoin;

    // The reply is the player's, whether or not the popup is still open.
    LoadingProgress* loading = loading_.get();
    Dialog* dialog = dialog_.get();
    MyUserModel* me = me_.get();
    IQZModal* modal = modal_.get();
    UpdateInfoSuccessedSignal* updated = updateInfoSuccessedSignal_.get();
    // The request belongs to this scope and not to the mediator, and the callbacks use local
    // copies instead of `this`. A reply can therefore be handled after the popup and its mediator
    // have gone. The Ref to the view keeps it alive for the calls to hide and isShown.
    Scope* owner = eventDispatcher();
    const Ref<UpdateFixMissionView> popup = view();
    const auto onReply = [=](const ApiReply& reply) {
        loading->hide();
        modal->hide(popup);
        // The cache tells a first answer from a change. Without one, an accepted update shows no
        // message, and only the signal goes out.
        if (reply.isOk() && me->fixMissionData) {
            QJsonObject& cache = *me->fixMissionData;
            // This test must come before the cache is written below. Afterwards the mission would
            // always look done, and the prize message would never appear.
            if (FixMissionData::valueOf(cache, mission)) {
                dialog->show(u"Cập nhật thành công."_s);
            } else {
                dialog->show(u"Cập nhật thành công. \n Bạn nhận được "_s + prize + u" Bảo từ Nhiệm vụ."_s);
                // The number only picks the picture: Phone and Email show mission/nhiem_vu_1000,
                // the others mission/nhiem_vu_500. The text above uses the prize given to the
                // popup.
                const int reward = type == FixMission::Phone || type == FixMission::Email ? 1000 : 500;
                scheduler().after(owner, CLIP_DELAY, [modal, owner, reward] {
                    const Ref<Bitmap> clip =
                        make<Bitmap>(Picture::named(u"mission/nhiem_vu_"_s + QString::number(reward)));
                    modal->show(clip, nullptr, {.canInteract = true});
                    QZUtils::alignCenterStage(clip);
                    // Counted from the moment the clip appears, so it is gone about 500 + 500 =
                    // 1000 ms after the reply.
                    scheduler().after(owner, CLIP_TIME, [modal, clip] { modal->hide(clip); });
                });
            }
            cache[mission.key] = kept;
        } else if (reply.isRefused()) {
            dialog->show((type == FixMission::Facebook ? u"Liên kết không thành công. \n"_s : QString()) +
                         reply.reason());
        }
        // Sent after the cache is written, so that listeners read the new value. It goes out after
        // a refusal too, and it also closes a code popup that is still open.
        updated->dispatch(0);
    };
    const auto onFailed = [loading, dialog, modal, popup] {
        // If the popup has been closed, its button is left alone; the player still gets the
        // message.
        if (modal->isShown(popup)) {
            popup->btnCapNhat->setEnabled(true);
            popup->btnCapNhat->setButtonMode(true);
        }
        loading->hide();
        dialog->show(UPDATE_FAILED);
    };
    const QJsonObject body{{u"type"_s, type},
                           {u"value"_s, value},
                           {u"idToken"_s, idToken ? QJsonValue(*idToken) : QJsonValue(QJsonValue::Null)}};
    api_->updateDataMission(body, {owner, onReply, onFailed});
}

void VerifyPhoneNumberMediator::onRegister() {
    addClickListener(view()->btnVerify, &VerifyPhoneNumberMediator::verify);
    verifyPhoneCallbackSignal_->add(this, [this] { view()->showWarringText(u"Sai mã xác nhận, vui lòng thử lại."_s); });
    updateInfoSuccessedSignal_->add(this, [this](int) { close(); });
}

void VerifyPhoneNumberMediator::verify() {
    const QString code = view()->txtVerify->text();
    // Codes that are too short are stopped here, without a call to the identity service. The popup
    // stays open either way and closes on UpdateInfoSuccessedSignal.
    if (code.size() < SHORTEST_CODE)
        return view()->showWarringText(u"Vui lòng nhập đúng định dạng mã xác nhận!"_s);
    verifyPhoneNumberSignal_->dispatch(code);
}

} // namespace zelk
