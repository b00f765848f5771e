/*
 * Lays out the profile popup and declares the mediator that drives it. The view places its
 * controls at fixed coordinates in three panels and holds the fetched data unparsed; the mediator
 * parses it, fills the controls and reacts to buttons and signals. Controls that exclude each
 * other share a position, so the layout is right only after the mediator has set their visibility.
 * One static pointer tells other code which profile is open.
 */
#pragma once

#include "components/Buttons.h"
#include "components/PopupMediator.h"
#include "components/PopupZelk.h"
#include "components/ValueControls.h"
#include "platform/display/MovieClip.h"
#include "room/components/AvatarView.h"
#include "room/model/vo/UserGameVO.h"
#include "room/signals/PlayerSignals.h"

#include <QJsonValue>

namespace zelk {

class Dialog;
class IApi;
class IMqttService;
class IReportService;
class LdrModel;
class MyUserModel;
class ViewedUser;
struct ApiReply;
struct OpenExchangedMoneyListSignal;

/// Pictures numbered from 1, one a frame, of which one shows at a time.
class FramePicture : public MovieClip {
public:
    // `count` must cover the highest frame that will be asked for, as one picture is loaded for
    // each number up to it.
    FramePicture(QString stem, int count);
};

/// "Thông Tin Người Chơi": one player's profile, and what may be done to them. It belongs to the request that fetched
/// it: `uid` and `ip` are those of that request.
class UserDetailView : public PopupZelk {
public:
    UserDetailView(QJsonValue data, QString uid, qint64 ip);

    /// The statistics row and both bars.
    void updateInfo(const UserGameVO& gVO);

    // Kept as received until the mediator's fill() parses it into `detail_`.
    const QJsonValue data;
    // Compared as text to tell whose profile this is, and converted to a number for the avatar,
    // friend and report calls.
    const QString uid;
    const qint64 ip;

    // The top panel
    Child<Bitmap> bgTop{this, Art{"profile/panel_top"}, {.x = 10, .y = 38}};
    Child<AvatarView> ldrPicture{this, make<AvatarView>(QSizeF(101, 101), 10), {.x = 26, .y = 50}};
    // Lies over the foot of the picture: 22 high from y 129, it ends at 151, just where the
    // picture does (50 + 101). The constructor draws it in translucent black, so that the white
    // label stays readable.
    Child<Shape> changeAvatarStrip{this, {.x = 26, .y = 129}};
    Child<TextField> txtChangeAvatar{this,
                                     {.x = 26,
                                      .y = 130,
                                      .width = 101,
                                      .height = 20,
                                      .css = "font=Tahoma;size=13;color=0xFFFFFF;align=center",
                                      .text = u"Đổi Avatar"_s}};
    // Also the source of the name handed to the report and transfer forms, so it should hold
    // nothing but the name once filled.
    Child<TextField> txtName{this,
                             {.x = 142, .y = 50, .width = 250, .height = 28, .css = "font=Tahoma;size=20;bold=true"}};
    Child<Bitmap> imgCoin{this, ImgResource::ICON_COIN, {.x = 142, .y = 84}};
    Child<TextField> txtCoin{
        this, {.x = 172, .y = 84, .width = 220, .height = 24, .css = "font=Tahoma;size=17;bold=true;color=0xA8741E"}};
    Child<TextField> txtId{this, {.x = 142, .y = 110, .width = 250, .height = 22, .css = "font=Tahoma;size=15"}};
    Child<TextField> lblGender{
        this, {.x = 142, .y = 134, .width = 80, .height = 22, .css = "font=Tahoma;size=15", .text = u"Giới tính: "_s}};
    Child<TextField> txtGender{this,
                               {.x = 212, .y = 134, .width = 70, .height = 22, .css = "font=Tahoma;size=15;bold=true"}};
    Child<SimpleButton> btnGender{this, Art{"profile/btn_gender"}, {.x = 272, .y = 131}};

