/*
 * Draws the missed-message badge on the chat button and fits the chat panel to the screen
 * constants.
 */
#include "board/view/popups/ChatViews.h"

#include "components/TxtFormat.h"
#include "framework/Consts.h"

namespace zelk {

BtnChatView::BtnChatView() {
    chatCounterBg->setSize(35, 35);
    // 17.5 is half the badge's size, so its centre lies 8 in from the button's right and bottom
    // edges.
    chatCounterBg->setPosition(btnChat->width() - 8 - 17.5, btnChat->height() - 8 - 17.5);
    chatCounterTF->setMouseEnabled(false);
    chatCounterBg->setMouseEnabled(false);
    showCount(0);
}

void BtnChatView::showCount(int count) {
    chatCounterBg->setVisible(count > 0);
    chatCounterTF->setVisible(count > 0);
    // A count of 7 shows as "7" in size 17; 12 shows as "9+" in size 15 and sits 2 lower.
    const bool isMany = count > 9;
    chatCounterTF->setDefaultTextFormat(TxtFormat::avoBold(isMany ? 15 : 17, 0xFFFFFF, TextAlign::Center));
    chatCounterTF->setText(isMany ? u"9+"_s : QString::number(count));
    const double shift = isMany ? 2 : 0;
    chatCounterTF->setPosition(chatCounterBg->x(),
                               chatCounterBg->y() + (35 - chatCounterTF->textHeight()) / 2 - 2 + shift);
}

ChatView::ChatView() {
    const double top = Consts::menuView.height() + 20;
    const double height = Consts::GAME_HEIGHT - top;
    // The left edge is at GAME_WIDTH - 435, so 15 of the panel's 450 units lie beyond the right
    // edge.
    setPosition(Consts::GAME_WIDTH - WIDTH + 15, top);
    bg->setSize(WIDTH, height);
    messageBg->setSize(430, height - INPUT_SPACE);
}

} // namespace zelk
