#pragma once

#include "components/NativeText.h"
#include "components/PopupMediator.h"
#include "components/PopupZelk.h"
#include "room/components/PopupRequest.h"

namespace zelk {

class Dialog;
class IApi;
class LoadingProgress;
struct ApiReply;

/// Redeems a gift code for coins.
class GiftcodeView : public PopupZelk {
public:
    GiftcodeView();

    /// The red line under the field.
    void setErrorText(bool show, const QString& message = {});

    Child<TextField> txtDesc{this,
                             {.x = 15,
                              .y = 44,
                              .width = 320,
                              .height = 60,
                              .css = "font=Tahoma;size=14;color=0x472108;align=center",
                              .text = u"Mã quà tặng có thể nhận được qua các sự kiện, hoạt động offline, vật phẩm từ "
                                      u"Korvel. Mỗi mã chỉ dùng được 1 lần."_s}};
    Child<NativeText> txtCode{this, {.x = 45, .y = 108, .width = 260, .height = 42}};
    Child<TextField> txtError{this,
                              {.x = 15,
                               .y = 152,
                               .width = 320,
                               .height = 24,
                               .css = "font=Tahoma;size=14;bold=true;color=0xC0261B;align=center"}};
    Child<BtnZelkMedium> btnOk{this, {.x = 110, .y = 182, .label = u"Xác nhận"_s}};
};

/// Sends one code at a time. Its outcome is told even when the popup has been closed.
class GiftcodeMediator : public PopupMediator<GiftcodeView> {
private:
    void onRegister() override;
    void redeem();

    Inject<IApi> api_;
    Inject<Dialog> dialog_;
    Inject<LoadingProgress> loading_;
    /// Out while a code is.
    PopupRequest isRequestDone_;
};

} // namespace zelk
