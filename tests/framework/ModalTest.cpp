/*
 * Drives the popup layer through taps, keys and drags on a running app, and reads back what can be
 * reached, focused or moved. The fixture hides the login view and offers two equal popups, lower
 * and upper, that the tests show through the modal in changing order. Each popup holds an input
 * that records whether it is frozen. The last test needs no app and follows a payment notice along
 * its timeline on a bare stage.
 */
#include "app/Main.h"
#include "framework/AnimatedNotice.h"
#include "framework/IQZModal.h"
#include "framework/MovableUtil.h"
#include "platform/input/InputEvents.h"
#include "platform/text/InputField.h"
#include "support/App.h"

namespace zelk {
namespace {

struct Input : InputField, IFreezable {
    void freeze() override { frozen = true; }
    void unfreeze() override { frozen = false; }
    bool frozen = false;
};

struct Form : Sprite {
    Form() { title->graphics().drawRect({0, 0, 200, 30}, rgba(0xFFFFFF)); }
    Child<Sprite> title{this, {.x = 300, .y = 200}};
    Child<Input> input{this, {.x = 300, .y = 240, .text = u"Lan"_s}};
};

struct Frame : Form, IPopupFrame {};

struct Modal : testing::Test {
    Modal() { app.root()->loginView->hide(); }

    App app;
    IQZModal* modal = app.get<IQZModal>();
    Ref<Frame> lower = make<Frame>();
    Ref<Frame> upper = make<Frame>();
};

TEST_F(Modal, OnlyTheTopPopupAndTheTopViewsCanBeTapped) {
    modal->show(lower);
    modal->show(upper);
    // Showing a popup that is already up does not raise it: upper stays reachable and lower stays
    // covered.
    modal->show(lower);
    EXPECT_TRUE(app.reach(upper->input));
    EXPECT_TRUE(app.reach(app.root()->btnMenu));
    EXPECT_THROW(app.tap(lower->input), DriverError);
    EXPECT_FALSE(app.reach(app.root()->btnRanking));

    modal->hideAll();
    modal->show(lower, nullptr, {.canInteract = true});
    EXPECT_FALSE(upper->parent());
    EXPECT_TRUE(app.reach(app.root()->btnRanking));
}

TEST_F(Modal, ATopViewThatLeftTheRootDoesNotCount) {
    app.root()->btnCam->removeFromParent();
    modal->show(lower);
    modal->show(upper);
    EXPECT_EQ(app.root()->children().back(), app.root()->btnMenu.get());
    // Popups are put just under the remaining top views, so upper ends directly below menu.
    EXPECT_EQ(app.root()->getChildIndex(upper), app.root()->getChildIndex(app.root()->menu) - 1);
}

TEST_F(Modal, AFramesInputsStayFrozenWhileAnyShownViewLiesAbove) {
    Form* screen = app.root()->addNew<Form>();
    const auto box = make<Sprite>();
    modal->show(lower);
    app.root()->addNew<Sprite>(); // A toast.
    modal->show(upper);
    modal->show(box);
    EXPECT_TRUE(lower->input->frozen && upper->input->frozen);
    EXPECT_FALSE(screen->input->frozen) << "it is no popup frame";

    // The box still lies above lower. The toast, added to the root without the modal, does not
    // count, or lower would stay frozen after the box has gone.
    modal->hide(upper);
    EXPECT_TRUE(lower->input->frozen);
    EXPECT_FALSE(upper->input->frozen);
    modal->hide(box);
    EXPECT_FALSE(lower->input->frozen);
}

TEST_F(Modal, TheTabKeyStaysInTheTopPopup) {
    Form* screen = app.root()->addNew<Form>();
    const auto focusAfterTwoTabs = [&] {
        app.press(Qt::Key_Tab);
        const DisplayObject* first = app.stage().focus();
        app.press(Qt::Key_Tab);
        // The same focus after both presses means the ring holds one input; a second candidate
        // gives null.
        return first == app.stage().focus() ? first : nullptr;
    };
    modal->show(lower);
    modal->show(upper);
    EXPECT_EQ(focusAfterTwoTabs(), upper->input.get());
    modal->hide(upper);
    EXPECT_EQ(focusAfterTwoTabs(), lower->input.get());
    modal->hide(lower);
    EXPECT_EQ(focusAfterTwoTabs(), screen->input.get());

    app.type(screen->input, u"Huệ"_s);
    EXPECT_EQ(screen->input->text(), u"Huệ"_s);
}

TEST_F(Modal, APopupFollowsItsTitleBarUntilItIsPinned) {
    modal->show(lower);
    MovableUtil::makeMovable(lower->title);
    app.drag(lower->title, QPointF(20, 315));
    app.hover(app.root()->btnMenu);
    // The title's middle is (400, 215), so the drag to (20, 315) moves the popup by (-380, 100);
    // the hover afterwards must not move it on.
    EXPECT_EQ(lower->position(), QPointF(-380, 100));

    MovableUtil::unmakeMovable(lower->title);
    app.drag(lower->title, QPointF(500, 500));
    EXPECT_EQ(lower->position(), QPointF(-380, 100));
}

TEST(AnimatedNotice, APaymentFliesFromThePayerToTheWinner) {
    Driver screen;
    const auto pay = [&](bool isResuming) {
        AnimatedNotice::transfer(u"1.000"_s, u"950"_s, &screen.stage(), {10, 10}, {100, 100}, {500, 300}, {500, 0},
                                 isResuming);
    };
    pay(true);
    EXPECT_FALSE(screen.sees<TextField>());

    pay(false);
    // At 1.2 s the loss stands at the payer, at 1.7 s the gain stands at the winner, and by 3 s
    // both are gone.
    screen.wait(1200ms);
    EXPECT_TRUE(screen.sees(u"-1.000"_s));
    EXPECT_EQ(screen.find<TextField>()->position(), QPointF(100, 100));
    screen.wait(500ms);
    EXPECT_TRUE(screen.sees(u"+950"_s));
    EXPECT_EQ(screen.find<TextField>()->position(), QPointF(500, 300));
    screen.wait(1300ms);
    EXPECT_FALSE(screen.sees<TextField>());
}

} // namespace
} // namespace zelk
