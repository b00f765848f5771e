/*
 * Drives a stage through its input router as a pointer and keyboard would, and checks which object
 * answers. Pointer steps are resolved to an object by position and become mouse events or
 * gestures, while keys and composed text go to the focused field. The fixture's helpers send whole
 * taps, strokes and words, and since the clock is stepped, no time passes within a stroke unless a
 * test advances it.
 */
#include "platform/display/SimpleButton.h"
#include "platform/display/Stage.h"
#include "platform/events/SteppedScheduler.h"
#include "platform/input/InputRouter.h"
#include "platform/text/InputField.h"
#include "support/Shapes.h"

#include <QClipboard>
#include <QGuiApplication>
#include <gtest/gtest.h>

namespace zelk {
namespace {

using test::box;

struct Input : testing::Test, Scope {
    void tap(QPointF point) { drag(point, point); }

    void drag(QPointF from, QPointF to) {
        input.pointerDown(from);
        input.pointerMove(to);
        input.pointerUp(to);
    }

    void type(const QString& text) {
        // Each letter comes as text with an unknown key code, so no key binding can take it.
        for (const QChar letter : text)
            input.keyDown(Qt::Key_unknown, {}, letter);
    }

    InputField* addField(double y) {
        auto* field = stage->addNew<InputField>();
        field->setPosition(0, y);
        field->setSize(100, 20);
        return field;
    }

