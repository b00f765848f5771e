#pragma once

#include "board/view/TableMediator.h"
#include "board/view/popups/ChatViews.h"

namespace zelk {

class IConnectionService;
struct ChatSender;

/// Opens the table's one chat panel, and counts the lines that come while it is shut.
class BtnChatMediator : public TableMediator<BtnChatView> {
private:
    void onRegister() override;
    void openChat();
    void onChat();
    void onHidden(DisplayObject* hidden);
    void setNativeInputVisible(bool visible);

    Ref<ChatView> chat_;
    bool isShowingChatView_ = false;
    int counterMissMsg_ = 0;
};

/// Puts the chat box into the panel: what is typed goes to the room, and every line of the room shows.
class ChatMediator : public TableMediator<ChatView> {
private:
    void onRegister() override;
    void onRemove() override;
    void onChat(const QString& text, const ChatSender& sender);

    Inject<IConnectionService> connection_;
};

} // namespace zelk
