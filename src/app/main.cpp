#include "app/Application.h"
#include "app/CommandLine.h"
#include "framework/ImgResource.h"
#include "framework/Settings.h"
#include "platform/DesktopPlatform.h"
#include "platform/display/Picture.h"
#include "platform/display/PixelMemory.h"
#include "platform/display/Window.h"
#include "platform/events/LiveScheduler.h"
#include "platform/text/Fonts.h"

#include <QApplication>
#include <iostream>

using namespace zelk;

namespace {

constexpr QSize DEFAULT_WINDOW{1280, 720};

/// Without a display, so that help and errors can be had anywhere.
CommandLine readCommandLine(int argc, char** argv) {
    const QCoreApplication console(argc, argv);
    QCoreApplication::setApplicationName(u"zelk"_s);
    QCoreApplication::setApplicationVersion(QString::fromUtf8(ZELK_VERSION));
    return CommandLine::process(QCoreApplication::arguments());
}

int play(int argc, char** argv, const Settings& settings, std::optional<QSize> windowSize) {
    // While the application connects to the window system.
    Fonts::readSettingsAhead();
    const QApplication desktop(argc, argv);
    QApplication::setDesktopFileName(u"zelk"_s);
    const QSize size = windowSize.value_or(Window::fitToScreen(DEFAULT_WINDOW));
    // The splash's background, which covers the window, is read on other threads while the application is built.
    Picture::readAhead(size * desktop.devicePixelRatio());
    const LiveScheduler scheduler;
    const AppDescriptor descriptor{u"vn.brontel.zelk"_s, u"Zelk"_s, QString::fromUtf8(ZELK_VERSION)};
    Window window(descriptor.name, size, ImgResource::APP_ICON);
    window.show();
    const auto services = makeDesktopPlatform({.descriptor = descriptor, .manufacturer = settings.manufacturer});

    // By now the window system has put the window on the screen: the application can show its splash in it as soon as
    // that is made, ahead of the rest (MainMediator). Until then the window shows nothing.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    const Application application(window.stage(), settings);
    return QApplication::exec();
}

} // namespace

int main(int argc, char** argv) {
    mapLargeBlocks();
    try {
        const CommandLine commandLine = readCommandLine(argc, argv);
        return play(argc, argv, Settings::load(commandLine.settingsPath), commandLine.windowSize);
    } catch (const SettingsError& error) {
        std::cerr << "zelk: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