    // The buttons stand in two columns, x 420 and 542, and two rows, y 56 and 104. Eight buttons
    // share these four places, and applyVisibility() decides which of them appear.
    Child<BtnZelkSmall> btnTransfer{this, {.x = 420, .y = 56, .width = 110, .label = u"Tặng Bảo"_s}};
    Child<BtnZelkSmall> btnChangePass{this, {.x = 542, .y = 56, .width = 110, .label = u"Mật Khẩu"_s}};
    Child<BtnZelkSmall> btnBlockAvatar{this, {.x = 542, .y = 56, .width = 110, .label = u"Chặn Ava"_s}};
    Child<BtnZelkSmall> btnReport{this, {.x = 420, .y = 104, .width = 110, .label = u"Báo Cáo"_s}};
    // This button and btnRepay are kept hidden on all profiles, which leaves their place to
    // btnReport.
    Child<BtnZelkSmall> btnBorrow{this, {.x = 420, .y = 104, .width = 110, .label = u"Vay Bảo"_s}};
    Child<BtnZelkSmall> btnRepay{this, {.x = 420, .y = 104, .width = 110, .label = u"Trả Bảo"_s}};
    Child<BtnZelkSmall> btnHistory{this, {.x = 542, .y = 104, .width = 110, .label = u"Lịch Sử"_s}};
    Child<BtnZelkSmall> btnAddFriend{this, {.x = 542, .y = 104, .width = 110, .label = u"Kết Bạn"_s}};

    // The middle panel: the level and the VIP grade
    Child<Bitmap> bgMiddle{this, Art{"profile/panel_middle"}, {.x = 10, .y = 176}};
    // With 18 pictures, the level icon number must lie between 1 and 18.
    Child<FramePicture> imgLevel{this, make<FramePicture>(u"profile/level_icon"_s, 18), {.x = 26, .y = 188}};
    Child<Bitmap> bgLevel{this, Art{"profile/level_bg"}, {.x = 90, .y = 192}};
    // No width is given, since the field sizes itself to its text. It starts 4 pixels inside the
    // plate at x 90, and fill() makes the plate 8 wider than the text to leave the same margin on
    // the right.
    Child<TextField> txtLevel{this,
                              {.x = 94, .y = 193, .height = 22, .css = "font=Tahoma;size=15;bold=true;color=0xFFF6DC"}};
    // The x is provisional: fill() moves the field to follow the plate, whose width varies with
    // the level.
    Child<TextField> txtChucSac{
        this, {.x = 150, .y = 193, .width = 160, .height = 22, .css = "font=Tahoma;size=15;bold=true;color=0x7A1712"}};
    Child<CustomProgressBar> progressLevel{this,
                                           make<CustomProgressBar>(CustomProgressBar::Bar_Skin_Level_Detail),
                                           {.x = 90, .y = 224, .width = 220, .height = 22}};
    // Ten pictures serve the grade ids 0 to 9.
    Child<FramePicture> imgVip{this, make<FramePicture>(u"profile/vip"_s, 10), {.x = 346, .y = 186}};
    Child<TextField> lblKmNap{this, {.x = 412, .y = 182, .width = 240, .height = 22, .css = "font=Tahoma;size=15"}};
    Child<TextField> lblChuyenBao{
        this, {.x = 412, .y = 202, .width = 240, .height = 22, .css = "font=Tahoma;size=14;color=0x1F8A62"}};
    Child<CustomProgressBar> progressVip{this,
                                         make<CustomProgressBar>(CustomProgressBar::Bar_Skin_Vip_Detail),
                                         {.x = 412, .y = 224, .width = 240, .height = 22}};
    Child<TextField> txtTotal{this, {.x = 26, .y = 252, .width = 300, .height = 22, .css = "font=Tahoma;size=15"}};

