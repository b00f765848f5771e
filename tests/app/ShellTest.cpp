/*
 * Checks the shell from outside: how the canvas follows the window, what the first frame holds,
 * how the top row closes up, and what the program prints and returns for its options. The first
 * three tests run the app in this process, while the last starts the built program as a process of
 * its own.
 */
#include "app/Main.h"
#include "framework/Consts.h"
#include "support/App.h"

#include <QCoreApplication>
#include <QProcess>

namespace zelk {
namespace {

TEST(Shell, TheCanvasTakesTheShapeOfTheWindow) {
    struct Case {
        QSize window;
        QSizeF canvas;
        QPointF padding;
    };
    // The canvas keeps at least 960 by 620 and grows along one side to match the window. 1600 by
    // 800 has a ratio of 2, so 620 high gives 1240 wide and a padding of (1240 - 960) / 2 = 140.
    // 1024 by 768 gives 960 by 720, with a vertical padding of (720 - 620) / 2 - 5 = 45.
    for (const Case& c : {Case{{960, 620}, {960, 620}, {0, -5}}, Case{{1600, 800}, {1240, 620}, {140, 0}},
                          Case{{1024, 768}, {960, 720}, {0, 45}}}) {
        App app({.window = c.window});
        EXPECT_EQ(QSizeF(app.stage().stageWidth(), app.stage().stageHeight()), c.canvas);
        EXPECT_EQ(QPointF(Consts::PaddingX, Consts::PaddingY), c.padding);
        // The bounds grow by a hundredth, so that rounding in the scaled picture does not fail the
        // check.
        EXPECT_TRUE(app.root()->bg->bounds().adjusted(-0.01, -0.01, 0.01, 0.01).contains({QPointF(), c.canvas}));
        EXPECT_DOUBLE_EQ(app.root()->btnMenu->x() + app.root()->btnMenu->width(), c.canvas.width() - 10);
        app.shot(u"Main-%1x%2"_s.arg(c.window.width()).arg(c.window.height()));
    }
}

// The window paints the stage when it is asked to: that first frame holds the splash, on the window's canvas.
TEST(Shell, TheSplashIsShownBeforeTheRestOfTheShellIsMade) {
    // The app is not started yet, so that the listener below is in place before the first frame.
    App app({.window = {1600, 800}, .start = false});
    Scope scope;
    int frames = 0;
    app.stage().frameDue.add(&scope, [&] {
        ++frames;
        const auto* root = dynamic_cast<Main*>(app.stage().getChildAt(0));
        ASSERT_TRUE(root && root->splash && root->splash->isShowing());
        EXPECT_EQ(root->loginView.get(), nullptr) << "the login form comes after the first frame";
        const QSizeF canvas(app.stage().stageWidth(), app.stage().stageHeight());
        EXPECT_EQ(canvas, QSizeF(1240, 620));
        EXPECT_TRUE(root->splash->bgLoading->bounds().adjusted(-0.01, -0.01, 0.01, 0.01).contains({QPointF(), canvas}));
    });
    app.start();
    // Also proves that the checks in the listener ran at all.
    EXPECT_EQ(frames, 1);
    EXPECT_NE(app.root()->loginView.get(), nullptr);
}

TEST(Shell, AHiddenButtonLeavesNoGapInTheTopRow) {
    const App app;
    Main& root = *app.root();
    root.btnMenu->setVisible(true);
    root.btnNotice->setVisible(true);
    root.btnCam->setVisible(false);
    // Visibility alone does not move the buttons; the row is laid out by this call. With the
    // camera hidden, the notice button ends 5 before the menu button.
    root.setPositionBtn();
    EXPECT_DOUBLE_EQ(root.btnNotice->bounds().right(), root.btnMenu->x() - 5);
    EXPECT_EQ(root.btnLeaveRoom->position(), root.btnNotice->position());
}

TEST(Program, AnswersItsOptionsWithoutADisplay) {
    struct Case {
        QStringList arguments;
        int exitCode;
        const char* says;
    };
    for (const Case& c : {Case{{u"--help"_s}, 0, "--config"}, Case{{u"--version"_s}, 0, "zelk 1."},
                          Case{{}, 1, "zelk/settings.json"}, Case{{u"--size"_s, u"0x600"_s}, 1, "WxH"}}) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Qt takes its platform plugin from this variable, so the options have to be answered
        // without a usable one.
        environment.insert(u"QT_QPA_PLATFORM"_s, u"none"_s);
        QProcess program;
        program.setProcessEnvironment(environment);
        // Merges the error stream into the output, so that one search finds the text on either.
        program.setProcessChannelMode(QProcess::MergedChannels);
        program.start(QCoreApplication::applicationDirPath() + u"/../zelk"_s, c.arguments);
        ASSERT_TRUE(program.waitForFinished());
        EXPECT_EQ(program.exitCode(), c.exitCode);
        EXPECT_THAT(program.readAll().toStdString(), testing::HasSubstr(c.says));
    }
}

} // namespace
} // namespace zelk
