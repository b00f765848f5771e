/*
 * Serves device requests through Qt: file dialogs, window states, opening of addresses and the
 * screen saver on the session bus. A dialog does not block; its result arrives later in the
 * caller's callback as completed, failed or cancelled. context_ binds the dialogs and the
 * application state connection to the life of this object. Full screen calls look up the main
 * window each time and do nothing when there is none.
 */
#include "platform/device/DesktopDevice.h"

#include "platform/events/Scheduler.h"
#include "platform/http/Picture.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDesktopServices>
#include <QFileDialog>
#include <QGuiApplication>
#include <QSaveFile>
#include <QStandardPaths>
#include <QWindow>

namespace zelk {
namespace {

constexpr qint64 MAX_PICTURE_FILE_BYTES = 64 * 1024 * 1024;
const QString KEEP_AWAKE_BUS = u"keep-awake"_s;

QWindow* mainWindow() {
    // Dialogs and popups are top-level windows too, but have another type and are passed over.
    for (QWindow* window : QGuiApplication::topLevelWindows())
        if (window->type() == Qt::Window)
            return window;
    return nullptr;
}

/// Shows a dialog over the pictures folder and returns. `onChosen` gets the path, or an empty one on cancelling.
template <class F>
QFileDialog* openFileDialog(QObject* owner, QFileDialog::AcceptMode mode, const QString& title, F onChosen) {
    auto* dialog = new QFileDialog(nullptr, title, QStandardPaths::writableLocation(QStandardPaths::PicturesLocation));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // Closing the dialog must not count as closing the last window, which would end the
    // application.
    dialog->setAttribute(Qt::WA_QuitOnClose, false);
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->setAcceptMode(mode);
    dialog->setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // The dialog has no parent, so this removes it along with the owner. The owner is also the
    // context of the connection below, so no callback runs after its end.
    QObject::connect(owner, &QObject::destroyed, dialog, &QObject::deleteLater);
    QObject::connect(dialog, &QDialog::finished, owner, [dialog, onChosen](int result) {
        // An accepted dialog without a file also gives an empty path, which counts as cancelled.
        onChosen(result == QDialog::Accepted ? dialog->selectedFiles().value(0) : QString());
    });
    return dialog;
}

PickedPicture readPicture(const QString& path) {
    if (path.isEmpty())
        return {DialogOutcome::Cancelled};
    QFile file(path);
    // The size is tested before reading, so an oversized file is never loaded into memory; one of
    // exactly the limit passes.
    const bool isReadable = file.open(QFile::ReadOnly) && file.size() <= MAX_PICTURE_FILE_BYTES;
    const QImage picture = isReadable ? decodePicture(file.read(file.size())) : QImage();
    return {picture.isNull() ? DialogOutcome::Failed : DialogOutcome::Completed, picture};
}

DialogOutcome writeBytes(const QString& path, const QByteArray& bytes) {
    if (path.isEmpty())
        return DialogOutcome::Cancelled;
    // The bytes go to a temporary file that replaces the target only on commit. After a short
    // write commit is skipped, and a file already at the path stays as it was.
    QSaveFile file(path);
    const bool written = file.open(QFile::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
    return written ? DialogOutcome::Completed : DialogOutcome::Failed;
}

} // namespace

DesktopDevice::DesktopDevice(AppDescriptor descriptor, QString manufacturer)
    : descriptor_(std::move(descriptor)), manufacturer_(std::move(manufacturer)) {
    // Every state but active counts as deactivated, so going from inactive to hidden dispatches it
    // twice in a row.
    QObject::connect(qGuiApp, &QGuiApplication::applicationStateChanged, &context_, [this](Qt::ApplicationState state) {
        (state == Qt::ApplicationActive ? activated : deactivated).dispatch();
    });
}

DesktopDevice::~DesktopDevice() {
    // Qt keeps a named bus connection open until it is disconnected by name, so without this the
    // screen saver could stay held off after this object is gone.
    DesktopDevice::setKeepAwake(false);
}

QString DesktopDevice::manufacturer() const {
    return manufacturer_.isEmpty() ? QSysInfo::prettyProductName() : manufacturer_;
}

// Grants whatever is asked, but through the scheduler, so that the answer arrives as a later event
// like those of the dialogs.
void DesktopDevice::requestPermission(Permission, Callback<bool> onAnswer) {
    scheduler().after(this, 0ms, [onAnswer] { onAnswer(true); });
}

void DesktopDevice::browseForPicture(Callback<PickedPicture> onDone) {
    QFileDialog* dialog = openFileDialog(&context_, QFileDialog::AcceptOpen, u"Chọn ảnh"_s,
                                         [onDone](const QString& path) { onDone(readPicture(path)); });
    dialog->setNameFilter(u"Ảnh (*.png *.jpg *.jpeg *.gif *.bmp)"_s);
    dialog->show();
}

void DesktopDevice::saveFile(const QByteArray& bytes, const QString& suggestedName, Callback<DialogOutcome> onDone) {
    QFileDialog* dialog = openFileDialog(&context_, QFileDialog::AcceptSave, u"Lưu ảnh"_s,
                                         [bytes, onDone](const QString& path) { onDone(writeBytes(path, bytes)); });
    // Only the last part of the name is used: "album/cat.png" suggests "cat.png" in the folder
    // already open.
    dialog->selectFile(QFileInfo(suggestedName).fileName());
    dialog->show();
}

void DesktopDevice::setFullScreen(bool fullScreen) {
    // Changes the one flag and keeps the others, so a maximized window is still maximized after
    // full screen.
    if (QWindow* window = mainWindow())
        window->setWindowStates(window->windowStates().setFlag(Qt::WindowFullScreen, fullScreen));
}

bool DesktopDevice::isFullScreen() const {
    const QWindow* window = mainWindow();
    return window && window->windowStates().testFlag(Qt::WindowFullScreen);
}

void DesktopDevice::quit() {
    QCoreApplication::exit();
}

void DesktopDevice::setKeepAwake(bool keepAwake) {
    // Only a change goes on, so asking twice sends one request.
    if (std::exchange(keepAwake_, keepAwake) == keepAwake)
        return;
    // The screen saver holds off for as long as the bus connection that asked it stays open.
    if (!keepAwake) {
        QDBusConnection::disconnectFromBus(KEEP_AWAKE_BUS);
        return;
    }
    const QString service = u"org.freedesktop.ScreenSaver"_s;
    auto request = QDBusMessage::createMethodCall(service, u"/org/freedesktop/ScreenSaver"_s, service, u"Inhibit"_s);
    request << descriptor_.name << u"Đang chơi"_s;
    // A connection under its own name can be closed without touching the shared session bus. send
    // does not wait for a reply, so the caller is not held up, nor told if no such service
    // answers.
    QDBusConnection::connectToBus(QDBusConnection::SessionBus, KEEP_AWAKE_BUS).send(request);
}

bool DesktopDevice::launch(const QUrl& url) {
    return QDesktopServices::openUrl(url);
}

} // namespace zelk
