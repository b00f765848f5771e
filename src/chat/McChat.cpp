/*
 * Joins a scrolling list of chat lines to an input row with an emoticon picker. Typed text goes
 * out through send() to the owner's callback, and lines come back in through renderMessageItem(),
 * so a sent message appears only if the owner hands it over. The lines are stacked by hand:
 * `linesHeight_` is where the next one goes, and both adding and dropping a line must keep it
 * right.
 */
#include "chat/McChat.h"

#include "components/Buttons.h"
#include "platform/display/Stage.h"
#include "platform/input/InputEvents.h"
#include "room/services/ChatLimiter.h"

namespace zelk {

McChat::McChat(const QRectF& dispRect, const QRectF& inputRect, const Options& options)
    : btnSend(addSendButton(options.btnSendMode)), inputTxtSize_(options.inputTxtSize) {
    sp->setPosition(dispRect.topLeft());
    sp->setSize(dispRect.width() + 5, dispRect.height());
    sp->setHorizontalScrollPolicy(ScrollPolicy::Off);
    sp->setWidthThumb(6);
    sp->setScrollDrag(true);
    sp->setSource(lines_);
    layOutInputRow(inputRect, options);

    btnEmoticon->addEventListener(MouseEvent::CLICK, this, [this] { emoticons->setVisible(!emoticons->isVisible()); });
    emoticons->picked.add(this, [this](const QString& shortcut) {
        // The shortcut goes to the end of the text wherever the caret was, and the caret follows
        // it there.
        txtInput->setText(txtInput->text() + shortcut);
        txtInput->assignFocus();
        txtInput->selectRange(txtInput->st->length(), txtInput->st->length());
    });
    addEventListener(Event::ADDED_TO_STAGE, this, &McChat::closePickerWhenLeft);
    addEventListener(Event::REMOVED_FROM_STAGE, this, [this] { pointerWatch_.cancel(); });

    if (btnSend)
        btnSend->addEventListener(MouseEvent::CLICK, this, &McChat::send);
    txtInput->addEventListener(KeyboardEvent::KEY_DOWN, this, [this](const KeyboardEvent& event) {
        if (event.key == Qt::Key_Return)
            send();
    });
}

// Runs while the members are still being initialised, so it must not touch those declared after
// `btnSend`.
BaseButton* McChat::addSendButton(SendButton mode) {
    if (mode == SendButton::None)
        return nullptr;
    if (mode == SendButton::Small)
        return addNew<BaseButton>(Skin::of({"chat/btn_send"}));
    auto* button = addNew<BtnZelkMedium>();
    button->setLabel(u"Gửi"_s);
    button->setSize(84, 36);
    return button;
}

void McChat::layOutInputRow(const QRectF& row, const Options& options) {
    btnEmoticon->setPosition(row.topLeft());
    if (btnSend) {
        // Has to precede the placing of the input, whose position and width depend on this
        // button's width.
        btnEmoticon->setSize(btnSend->height(), btnSend->height());
        btnSend->setPosition(row.width() - btnSend->width(), row.y());
    }

    emoticons->setScale(options.emoScale);
    const QSizeF picker = Emoticons::SIZE * options.emoScale;
    // The picker opens upwards, its lower right corner on the row's upper right; the scale counts,
    // as 328 by 188 becomes 721.6 by 413.6 at 2.2.
    emoticons->setPosition(row.right() - picker.width(), row.y() - picker.height());

    txtInput->setFontSize(options.inputTxtSize);
    txtInput->hint(u"Nhập nội dung chat"_s, 15);
    txtInput->setBorderCornerSize(5);
    txtInput->setPaddingY(3);
    txtInput->setMaxChars(ChatLimiter::MAX_LENGTH);
    txtInput->setReturnKeyLabel(Qt::EnterKeyGo);
    txtInput->setPosition(row.x() + btnEmoticon->width() + 5, row.y());
    // Of the 11, 5 is the gap after the emoticon button and 6 is left at the end: a row of 300
    // with buttons of 36 and 84 leaves 169.
    txtInput->setSize(row.width() - btnEmoticon->width() - (btnSend ? btnSend->width() : 0) - 11, row.height());
}

// A lifted finger is over nothing, which leaves the picker open.
void McChat::closePickerWhenLeft() {
    // Listens on the stage, since the pointer leaves the box by coming over something else; hence
    // it is set up on each arrival there.
    pointerWatch_ = stage()->addEventListener(MouseEvent::MOUSE_OVER, this, [this](const MouseEvent& event) {
        if (event.targetObject() != stage() && !contains(event.targetObject()))
            emoticons->setVisible(false);
    });
}

void McChat::renderMessageItem(const ChatLine& line) {
    auto* item = lines_->addNew<ChatItem>(line, sp->width() - 25);
    item->setY(linesHeight_);
    linesHeight_ += item->height();
    if (lines_->numChildren() > MAX_LINES)
        dropOldestLine();
    sp->update();
    sp->setVerticalScrollPosition(sp->maxVerticalScrollPosition());
}

void McChat::dropOldestLine() {
    // The new first line's y is the height that has gone. Lines at 0, 20 and 45 with a total of 65
    // become 0 and 25 with 45. One line must remain, so `MAX_LINES` has to be at least 1.
    lines_->removeChildAt(0);
    const double shift = lines_->getChildAt(0)->y();
    for (DisplayObject* line : lines_->children())
        line->setY(line->y() - shift);
    linesHeight_ -= shift;
}

void McChat::enableInput(bool enable) {
    btnEmoticon->setEnabled(enable);
    if (btnSend)
        btnSend->setEnabled(enable);
    // An open picker could still append shortcuts to the notice.
    if (!enable)
        emoticons->setVisible(false);
    txtInput->setEditable(enable);
    // Either way the text is replaced, so a half-typed message is lost on locking.
    txtInput->setText(enable ? QString() : u"Không chat được với người đang ngồi cùng bàn."_s);
    // The notice is longer than the input is wide.
    txtInput->setFontSize(enable ? inputTxtSize_ : 13);
}

void McChat::setContentBackGroundColor(Rgb color, double opacity) {
    sp->graphics().drawRect({0, 0, sp->width() - 1, sp->height()}, rgba(color, opacity));
}

void McChat::send() {
    const QString text = txtInput->text();
    // The notice in a locked input is text too, and the editable test keeps the Return key from
    // sending it. Without a callback the typed text stays.
    if (text.isEmpty() || text.size() > ChatLimiter::MAX_LENGTH || !txtInput->isEditable() || !sendMsgFunc)
        return;
    sendMsgFunc(text);
    txtInput->setText({});
}

} // namespace zelk
