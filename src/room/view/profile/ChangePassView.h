#pragma once

#include "components/Buttons.h"
#include "components/NativeText.h"
#include "components/PopupMediator.h"
#include "components/PopupZelk.h"

namespace zelk {

class Dialog;
class IApi;
class LdrModel;

/// "Đổi Mật Khẩu": the current password, the new one twice.
class ChangePassView : public PopupZelk {
public:
    ChangePassView();

    Child<NativeText> oldPass{this, {.y = 45, .width = 300, .height = 35}};
    Child<NativeText> newPass{this, {.y = 90, .width = 300, .height = 35}};
    Child<NativeText> newPassConfirm{this, {.y = 135, .width = 300, .height = 35}};
    Child<BtnZelkMedium> btnChange{this, {.y = 190, .label = u"Đổi"_s}};
};

/// The reason to refuse the passwords before they are sent; empty when there is none.
QString checkNewPassword(const QString& current, const QString& wanted, const QString& confirmed,
                         const QString& displayName);

class ChangePassMediator : public PopupMediator<ChangePassView> {
private:
    void onRegister() override;
    void submit();

    Inject<IApi> api_;
    Inject<Dialog> dialog_;
    Inject<LdrModel> ldrModel_;
};

} // namespace zelk
