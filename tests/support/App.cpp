/*
 * Builds the client on the driver's stage, takes it to the bare shell if asked, and closes and
 * reopens it. The running client lives in `application_`, so `root`, `get` and the dialog helpers
 * need a `start` that no `stop` has followed.
 */
#include "support/App.h"

#include "app/Main.h"
#include "components/Dialog.h"
#include "platform/Random.h"
#include "platform/storage/Cipher.h"

namespace zelk {

App::App(AppOptions options)
    : Driver(options.window),
      settings{.host = u"127.0.0.1"_s,
               .siteLink = u"http://127.0.0.1/"_s,
               .cipherKey = Cipher::randomBytes(Cipher::ECB_KEY_BYTES),
               .phoneHotline = u"0900000001"_s,
               .phoneSupport = u"0900000002"_s,
               .linkFanpage = u"https://community.example.com/zelk"_s,
               .linkForum = u"https://forum.example.com"_s,
               .androidAppUrl = u"https://store.example.com/android/zelk"_s,
               .iosAppUrl = u"https://store.example.com/ios/zelk"_s} {
    // Seeded before the client starts, so that what it draws from the shared generator is the same
    // in every test.
    Random::shared().seed(1);
    if (!options.start)
        return;
    start();
    // No back end answers the version check, so the splash and its complaint would cover the shell for good.
    get<Dialog>()->hide();
    root()->splash->setLoading(false);
    root()->splash->setVisible(false);
    root()->btnMenu->setVisible(true);
    root()->btnCam->setVisible(true);
    root()->setPositionBtn();
}

// `application_` is declared last and so is destroyed first, while the platform, the settings and
// the stage still exist.
App::~App() = default;

void App::start() {
    application_.emplace(stage(), settings);
    wait(0ms);
}

void App::stop() {
    application_.reset();
}

void App::restart() {
    stop();
    start();
}

Dialog* App::expectDialog(const QString& text) const {
    // Only the frontmost dialog is compared; `find` throws when none is showing.
    auto* dialog = find<Dialog>();
    if (!dialog->txtMsg->text().contains(text))
        throw DriverError(u"The message box reads \"%1\", not \"%2\"."_s.arg(dialog->txtMsg->text(), text));
    return dialog;
}

void App::dismissDialog(const QString& text) {
    tap(expectDialog(text)->btnOk);
}

Injector* App::injector() const {
    return root()->injector();
}

} // namespace zelk
