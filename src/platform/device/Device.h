#pragma once

#include "platform/Literals.h"
#include "platform/events/Callback.h"
#include "platform/events/Signal.h"

#include <QImage>
#include <QStringList>

class QUrl;

namespace zelk {

/// What the app says about itself.
struct AppDescriptor {
    /// The package id.
    QString id;
    QString name;
    QString versionNumber;
};

enum class Permission { PhotoLibrary, Camera };

/// How a dialog of the system ended.
enum class DialogOutcome { Completed, Cancelled, Failed };

struct PickedPicture {
    DialogOutcome outcome = DialogOutcome::Failed;
    /// Null unless the outcome is `Completed`.
    QImage picture;
};

/// The machine that the app runs on. No call blocks, and no answer comes before its call has returned.
class Device {
public:
    virtual ~Device() = default;

    virtual AppDescriptor descriptor() const = 0;
    /// Holds "Android" or "iOS" on those systems.
    virtual QString manufacturer() const = 0;

    /// Opens a link outside the app, provided that it has one of the `schemes` that its place expects.
    bool openLink(const QString& link, const QStringList& schemes = {u"https"_s, u"http"_s});

    virtual bool hasPermission(Permission permission) const = 0;
    /// Answers whether it was granted.
    virtual void requestPermission(Permission permission, Callback<bool> onAnswer) = 0;

    virtual bool canBrowsePictures() const = 0;
    virtual void browseForPicture(Callback<PickedPicture> onDone) = 0;
    /// A machine without a camera answers `Failed`.
    virtual bool canTakePicture() const { return false; }
    virtual void takePicture(Callback<PickedPicture> onDone) { onDone({DialogOutcome::Failed}); }
    virtual bool canAddToPhotoLibrary() const = 0;
    /// Tells whether the picture was added.
    virtual bool addToPhotoLibrary(const QImage& picture) = 0;
    /// Lets the user choose where the bytes go.
    virtual void saveFile(const QByteArray& bytes, const QString& suggestedName, Callback<DialogOutcome> onDone) = 0;

    /// Whether the app can take a phone's whole screen, the system's bars included.
    virtual bool supportsImmersiveMode() const = 0;
    virtual void setFullScreen(bool fullScreen) = 0;
    virtual bool isFullScreen() const = 0;
    /// Keeps the screen from dimming and locking.
    virtual void setKeepAwake(bool keepAwake) = 0;
    /// Ends the app, once the current event has returned.
    virtual void quit() = 0;

    /// The app came to the foreground, or left it.
    Signal<> activated;
    Signal<> deactivated;

protected:
    virtual bool launch(const QUrl& url) = 0;
};

} // namespace zelk
