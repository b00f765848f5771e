#pragma once

#include "platform/device/Device.h"

#include <QObject>

namespace zelk {

/// A desktop: file dialogs stand for the photo library, and nothing needs a permission.
class DesktopDevice : public Device, public Scope {
public:
    /// An empty `manufacturer` stands for the system's own name.
    DesktopDevice(AppDescriptor descriptor, QString manufacturer);
    ~DesktopDevice() override;

    AppDescriptor descriptor() const override { return descriptor_; }
    QString manufacturer() const override;

    bool hasPermission(Permission) const override { return true; }
    void requestPermission(Permission permission, Callback<bool> onAnswer) override;

    bool canBrowsePictures() const override { return true; }
    void browseForPicture(Callback<PickedPicture> onDone) override;
    bool canAddToPhotoLibrary() const override { return false; }
    bool addToPhotoLibrary(const QImage&) override { return false; }
    void saveFile(const QByteArray& bytes, const QString& suggestedName, Callback<DialogOutcome> onDone) override;

    bool supportsImmersiveMode() const override { return false; }
    void setFullScreen(bool fullScreen) override;
    bool isFullScreen() const override;
    void setKeepAwake(bool keepAwake) override;
    void quit() override;

protected:
    bool launch(const QUrl& url) override;

private:
    AppDescriptor descriptor_;
    QString manufacturer_;
    bool keepAwake_ = false;
    /// Owns the connections to Qt's objects and the dialogs that are open.
    QObject context_;
};

} // namespace zelk