    // The bottom panel: the achievements
    Child<Bitmap> bgBottom{this, Art{"profile/panel_bottom"}, {.x = 10, .y = 284}};
    Child<TextField> lblDetail{this,
                               {.x = 10,
                                .y = 292,
                                .width = 655,
                                .height = 22,
                                .css = "font=Tahoma;size=14;italic=true;color=0x472108;align=center",
                                .text = u"Bảng thành tích (trừ thắng lớn nhất) chỉ tính khi chơi 4 người."_s}};
    // The icons keep the 128-pixel step of statLayout(), each 34 to the right of its column's
    // start: 20 + 34 = 54, 148 + 34 = 182. Changing the step there means moving these too.
    Child<Bitmap> imgUNhieu{this, Art{"profile/stat_u"}, {.x = 54, .y = 320}};
    Child<Bitmap> imgUTron{this, Art{"profile/stat_u_tron"}, {.x = 182, .y = 320}};
    Child<Bitmap> imgUDongHoa{this, Art{"profile/stat_u_dong_hoa"}, {.x = 310, .y = 320}};
    Child<Bitmap> imgBatGa{this, Art{"profile/stat_bat_ga"}, {.x = 438, .y = 320}};
    Child<Bitmap> imgThangLon{this, Art{"profile/stat_thang_lon"}, {.x = 566, .y = 320}};
    // The column numbers follow the order of the icons above. The last column starts at 20 + 4 *
    // 128 = 532 and ends at 656, inside the popup's width of 675.
    Child<TextField> txtUNhieu{this, statLayout(0)};
    Child<TextField> txtUTron{this, statLayout(1)};
    Child<TextField> txtUDongHoa{this, statLayout(2)};
    Child<TextField> txtBatGa{this, statLayout(3)};
    Child<TextField> txtThangLon{this, statLayout(4)};

    Child<TextField> txtIP{
        this, {.y = 460, .width = 675, .height = 22, .css = "font=Tahoma;size=15;color=0xFFF6DC;align=center"}};

private:
    // Static because the member initialisers call it while the view is still being constructed.
    static ChildLayout statLayout(int column);
};

/// Fills the profile, and carries out what its buttons ask.
class UserDetailMediator : public PopupMediator<UserDetailView> {
public:
    /// The cap on the surcharge of a repayment.
    static constexpr qint64 MaxRemain = 50'000'000;

    /// The popup that is open, if one is.
    static UserDetailView* shown() { return shown_; }

    // No control leads to these.
    /// Borrows what the shown player's grade allows, provided that they hold less than a tenth of it.
    void onBorrow();
    /// Pays the shown player's debt back with its surcharge.
    void onRepay();

private:
    void onRegister() override;
    // Gives up the static pointer and the viewed-user state, each only if it still belongs to this
    // popup.
    void onRemove() override;

    // Compares the shown uid with that of the logged-in player; most differences between the two
    // kinds of profile rest on it.
    bool isOwn() const;
    void applyVisibility();
    void fill();
    // Asks the report service for the current state, so it has to be called again after each
    // change of the block.
    void showBlockLabel();
    void onAvatarChanged(int uid, int date);
    void onIdentityChanged(const UserContainerVO& user);

    void onTransfer();
    void onAddFriend();
    void onBlockAvatar();

    Inject<LdrModel> ldrModel_;
    // The player who is looking, as opposed to `detail_`, which describes the player shown.
    Inject<MyUserModel> me_;
    Inject<ViewedUser> viewedUser_;
    Inject<IReportService> reportService_;
    Inject<IApi> api_;
    Inject<IMqttService> mqttService_;
    Inject<Dialog> dialog_;
    Inject<AvatarChangeSignal> avatarChangeSignal_;
    Inject<MyUserContainerVOChangedSignal> identityChangedSignal_;
    Inject<OpenExchangedMoneyListSignal> openExchangedMoneyListSignal_;
    // Empty until fill() runs during registration. onBorrow() and onRepay() read it without a
    // test, so they must not be called earlier.
    std::optional<UserDetailVO> detail_;
    // Doesn't own the view. It is set on registering and cleared on removal, so callers should
    // expect null and not keep the pointer.
    static inline UserDetailView* shown_ = nullptr;
};

/// How the back end has answered a loan or a repayment.
QString loanResultText(const ApiReply& reply);

} // namespace zelk
