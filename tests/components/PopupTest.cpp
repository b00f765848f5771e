/*
 * Covers the message dialog and the popup frames in the running app. The dialog holds one question
 * at a time and hands its answer, yes or no, to the callback given to show(); the tests collect
 * these answers and compare the whole list, so a missing or extra answer shows as well as a wrong
 * one. The popups are shown through IQZModal and checked for their place, their dimmed backdrop
 * and their behaviour beneath a dialog.
 */
#include "components/Dialog.h"
#include "components/NativeText.h"
#include "components/PopupMediator.h"
#include "components/QZPopup.h"
#include "platform/injection/MediatorMap.h"
#include "support/App.h"

#include <gmock/gmock.h>

namespace zelk {
namespace {

using testing::ElementsAre;

struct DialogTest : testing::Test {
    // The answer is tied to the scope, so cancelling the scope silences a question that is still
    // open.
    Dialog::Answer note() {
        return {&scope, [this](bool yes) { answers.push_back(yes); }};
    }

    App app;
    // Members are built in the order they are declared, so the app has to stand before the dialog
    // fetched from it.
    Dialog* dialog = app.get<Dialog>();
    Scope scope;
    std::vector<bool> answers;
};

TEST_F(DialogTest, OnlyTheFirstButtonAnswersYes) {
    // Without captions there is a single button with the default label, and the cancel button is
    // hidden.
    dialog->show(u"Sai mật khẩu!"_s, u"LỖI"_s, {}, note());
    EXPECT_FALSE(dialog->btnCancel->isVisible());
    app.tap(u"Đồng ý"_s);
    dialog->show(u"Sai mật khẩu!"_s, u"LỖI"_s, {}, note());
    app.tap(dialog->btnClose);

    // Two captions bring the second button and take away the close button, so the player has to
    // choose one of them.
    dialog->show(u"Bạn đang trong ván chơi.\nBạn có chắc muốn <b>rời bàn</b> không?"_s, u"Thông Báo"_s,
                 {u"Có"_s, u"Không"_s}, note());
    app.shot(u"Dialog"_s);
    EXPECT_FALSE(dialog->btnClose->isVisible());
    app.tap(u"Không"_s);
    // In order: the single button gives yes, the close button no, and the second of two buttons
    // no.
    EXPECT_THAT(answers, ElementsAre(true, false, false));
    EXPECT_FALSE(app.sees<Dialog>());
}

TEST_F(DialogTest, AReplacedOrWithdrawnQuestionIsNeverAnswered) {
    dialog->show(u"Một"_s, {}, {}, note());
    // Takes the place of the first question, whose callback is dropped; dismissing the new one
    // must not reach it.
    dialog->show(u"Hai"_s);
    app.dismissDialog(u"Hai"_s);
    dialog->show(u"Ba"_s, {}, {}, note());
    dialog->hide();
    EXPECT_FALSE(app.sees<Dialog>());
    dialog->show(u"Bốn"_s, {}, {}, note());
    // The dialog is still open here, but its callback is already cancelled when the button is
    // tapped.
    scope.cancelAll();
    app.dismissDialog(u"Bốn"_s);
    EXPECT_THAT(answers, ElementsAre());
}

TEST_F(DialogTest, AnAnswerMayAskTheNextQuestion) {
    // The callback shows a new question while the first is being closed, and that closing must not
    // take the new one with it. The first answer records nothing, so the one entry comes from the
    // second.
    dialog->show(u"Một"_s, {}, {}, {&scope, [this] { dialog->show(u"Hai"_s, {}, {}, note()); }});
    app.dismissDialog(u"Một"_s);
    app.dismissDialog(u"Hai"_s);
    EXPECT_THAT(answers, ElementsAre(true));
}

TEST_F(DialogTest, ALongMessageAndTitleStayInTheirPlaces) {
    dialog->show(u"Tài khoản của bạn không đủ tiền để vào bàn này. "_s.repeated(8), u"Không thể vào bàn chơi"_s);
    app.shot(u"Dialog-long"_s);
    // The bottom of the text, its top plus its measured height, may touch the button but not pass
    // it.
    EXPECT_LE(dialog->txtMsg->y() + dialog->txtMsg->textHeight(), dialog->btnOk->y());
    EXPECT_GT(dialog->bg_top->width(), dialog->txtTitle->textWidth());
}

class FormView : public PopupZelk {
public:
    FormView() : PopupZelk(400, 300) {}

    Child<NativeText> input{this, {.y = 60, .width = 300, .height = 40}};
};

// Empty, so whatever it does for the form comes from PopupMediator.
class FormMediator : public PopupMediator<FormView> {};

TEST(Popup, IsCentredAndDimsTheWholeCanvas) {
    App app({.window = {1920, 1080}});
    const QRectF canvas(0, 0, app.stage().stageWidth(), app.stage().stageHeight());
    const auto form = make<FormView>();
    app.get<IQZModal>()->show(form);
    EXPECT_NEAR(form->bg->boundsIn(nullptr).center().x(), canvas.center().x(), 0.5);
    // The overlay shrinks together with the form, so it has to make up for the scale to cover the
    // canvas still. One pixel on each side is allowed for rounding.
    form->scale(0.8);
    const QRectF overlay = form->bgBlur->boundsIn(nullptr);
    EXPECT_TRUE(overlay.adjusted(-1, -1, 1, 1).contains(canvas));
}

TEST(Popup, ItsInputIsFrozenUnderADialogAndItsCloseButtonHidesIt) {
    App app;
    auto* mediators = app.get<MediatorMap>();
    mediators->mapView<FormView, FormMediator>();
    const auto form = make<FormView>();
    // Passing the map gives the form its mediator.
    app.get<IQZModal>()->show(form, mediators);
    app.type(form->input, u"abc"_s);

    app.get<Dialog>()->show(u"Chờ đã"_s);
    // The form's field is frozen while the dialog is up, so typing has nowhere to go and the text
    // stays "abc".
    EXPECT_THROW(app.type(u"x"_s), DriverError);
    app.dismissDialog(u"Chờ đã"_s);
    EXPECT_EQ(form->input->text(), u"abc"_s);
    app.type(form->input, u"def"_s);
    EXPECT_EQ(form->input->text(), u"def"_s);

    app.tap(form->btnClose);
    EXPECT_FALSE(app.get<IQZModal>()->isShown(form));
}

TEST(Popup, TheRollerFrameIsCentredAtItsScaleAndDraggedByItsTitle) {
    App app;
    const auto popup = make<QZPopup>(300, 200, 1.5);
    app.get<IQZModal>()->show(popup);
    EXPECT_EQ(popup->bounds().center().toPoint(), QPoint(480, 310));
    const QPointF grip = popup->header->boundsIn(nullptr).center();
    // The popup follows the pointer one to one, whatever its own scale: (480, 310) plus (100, 30)
    // is (580, 340).
    app.drag(grip, grip + QPointF(100, 30));
    EXPECT_EQ(popup->bounds().center().toPoint(), QPoint(580, 340));
}

} // namespace
} // namespace zelk
