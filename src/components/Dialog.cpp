/*
 * Shows one message at a time with one or two buttons and reports the choice through a stored
 * callback. show fits the text, places the buttons, stores the callback and only then hands the
 * box to the modal layer. A click on any of the buttons ends in answer, which hides the box before
 * it calls back. The same object serves each message, so show has to reset what the last one left,
 * such as the letter size and the visible buttons.
 */
#include "components/Dialog.h"

#include "framework/AnimatedNotice.h"

namespace zelk {

namespace {

constexpr int WIDTH = 394;
constexpr int HEIGHT = 247;
constexpr double MESSAGE_WIDTH = 300;
constexpr double MESSAGE_SIZE = 16;
constexpr double MIN_MESSAGE_SIZE = 11;
/// The band in which the message is centred.
constexpr double BAND_TOP = 50;
constexpr double BAND_HEIGHT = 130;

} // namespace

Dialog::Dialog() : PopupZelk(WIDTH, HEIGHT) {
    AnimatedNotice::applyStrokeFilter(txtTitle);
    txtMsg->setMouseEnabled(false);
    txtMsg->setWordWrap(true);
    btnOk->addEventListener(MouseEvent::CLICK, this, [this] { answer(true); });
    btnCancel->addEventListener(MouseEvent::CLICK, this, [this] { answer(false); });
    btnClose->addEventListener(MouseEvent::CLICK, this, [this] { answer(false); });
    setVisible(false);
}

void Dialog::show(const QString& msg, const QString& title, const QStringList& btns, Answer callback) {
    showMessage(msg);
    setTitle(title);
    showButtons(btns);
    callback_ = std::move(callback);
    setVisible(true);
    scale(1);
    modal_->show(this);
}

void Dialog::confirm(const QString& msg, const Callback<>& onYes) {
    const auto onAnswer = [onYes](bool yes) {
        if (yes)
            onYes();
    };
    show(msg, DEFAULT_TITLE, {u"Có"_s, u"Không"_s}, {this, onAnswer});
}

void Dialog::hide() {
    setVisible(false);
    callback_ = {};
    modal_->hide(this);
}

void Dialog::showMessage(const QString& msg) {
    // A trial changes txtMsg itself, so the last width and size tried are the ones that stay. Text
    // up to 140 high passes, 10 more than the band.
    const auto fits = [&](double width, double size) {
        txtMsg->setDefaultTextFormat(TxtFormat::avo(size, Colors::INK, TextAlign::Center));
        txtMsg->setWidth(width);
        txtMsg->setHtmlText(msg);
        return txtMsg->textHeight() <= BAND_HEIGHT + 10;
    };
    // A message that would run under the buttons gets the panel's whole width, and then smaller letters.
    if (!fits(MESSAGE_WIDTH, MESSAGE_SIZE)) {
        // Tries 16 at the new width, then 15 and so on down to 11, where it stops even if the text
        // is still too high.
        for (double size = MESSAGE_SIZE; !fits(bgInner->width() - 40, size) && size > MIN_MESSAGE_SIZE;)
            --size;
    }
    txtMsg->setHeight(txtMsg->textHeight() + 10);
    txtMsg->setPosition((WIDTH - txtMsg->width()) / 2, BAND_TOP + (BAND_HEIGHT - txtMsg->height()) / 2);
}

void Dialog::showButtons(const QStringList& labels) {
    const auto place = [this](CustomButton* button, const QString& label, double across) {
        button->setLabel(label);
        button->setPosition(bg->x() + bg->width() * across - button->width() / 2,
                            bgInner->bounds().bottom() - button->height() - 5);
    };
    // With two labels the close button is hidden, so the user leaves the box through one of the
    // answers. Labels after the second are ignored.
    const bool isQuestion = labels.size() > 1;
    place(btnOk, labels.value(0, u"Đồng ý"_s), isQuestion ? 1.0 / 3 : 0.5);
    place(btnCancel, labels.value(1), 2.0 / 3);
    btnCancel->setVisible(isQuestion);
    btnClose->setVisible(!isQuestion);
}

void Dialog::answer(bool accepted) {
    // hide clears callback_, so the answer needs its own copy to call afterwards.
    const Answer callback = callback_;
    hide();
    callback(accepted);
}

} // namespace zelk
