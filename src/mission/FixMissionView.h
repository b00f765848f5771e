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

/// One fixed mission, open or done.
class FixMissionItem : public Sprite {
public:
    static constexpr double WIDTH = 290;
    static constexpr double HEIGHT = 145;

    FixMissionItem(int id, int status, const QString& text, QString xCoin);

    const int id;
    const QString nameNv;
    const QString xCoin;

    Child<Bitmap> img{this, {.x = 12, .y = 22}};
    Child<TextField> lbName{
        this, {.x = 78, .y = 14, .width = 200, .height = 22, .css = "font=Tahoma;size=14;color=0x716C65"}};
    Child<TextField> txtName{
        this, {.x = 78, .y = 14, .width = 204, .height = 44, .css = "font=Tahoma;size=16;bold=true;color=0x472108"}};
    Child<TextField> txtPrize{
        this, {.x = 78, .y = 62, .width = 204, .height = 22, .css = "font=Tahoma;size=15;color=0xA8741E"}};
    Child<SimpleButton> btnCapNhat{this, Art{"mission/btn_update"}, {.x = 78, .y = 92}};
};

/// The fixed tab: the missions in two columns.
class FixMissionView : public Sprite {
public:
    FixMissionView();

    /// The cells afresh, from the fixed-mission data.
    void addItem(const QJsonObject& data);
    void showNotice(bool shown);

    std::vector<FixMissionItem*> items;

    Child<Sprite> cells{this};
    Child<Shape> lines{this};
    Child<TextField> txtNotice{this,
                               {.y = 180,
                                .width = 595,
                                .height = 26,
                                .css = "font=Tahoma;size=17;color=0xD1312D;align=center",
                                .text = u"Đã có lỗi xảy ra, vui lòng thử lại."_s}};
    Child<BtnZelkMedium> btnTry{this, {.x = 232, .y = 220, .label = u"Thử lại"_s}};
};

/// "Nhiệm Vụ": asks for the value of one fixed mission.
class UpdateFixMissionView : public PopupZelk {
public:
    UpdateFixMissionView(int idMission, const QString& nameNv, QString xCoin);

    bool inVietnam() const { return rdVietNam->isSelected(); }
    void chooseVietnam(bool inVietnam);

    const int idMission;
    const QString xCoin;

    Child<TextField> lbName{this,
                            {.x = 20, .y = 44, .width = 310, .height = 26, .css = "font=Tahoma;size=16;bold=true"}};
    Child<CustomRadio> rdVietNam{this, {.x = 40, .y = 82, .text = u"Việt Nam"_s}};
    Child<CustomRadio> rdNuocNgoai{this, {.x = 185, .y = 82, .text = u"Nước ngoài"_s}};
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

    const int marker;

    Child<NativeText> txtVerify{this, {.x = 30, .y = 52, .width = 240, .height = 38}};
    Child<TextField> txtWarring{
        this, {.x = 20, .y = 96, .width = 260, .height = 40, .css = "font=Tahoma;size=14;color=0xD1312D;align=center"}};
    Child<BtnZelkMedium> btnVerify{this, {.y = 142, .label = u"Xác nhận"_s}};
};

class FixMissionMediator : public QZSignalMediator<FixMissionView> {
private:
    void onRegister() override;
    void show(int reload);

    Inject<IApi> api_;
    Inject<MyUserModel> me_;
    Inject<LoadingProgress> loading_;
    Inject<UpdateInfoSuccessedSignal> updateInfoSuccessedSignal_;
};

class FixMissionItemMediator : public Mediator<FixMissionItem> {
private:
    void onRegister() override;

    Inject<IQZModal> modal_;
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
    void onPhoneProof(const std::optional<QString>& proof);
    void proveEmail();
    void updateMission(int type, const QString& value, const std::optional<QString>& idToken);
    void setSubmitting(bool submitting);

    Inject<IApi> api_;
    Inject<Dialog> dialog_;
    Inject<MyUserModel> me_;
    Inject<LoadingProgress> loading_;
    Inject<UpdateInfoSuccessedSignal> updateInfoSuccessedSignal_;
    Inject<VerifyPhoneNumberSignal> verifyPhoneNumberSignal_;
    Inject<VerifyFbCallbackSignal> verifyFbCallbackSignal_;
    QString phoneNumber_;
};

class VerifyPhoneNumberMediator : public PopupMediator<VerifyPhoneNumberPopup> {
private:
    void onRegister() override;
    void verify();

    Inject<VerifyPhoneNumberSignal> verifyPhoneNumberSignal_;
    Inject<VerifyPhoneCallbackSignal> verifyPhoneCallbackSignal_;
    Inject<UpdateInfoSuccessedSignal> updateInfoSuccessedSignal_;
};

} // namespace zelk
