#include "platform/events/LiveScheduler.h"
#include "sandbox/Broker.h"
#include "sandbox/Loopback.h"
#include "sandbox/Sandbox.h"
#include "sandbox/features/Friends.h"
#include "sandbox/features/Payments.h"
#include "sandbox/features/Tournaments.h"

#include <QCommandLineParser>
#include <QFile>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QSaveFile>
#include <QSocketNotifier>
#include <csignal>
#include <iostream>
#include <unistd.h>

namespace {

using namespace zelk;
using namespace zelk::sandbox;

/// Lets SIGINT and SIGTERM end the event loop, so that everything is closed in order.
class QuitOnSignal {
public:
    QuitOnSignal() {
        if (pipe(ends.data()) != 0)
            throw std::runtime_error("cannot open a pipe");
        notifier_.setSocket(ends[0]);
        notifier_.setEnabled(true);
        QObject::connect(&notifier_, &QSocketNotifier::activated, &QCoreApplication::quit);
        for (const int number : {SIGINT, SIGTERM})
            std::signal(number, [](int) { [[maybe_unused]] const auto written = write(ends[1], "!", 1); });
    }

private:
    static inline std::array<int, 2> ends{};
    QSocketNotifier notifier_{QSocketNotifier::Read};
};

// The file appears whole, which is how ./run knows that the sandbox is ready. It holds the cipher key.
void writeSettings(const QString& path, const QJsonObject& settings) {
    QSaveFile file(path);
    if (!file.open(QFile::WriteOnly) || !file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) ||
        file.write(QJsonDocument(settings).toJson()) < 0 || !file.commit())
        throw std::runtime_error("cannot write " + path.toStdString());
}

int serve(const QString& settingsPath, const Options& options) {
    const QuitOnSignal quitOnSignal;
    const LiveScheduler clock;
    const Broker broker;
    Sandbox sandbox(options);
    sandbox.feature<Friends>().serve(broker);
    const Loopback loopback(sandbox);

    const NewAccount demo{.name = u"nguoichoi"_s, .password = u"zelk2468"_s, .coins = 5'000'000, .experience = 900};
    sandbox.feature<Friends>().giveCompany(sandbox.accounts.add(demo));
    sandbox.feature<Tournaments>().openSoon();
    const Payments& payments = sandbox.feature<Payments>();
    std::cout << "The sandbox is at " << sandbox.siteLink().toStdString() << " (seed " << options.seed << ").\n"
              << "Register an account, or sign in as " << demo.name.toStdString() << " with the password "
              << demo.password.toStdString() << "\n"
              << "To buy coins, a Viettel card of " << payments.demoCard().faceValue << " VND: serial "
              << payments.demoCard().serial.toStdString() << ", PIN " << payments.demoCard().pin.toStdString()
              << "; a gift code: " << payments.demoGiftCode().toStdString() << "\n"
              << std::flush;
    writeSettings(settingsPath, sandbox.clientSettings());
    return QCoreApplication::exec();
}

int start(int argc, char** argv) {
    // It draws portraits, but never opens a window.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription(u"Plays Zelk's web back end and game server on loopback."_s);
    parser.addHelpOption();
    const QCommandLineOption settings(u"settings"_s, u"Write the client's settings to this file."_s, u"FILE"_s);
    const QCommandLineOption seed(u"seed"_s, u"Shuffle the same way in every run."_s, u"NUMBER"_s,
                                  QString::number(std::random_device{}()));
    const QCommandLineOption still(u"still"_s, u"Keep the lobby's user counts and tables as they are."_s);
    parser.addOptions({settings, seed, still});
    parser.process(application);

    bool seedIsNumber = false;
    Options options{
        .seed = parser.value(seed).toULongLong(&seedIsNumber), .recordRequests = false, .imageNotices = true};
    if (parser.isSet(still))
        options.lobbyPeriod = 0ms;
    if (!parser.isSet(settings) || !seedIsNumber)
        parser.showHelp(EXIT_FAILURE);

    return serve(parser.value(settings), options);
}

} // namespace

int main(int argc, char** argv) {
    try {
        return start(argc, argv);
    } catch (const std::exception& problem) {
        std::cerr << "zelk-sandbox: " << problem.what() << '\n';
        return EXIT_FAILURE;
    }
}
