/*
 * Builds one chat line, laid out by its kind: notices are centred without a bubble, the player's
 * own lines go to the right in blue, others to the left in white. The order of steps matters, as
 * the unwrapped text width sets the bubble's width, and the text wrapped to that sets its height.
 */
#include "chat/ChatItem.h"

#include "components/TxtFormat.h"

namespace zelk {
namespace {

constexpr double MAX_BUBBLE_WIDTH = 250;
constexpr QRectF BUBBLE_GRID{7, 5, 159, 20};

/// By kind of line.
constexpr Rgb TEXT_COLORS[] = {0x303133, Colors::WHITE, 0xFFB400, 0x7FCCEF};

} // namespace

ChatItem::ChatItem(const ChatLine& line, double boxChatWidth) {
    const bool isNotice = line.kind == ChatLine::System || line.kind == ChatLine::SumUp;
    const bool isMine = line.kind == ChatLine::Right;
    const bool showsName = line.kind == ChatLine::Left && !line.senderName.isEmpty();

    senderNameTF->setDefaultTextFormat(TxtFormat::avo(14, Colors::WHITE));
    senderNameTF->setAutoSize(AutoSize::Left);
    senderNameTF->setText(showsName ? line.senderName : QString());
    senderNameTF->setVisible(showsName);

    TextField* text = content->field;
    const TextAlign align = isNotice ? TextAlign::Center : TextAlign::Left;
    // A new kind of line needs a colour at its index in TEXT_COLORS, or this reads past the array.
    text->setDefaultTextFormat(TxtFormat::avo(14, TEXT_COLORS[line.kind], align).with({.leading = 2}));
    text->setAutoSize(AutoSize::Left);
    // Cuts through the first colon, so "An: hi" leaves " hi". Without a colon indexOf gives -1,
    // and the slice from 0 keeps the whole message.
    content->setText(line.message.sliced(line.message.indexOf(u':') + 1));

    QRectF box(showsName ? senderNameTF->textWidth() + 10 : 5, 0, 0, 0);
    // With no name, a text 100 wide and a chat box of 300, the minimum of 250, 130 and 300 is 130,
    // and the text wraps at 120.
    box.setWidth(std::min({MAX_BUBBLE_WIDTH, text->textWidth() + 30, boxChatWidth + 5 - box.x()}));
    text->setWordWrap(true);
    text->setWidth(isNotice ? boxChatWidth : box.width() - 10);
    box.setHeight(text->textHeight() + 14);
    if (isMine)
        box.moveRight(boxChatWidth + 5);

    senderNameTF->setY(box.bottom() - senderNameTF->height());
    content->setPosition(box.x() + 10, 6);

    bubble->setVisible(!isNotice);
    bubble->setPicture(isMine ? Art{"chat/chat_blue"} : Art{"chat/chat_white"});
    bubble->setScale9Grid(BUBBLE_GRID);
    bubble->setPosition(box.topLeft());
    bubble->setSize(box.width(), box.height());
    graphics().drawRect({0, 0, 1, box.height() + (isNotice ? 2 : 10)});
}

} // namespace zelk
