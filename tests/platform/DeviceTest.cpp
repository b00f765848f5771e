/*
 * Checks which links a device agrees to open, then saves and picks pictures through real file
 * dialogs. The dialog calls return before the user has answered, so each step first asks, then
 * lets choose() play the user, and then reads the outcome that the callback left in a local
 * variable.
 */
#include "platform/DesktopPlatform.h"
#include "platform/events/SteppedScheduler.h"
#include "support/ScriptedServices.h"

#include <QApplication>
#include <QBuffer>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace zelk {
namespace {

TEST(Device, OpensALinkOnlyWithASchemeThatItsPlaceExpects) {
    ScriptedDevice device;
    // Without extra schemes the https link alone gets through, trimmed and with its scheme in
    // lower case. The tel link is refused here but passes below, where the call itself names tel.
    for (const char* link : {"file:///etc/passwd", "/bin/sh", "tel:123", "javascript:go()", "", " HTTPS://news.test/1"})
        device.openLink(link);
    device.openLink("tel:456", {"tel"});
    EXPECT_EQ(device.openedLinks, (QStringList{"https://news.test/1", "tel:456"}));
}

/// Answers the open file dialog as a user would; an empty path cancels.
void choose(const QString& path) {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_TRUE(dialog);
    dialog->findChild<QLineEdit*>(u"fileNameEdit"_s)->setText(path);
    QMetaObject::invokeMethod(dialog, path.isEmpty() ? "reject" : "accept");
    // No event loop is running here to carry out deferred deletions, so they are done by hand
    // before the next dialog is looked up.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(Device, SavesAndPicksPicturesThroughDialogsThatDoNotBlock) {
    const SteppedScheduler time;
    const QTemporaryDir folder;
    const auto services = makeDesktopPlatform({.storageFolder = folder.filePath("storage"), .useKeychain = false});
    Device& device = *platform().device;
    Scope scope;

    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QBuffer jpeg;
    picture.save(&jpeg, "jpeg");
    std::optional<DialogOutcome> saved;
    device.saveFile(jpeg.data(), u"shot.jpg"_s, {&scope, [&](DialogOutcome outcome) { saved = outcome; }});
    choose(folder.filePath("shot.jpg"));
    EXPECT_EQ(saved, DialogOutcome::Completed);

    QFile notes(folder.filePath("notes.txt"));
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly) && notes.write("not a picture") > 0);
    notes.close();
    // The first pick reads back the picture saved above, hence the width of 40. The other two
    // leave a null picture, whose width is 0.
    const std::tuple<QString, DialogOutcome, int> picks[] = {
        {folder.filePath("shot.jpg"), DialogOutcome::Completed, 40},
        {notes.fileName(), DialogOutcome::Failed, 0},
        {{}, DialogOutcome::Cancelled, 0}};
    for (const auto& [path, outcome, width] : picks) {
        std::optional<PickedPicture> picked;
        device.browseForPicture({&scope, [&](const PickedPicture& answer) { picked = answer; }});
        choose(path);
        EXPECT_EQ(picked.value().outcome, outcome);
        EXPECT_EQ(picked->picture.width(), width);
    }
}

} // namespace
} // namespace zelk
