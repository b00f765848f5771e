#include "framework/QZUtils.h"
#include "platform/Platform.h"
#include "platform/Random.h"
#include "platform/storage/FileStorage.h"
#include "support/Soak.h"

#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zelk {
namespace {

const QString ME = u"1001"_s;
constexpr int FRIEND = 1002;

/// Long enough that a write which was cut short would show.
QString version(int number) {
    return u"%1:"_s.arg(number).repeated(2000);
}

bool isWhole(const QString& text) {
    return text == version(text.section(u':', 0, 0).toInt());
}

/// Forks a process that writes a setting and a chat line over and over, and kills it at a random moment.
void killAWriter(Random& random) {
    int started[2];
    ASSERT_EQ(pipe(started), 0);
    const pid_t writer = fork();
    if (writer == 0) {
        for (int number = 1;; ++number) {
            QZUtils::setUsername(version(number));
            QZUtils::addHisChat(ME, FRIEND, version(number));
            if (number == 1)
                close(started[1]);
        }
    }
    close(started[1]);
    char none = 0;
    EXPECT_EQ(read(started[0], &none, 1), 0); // It returns when the writer has written once.
    close(started[0]);
    usleep(random.between(0, 30'000));
    kill(writer, SIGKILL);
    waitpid(writer, nullptr, 0);
}

TEST(KilledWriter, LeavesTheOldOrTheNewSettingsAndChatButNeverNeither) {
    const QTemporaryDir folder;
    Platform services;
    services.storage = std::make_shared<FileStorage>(folder.path());
    QZUtils::setUsername(version(0));
    QZUtils::addHisChat(ME, FRIEND, version(0));

    Random random(soak::seed());
    qsizetype lines = 1;
    for (int round = 0; round < soak::amount(20, 1000); ++round) {
        killAWriter(random);
        services.storage = std::make_shared<FileStorage>(folder.path());
        ASSERT_TRUE(isWhole(QZUtils::username().value_or(QString()))) << "round " << round;
        const QStringList history = QZUtils::getHisChat(ME, FRIEND);
        ASSERT_GE(history.size(), std::exchange(lines, history.size())) << "round " << round;
        ASSERT_TRUE(std::ranges::all_of(history, isWhole)) << "round " << round;
    }
    EXPECT_GT(lines, 1) << "no writer got as far as writing";
}

} // namespace
} // namespace zelk
