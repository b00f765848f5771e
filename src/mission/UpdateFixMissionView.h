/*
 * Declares the form for one fixed mission, the popup for the phone code, and a mediator for each.
 * The views hold the controls and the mediators the decisions. The two mediators never call each
 * other: the code travels by VerifyPhoneNumberSignal, and the end of the update by
 * UpdateInfoSuccessedSignal.
 */
#pragma once

#include "components/Buttons.h"
#include "components/CheckBoxes.h"
#include "components/NativeText.h"
#include "components/PopupMediator.h"
#include "components/PopupZelk.h"
#include "mission/FixMissions.h"
#include "mission/MissionSignals.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Shape.h"

namespace zelk {

class Dialog;
class IApi;
class LoadingProgress;
class MyUserModel;

/// "Nhiệm Vụ": asks for the value of one fixed mission.
class UpdateFixMissionView : public PopupZelk {
public:
    UpdateFixMissionView(int idMission, const QString& nameNv, QString xCoin);

    bool inVietnam() const { return rdVietNam->isSelected(); }
    void chooseVietnam(bool inVietnam);

    // A FixMission::Type value; it decides which controls appear, how the input is checked and
    // which proof is needed.
    const int idMission;
    // The prize as text, used only in the success message and not sent with the request.
    const QString xCoin;

    Child<TextField> lbName{this,
                            {.x = 20, .y = 44, .width = 310, .height = 26, .css = "font=Tahoma;size=16;bold=true"}};
    Child<CustomRadio> rdVietNam{this, {.x = 40, .y = 82, .text = u"Việt Nam"_s}};
    Child<CustomRadio> rdNuocNgoai{this, {.x = 185, .y = 82, .text = u"Nước ngoài"_s}};
    // Shown for the phone mission only, where it shares the row with txtInput.
    Child<NativeText> txtLocation{this, {.x = 20, .y = 122, .width = 74, .height = 38}};
    Child<NativeText> txtInput{this, {.x = 20, .y = 122, .width = 310, .height = 38}};
    Child<TextField> lbWarring{
        this, {.x = 20, .y = 170, .width = 310, .height = 84, .css = "font=Tahoma;size=13;italic=true;color=0x7A1712"}};
    Child<SimpleButton> btnCapNhat{this, Art{"mission/btn_update"}, {.y = 262}};
    Child<SimpleButton> btnFacebook{this, Art{"mission/btn_log_facebook"}, {.y = 130}};
};

/// "Xác Nhận": the code that came by SMS.
class VerifyPhoneNumberPopup : public PopupZelk {
public:
    explicit VerifyPhoneNumberPopup(int marker);

    void showWarringText(const QString& text) { txtWarring->setText(text); }

    // 0 when the code has just been sent, 1 when a proof came back missing or empty.
    const int marker;

    Child<NativeText> txtVerify{this, {.x = 30, .y = 52, .width = 240, .height = 38}};
    Child<TextField> txtWarring{
        this, {.x = 20, .y = 96, .width = 260, .height = 40, .css = "font=Tahoma;size=14;color=0xD1312D;align=center"}};
    Child<BtnZelkMedium> btnVerify{this, {.y = 142, .label = u"Xác nhận"_s}};
};

/// Checks the value, proves it where it must be proved, and sends it.
class UpdateFixMissionMediator : public PopupMediator<UpdateFixMissionView> {
private:
    void onRegister() override;
    void onRemove() override;
    void submit();
    /// None when the value passes; an empty reason has been told in the warning line.
    std::optional<QString> validate();
    void provePhone();
    void onPhoneCode(const QString& code);
    // None and an empty string both mean that the proof failed.
    void onPhoneProof(const std::optional<QString>& proof);
    void proveEmail();
    // Without an idToken the request carries a JSON null in its place.
    void updateMission(int type, const QString& value, const std::optional<QString>& idToken);
    void setSubmitting(bool submitting);

    Inject<IApi> api_;
    Inject<Dialog> dialog_;
    Inject<MyUserModel> me_;
    Inject<LoadingProgress> loading_;
    Inject<UpdateInfoSuccessedSignal> updateInfoSuccessedSignal_;
    Inject<VerifyPhoneNumberSignal> verifyPhoneNumberSignal_;
    Inject<VerifyFbCallbackSignal> verifyFbCallbackSignal_;
    // Set by provePhone and read by onPhoneProof, so both must run on the same mediator.
    QString phoneNumber_;
};

// Checks only the length of the code and passes it on by signal; the identity service is called by
// UpdateFixMissionMediator.
class VerifyPhoneNumberMediator : public PopupMediator<VerifyPhoneNumberPopup> {
private:
    void onRegister() override;
    void verify();

    Inject<VerifyPhoneNumberSignal> verifyPhoneNumberSignal_;
    Inject<VerifyPhoneCallbackSignal> verifyPhoneCallbackSignal_;
    Inject<UpdateInfoSuccessedSignal> updateInfoSuccessedSignal_;
};

} // namespace zelk
