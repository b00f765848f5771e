/*
 * Declares the gender popup and its mediator. The view translates between radio buttons and the
 * letter codes, so the mediator deals in codes alone and compares them directly with the user
 * model.
 */
#pragma once

#include "components/Buttons.h"
#include "components/CheckBoxes.h"
#include "components/PopupMediator.h"
#include "components/PopupZelk.h"

namespace zelk {

class Dialog;
class IApi;
class LdrModel;
class LoadingProgress;
struct MyUserContainerVOChangedSignal;

/// "Sửa Giới Tính".
class GenderChoiceView : public PopupZelk {
public:
    GenderChoiceView();

    /// "M", "F" or "N".
    QString chosen() const;
    // Takes the codes that chosen() returns.
    void choose(const QString& gender);

    Child<CustomRadio> radioNam{this, {.x = 70, .y = 62, .text = u"Nam"_s}};
    Child<CustomRadio> radioNu{this, {.x = 190, .y = 62, .text = u"Nữ"_s}};
    Child<CustomRadio> radioNone{this, {.x = 70, .y = 108, .text = u"Không xác định"_s}};
    Child<BtnZelkMedium> btnChange{this, {.y = 170, .label = u"Thay đổi"_s}};
};

class GenderChoiceMediator : public PopupMediator<GenderChoiceView> {
private:
    void onRegister() override;
    void submit();

    Inject<IApi> api_;
    Inject<Dialog> dialog_;
    Inject<LdrModel> ldrModel_;
    Inject<LoadingProgress> loading_;
    // Dispatched after an accepted change, so that other views showing the player can update.
    Inject<MyUserContainerVOChangedSignal> identityChangedSignal_;
};

} // namespace zelk
