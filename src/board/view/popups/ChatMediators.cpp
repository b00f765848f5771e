/*
 * Runs the chat button and the panel it opens. BtnChatMediator creates one ChatView, shows it
 * again on each click and counts the messages that arrive meanwhile. ChatMediator puts a McChat
 * box into the view, sends typed text to the connection and renders what arrives. Both listen to
 * ReceiveChatMsgSignal on their own: one counts, the other draws.
 */
#include "board/view/popups/ChatMediators.h"

#include "framework/Consts.h"
#include "platform/events/Scheduler.h"
#include "room/services/IConnectionService.h"
#include "room/signals/ReceiveChatMsgSignal.h"

namespace zelk {
namespace {

constexpr StaticText CHAT_VIEW = u"ChatView";

} // namespace

void BtnChatMediator::onRegister() {
    view()->setPosition(10, Consts::GAME_HEIGHT - 240);
    on<ReceiveChatMsgSignal>([this] { onChat(); });
    on<HideViewFinishedSignal>(&BtnChatMediator::onHidden);
    addClickListener(view()->btnChat, &BtnChatMediator::openChat);

    // The panel collects the lines from the start, shown or not.
    chat_ = make<ChatView>();
    chat_->setName(u"chat"_s);
    // The panel is shown and at once hidden again. isShowingChatView_ stays false throughout, so
    // messages count as missed until openChat() runs.
    scheduler().after(this, 0ms, [this] {
        showView(chat_, QString(CHAT_VIEW), ViewSlot::CHAT, true);
        signal<HideViewSignal>()->dispatch(chat_);
        setNativeInputVisible(false);
    });
    view()->showCount(counterMissMsg_);
}

void BtnChatMediator::openChat() {
    isShowingChatView_ = true;
    showView(chat_, QString(CHAT_VIEW), ViewSlot::CHAT, true);
    counterMissMsg_ = 0;
    view()->showCount(counterMissMsg_);
    setNativeInputVisible(true);
}

void BtnChatMediator::onChat() {
    // Three messages with the panel shut give 1, 2 and 3; one that arrives with it open sets the
    // count to 0.
    counterMissMsg_ = isShowingChatView_ ? 0 : counterMissMsg_ + 1;
    view()->showCount(counterMissMsg_);
}

void BtnChatMediator::onHidden(DisplayObject* hidden) {
    // The signal hands over the view that was hidden, so the flag is cleared only when that view
    // is this panel.
    if (hidden == chat_.get())
        isShowingChatView_ = false;
    setNativeInputVisible(false);
}

void BtnChatMediator::setNativeInputVisible(bool visible) {
    // mcChat is null before ChatMediator::onRegister() and again after its onRemove().
    if (chat_->mcChat)
        chat_->mcChat->txtInput->setVisible(visible);
}

void ChatMediator::onRegister() {
    const double width = view()->messageBg->width();
    const double height = view()->messageBg->height();
    // The second rectangle starts 8 below the message background's height, in the strip that
    // ChatView::INPUT_SPACE keeps free.
    view()->mcChat = make<McChat>(QRectF(0, 0, width - 20, height - 20), QRectF(-7, height + 8, width - 5, 36),
                                  McChat::Options{.inputTxtSize = 20});
    view()->mcChat->setPosition(10, 10);
    view()->addChild(view()->mcChat);
    view()->mcChat->sendMsgFunc = {this, [this](const QString& text) { connection_->sendChatMsg(text); }};
    on<ReceiveChatMsgSignal>(&ChatMediator::onChat);
}

void ChatMediator::onRemove() {
    // The local Ref keeps the box alive while it is detached. Its send function is cleared because
    // the lambda captures this mediator.
    if (const Ref<McChat> chat = std::exchange(view()->mcChat, nullptr)) {
        chat->sendMsgFunc = {};
        view()->removeChild(chat);
    }
}

void ChatMediator::onChat(const QString& text, const ChatSender& sender) {
    ChatLine line{.message = text};
    switch (sender.kind) {
    case ChatSender::ME: line.kind = ChatLine::Right; break;
    case ChatSender::SYSTEM: line.kind = ChatLine::System; break;
    case ChatSender::SUM_UP: line.kind = ChatLine::SumUp; break;
    case ChatSender::OTHER:
        line.kind = ChatLine::Left;
        // Only lines from others get a sender name; the other kinds leave it unset.
        line.senderName = sender.name;
        break;
    }
    view()->mcChat->renderMessageItem(line);
}

} // namespace zelk
