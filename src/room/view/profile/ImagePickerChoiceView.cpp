/*
 * Offers two ways to change the player's avatar: choosing a picture, or going back to the default.
 * A chosen picture passes through a permission request and the device's picker to onPicked(),
 * which replaces this popup with the avatar editor. Going back to the default needs no editor: it
 * is a server request whose success resets the avatar date and signals the change.
 */
#include "room/view/profile/ImagePickerChoiceView.h"

#include "components/Dialog.h"
#include "framework/ViewUtils.h"
#include "platform/Platform.h"
#include "room/components/LoadingProgress.h"
#include "room/model/LdrModel.h"
#include "room/model/MyUserModel.h"
#include "room/services/IApi.h"
#include "room/view/profile/AvatarEditView.h"
#include "room/view/profile/PopupReply.h"

namespace zelk {

ImagePickerChoiceView::ImagePickerChoiceView() : PopupZelk(315, 250, u"Đổi Avatar"_s) {
    ViewUtils::alignCenterHor(btnGallery, bg);
    ViewUtils::alignCenterHor(btnDelete, bg);
}

void ImagePickerChoiceMediator::onRegister() {
    view()->btnGallery->setEnabled(platform().device->canBrowsePictures());
    addClickListener(view()->btnGallery, &ImagePickerChoiceMediator::pickFromGallery);
    addClickListener(view()->btnDelete, &ImagePickerChoiceMediator::useDefault);
}

// Runs `then` at once when the permission is already held, otherwise after the player grants it. A
// denial ends the action silently.
void ImagePickerChoiceMediator::withPermission(Permission permission, Callback<> then) {
    Device& device = *platform().device;
    if (device.hasPermission(permission))
        return then();
    device.requestPermission(permission, {this, [then](bool granted) {
                                              if (granted)
                                                  then();
                                          }});
}

void ImagePickerChoiceMediator::pickFromGallery() {
    withPermission(Permission::PhotoLibrary,
                   {this, [this] {
                        platform().device->browseForPicture({this, &ImagePickerChoiceMediator::onPicked});
                    }});
}

void ImagePickerChoiceMediator::takePhoto() {
    withPermission(Permission::Camera,
                   {this, [this] {
                        if (platform().device->canTakePicture())
                            platform().device->takePicture({this, &ImagePickerChoiceMediator::onPicked});
                    }});
}

// Cancelling, a failed pick and a picture the editor can't use all leave this popup open; the last
// two also pass through the busy overlay.
void ImagePickerChoiceMediator::onPicked(const PickedPicture& picked) {
    if (picked.outcome == DialogOutcome::Cancelled)
        return;
    loading_->show();
    const Ref<AvatarEditView> editor =
        picked.outcome == DialogOutcome::Completed ? AvatarEditView::fromPicture(picked.picture) : nullptr;
    loading_->hide();
    if (!editor)
        return;
    // Both are fetched before close(), so that showing the editor needs nothing from this mediator
    // once its popup has gone.
    IQZModal* modal = modal_.get();
    MediatorMap* mediators = mediatorMap();
    close();
    modal->show(editor, mediators);
}

void ImagePickerChoiceMediator::useDefault() {
    loading_->show();
    // The handler captures these instead of the mediator, because the reply may come after the
    // popup has closed.
    LdrModel* ldrModel = ldrModel_.get();
    AvatarChangeSignal* avatarChanged = avatarChangeSignal_.get();
    const int uid = me_->uid.toInt();
    const auto accepted = [ldrModel, avatarChanged, uid](const ApiReply&) {
        // The model is set first, so listeners to the signal already find the date 0 that it
        // carries.
        ldrModel->myAvatarDate = 0;
        avatarChanged->dispatch(uid, 0);
    };
    const PopupReply reply{eventDispatcher(), loading_.get(), dialog_.get(), modal_.get(), view()};
    api_->deleteAvatar(reply.callbacks(accepted, u"Đổi Avatar thất bại"_s));
}

} // namespace zelk
