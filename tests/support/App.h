#pragma once

#include "app/Application.h"
#include "framework/Settings.h"
#include "platform/injection/Injector.h"
#include "support/Driver.h"
#include "support/TestPlatform.h"

namespace zelk {

class Dialog;

struct AppOptions {
    QSize window{960, 620};
    /// True starts at the bare shell, past the splash.
    /// False leaves time to script `platform` and change `settings` before `start`.
    bool start = true;
};

/// The real client, driven as a player would, on a platform of doubles whose storage starts empty.
class App : public Driver {
public:
    explicit App(AppOptions options = {});
    ~App();

    void start();
    void stop();
    /// As after closing the client and opening it again: only the platform and what it stores remain.
    void restart();

    Main* root() const { return application_->root(); }

    /// From the application context.
    template <class T>
    T* get() const {
        return injector()->get<T>();
    }

    /// It is an error unless the message box is showing a message that contains `text`.
    Dialog* expectDialog(const QString& text) const;
    /// Expects that message and taps the first button.
    void dismissDialog(const QString& text);

    TestPlatform platform;
    Settings settings;

private:
    Injector* injector() const;

    std::optional<Application> application_;
};

} // namespace zelk