    SteppedScheduler time;
    Ref<Stage> stage = make<Stage>(QSize(400, 400));
    // The stage's own router, so `stage` has to be declared first.
    InputRouter& input = stage->input();
};

TEST_F(Input, AClearFillTakesTapsButEmptyInvisibleAndDisabledObjectsDoNot) {
    const auto back = box({0, 0, 100, 100});
    const auto cover = box({0, 0, 100, 100}, 0, 0);
    stage->addChild(back);
    stage->addChild(cover);
    // Lies on top of the others but draws its rectangle without a fill, so the point falls through
    // to the clear cover.
    stage->addNew<Sprite>()->graphics().drawRect({0, 0, 100, 100});
    EXPECT_EQ(input.objectAt({50, 50}), cover);

    cover->setVisible(false);
    EXPECT_EQ(input.objectAt({50, 50}), back);
    cover->setVisible(true);
    cover->setMouseEnabled(false);
    EXPECT_EQ(input.objectAt({50, 50}), back);

    // Turning the mouse off for the cover does not turn it off for its children. The clip does
    // stop them: it ends at 45, so the point at 50 misses the inner box too.
    const auto inner = box({40, 40, 20, 20});
    cover->addChild(inner);
    EXPECT_EQ(input.objectAt({50, 50}), inner);
    cover->setClipRect(QRectF(0, 0, 45, 45));
    EXPECT_EQ(input.objectAt({50, 50}), back);
}

TEST_F(Input, AClickIsCapturedDownwardsThenBubblesEvenWhenItsListenerFreesTheView) {
    Sprite* popup = stage->addNew<Sprite>();
    popup->addChild(box({0, 0, 50, 50}));
    std::string order;
    stage->addEventListener(MouseEvent::CLICK, this, [&] { order += "stage "; });
    stage->addEventListener(MouseEvent::CLICK, this, [&] { order += "capture "; }, {.capture = true});
    popup->addEventListener(MouseEvent::CLICK, popup, [&, popup] { order += popup->stage() ? "? " : "popup "; });
    // Runs first among the bubbling listeners and takes the popup off the stage. The rest of the
    // path must still be served as it stood at the click, with the popup kept alive until its
    // listener has run; "? " would show that it was still on the stage.
    popup->getChildAt(0)->addEventListener(MouseEvent::CLICK, popup, [&, popup] {
        popup->removeFromParent();
        order += "button ";
    });

    tap({10, 10});
    EXPECT_EQ(order, "capture button popup stage ");
}

TEST_F(Input, AButtonFollowsThePointerAndClicksOnlyWhenReleasedOnIt) {
    auto* button = stage->addNew<SimpleButton>();
    button->setLook(ButtonState::Up, box({0, 0, 50, 50}));
    int clicks = 0;
    button->addEventListener(MouseEvent::CLICK, this, [&] { ++clicks; });

    input.pointerMove({10, 10});
    EXPECT_EQ(button->state(), ButtonState::Over);
    input.pointerDown({10, 10});
    EXPECT_EQ(button->state(), ButtonState::Down);
    // Pressed on the button but released outside, which is no click. The later tap makes the
    // single click, and the one after disabling adds none.
    input.pointerUp({200, 10});
    EXPECT_EQ(button->state(), ButtonState::Up);
    EXPECT_EQ(clicks, 0);

    tap({10, 10});
    button->setEnabled(false);
    tap({10, 10});
    EXPECT_EQ(clicks, 1);
}

TEST_F(Input, ADraggedSpriteKeepsItsGripInsideAScaledParent) {
    auto* table = stage->addNew<Sprite>();
    table->setScale(2);
    const auto card = box({10, 10, 20, 20});
    table->addChild(card);
    card->addEventListener(MouseEvent::MOUSE_DOWN, this, [&] { card->startDrag(); });
    card->addEventListener(MouseEvent::MOUSE_UP, this, [&] { card->stopDrag(); });

    // In the table's doubled scale the stroke of (100, 40) is a move of (50, 20), which takes the
    // card from (10, 10) to (60, 30). The move after the release must change nothing.
    drag({30, 30}, {130, 70});
    input.pointerMove({300, 300});
    EXPECT_EQ(card->position(), QPointF(60, 30));
}

TEST_F(Input, AQuickStrokeIsASwipeInsteadOfAClickAndTheWheelZooms) {
    const auto map = box({0, 0, 400, 400});
    stage->addChild(map);
    std::vector<QPointF> swipes;
    QPointF panned;
    double zoom = 1;
    map->addEventListener(GestureEvent::SWIPE, this, [&](GestureEvent& e) { swipes.push_back(e.offset); });
    map->addEventListener(GestureEvent::PAN, this, [&](GestureEvent& e) { panned += e.offset; });
    map->addEventListener(GestureEvent::ZOOM, this, [&](GestureEvent& e) { zoom *= e.scale; });
    // A stroke that became a swipe must not click as well.
    map->addEventListener(MouseEvent::CLICK, this, [] { ADD_FAILURE(); });

    // The strokes cover (-200, 20) and (10, 200). Each swipe keeps only the direction of the
    // longer axis, (-1, 0) and (0, 1), while panning reports the full way: (-190, 220) in sum.
    drag({300, 100}, {100, 120});
    drag({100, 100}, {110, 300});
    input.wheel({50, 50}, 2);
    EXPECT_EQ(swipes, (std::vector<QPointF>{{-1, 0}, {0, 1}}));
    EXPECT_EQ(panned, QPointF(-190, 220));
    EXPECT_GT(zoom, 1);
}

TEST_F(Input, AFieldTakesKeysAndComposedVietnamese) {
    InputField* field = addField(0);
    int changes = 0;
    field->addEventListener(Event::CHANGE, this, [&] { ++changes; });
    tap({10, 10});
    type(u"Vi"_s);
    // Text still being composed is shown to the user but is not yet part of `text()`, and it
    // raises no change.
    input.compose({}, u"ee"_s);
    EXPECT_EQ(field->text(), u"Vi"_s);
    input.compose(u"e\u0323\u0302t😀"_s);
    // Takes the whole emoji, though it fills two UTF-16 units. The four changes are two letters,
    // one commit and this.
    input.keyDown(Qt::Key_Backspace);
    EXPECT_EQ(field->text(), u"Việt"_s);
    EXPECT_EQ(changes, 4);

    // Selects the "t", which the typed "c" then replaces. Once hidden, the field takes no more
    // letters, so the "x" is lost.
    input.keyDown(Qt::Key_Left, Qt::ShiftModifier);
    type(u"c"_s);
    field->setVisible(false);
    type(u"x"_s);
    EXPECT_EQ(field->text(), u"Việc"_s);
}

TEST_F(Input, RestrictionAndLengthHoldForPastedTextAndAPasswordIsNeverCopied) {
    InputField* field = addField(0);
    field->setRestrict(u"0-9"_s);
    field->setMaxChars(4);
    field->setDisplayAsPassword(true);
    stage->setFocus(field);
    QGuiApplication::clipboard()->setText(u"a1b2\n345"_s);
    // Filtering comes before cutting: the digits 12345 are cut to 1234. Cut to four first, "a1b2"
    // would leave only 12.
    input.keyDown(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(field->text(), u"1234"_s);

    input.keyDown(Qt::Key_A, Qt::ControlModifier);
    input.keyDown(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"a1b2\n345"_s);
}

// The fields are added from the bottom up, so the order must come from their positions. The one at
// 60 is skipped, and after the last field the focus returns to the first.
TEST_F(Input, TabVisitsTheOpenFieldsInReadingOrder) {
    InputField* last = addField(90);
    addField(60)->setTabEnabled(false);
    InputField* first = addField(0);
    for (const InputField* expected : {first, last, first}) {
        input.keyDown(Qt::Key_Tab);
        EXPECT_EQ(stage->focus(), expected);
    }
    first->removeFromParent();
    EXPECT_EQ(stage->focus(), nullptr);
}

} // namespace
} // namespace zelk
