#pragma once

#include "components/PopupMediator.h"
#include "components/PopupZelk.h"
#include "platform/device/Device.h"

namespace zelk {

class Dialog;
class IApi;
class LdrModel;
class LoadingProgress;
class MyUserModel;
struct AvatarChangeSignal;

/// "Đổi Avatar": a picture from the gallery, or the default one.
class ImagePickerChoiceView : public PopupZelk {
public:
    ImagePickerChoiceView();

    Child<SimpleButton> btnGallery{this, Art{"profile/btn_from_gallay"}, {.y = 60}};
    Child<SimpleButton> btnDelete{this, Art{"profile/btn_from_default"}, {.y = 140}};
};

class ImagePickerChoiceMediator : public PopupMediator<ImagePickerChoiceView> {
public:
    /// The camera has no button; it takes a picture that goes on as a chosen one would.
    void takePhoto();

private:
    void onRegister() override;
    void pickFromGallery();
    void withPermission(Permission permission, Callback<> then);
    void onPicked(const PickedPicture& picked);
    void useDefault();

    Inject<IApi> api_;
    Inject<Dialog> dialog_;
    Inject<LdrModel> ldrModel_;
    Inject<MyUserModel> me_;
    Inject<LoadingProgress> loading_;
    Inject<AvatarChangeSignal> avatarChangeSignal_;
};

} // namespace zelk
