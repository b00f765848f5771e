#pragma once

#include "chat/McChat.h"
#include "framework/Child.h"
#include "platform/display/Bitmap.h"
#include "platform/display/SimpleButton.h"
#include "platform/text/TextField.h"

namespace zelk {

/// The table's chat button, with the count of lines that came while the panel was shut.
class BtnChatView : public Sprite {
public:
    static constexpr Art BtnShowChat{"table/btn_chat"};

    BtnChatView();

    /// Shows the count, or nothing at 0.
    void showCount(int count);

    Child<SimpleButton> btnChat{this, BtnShowChat};
    Child<Bitmap> chatCounterBg{this, Art{"kit/chat_counter_bg"}, {.z = 1}};
    Child<TextField> chatCounterTF{
        this, {.z = 1, .width = 35, .css = "font=Avo;size=17;bold=true;color=0xFFFFFF;align=center", .text = u"0"_s}};
};

/// The table's chat panel along the right edge, under the player bar. Its mediator puts the chat box in.
class ChatView : public Sprite {
public:
    static constexpr double WIDTH = 450;
    /// Of the area where the lines show, below it the input.
    static constexpr double INPUT_SPACE = 68;

    ChatView();

    Child<Bitmap> bg{this, Art{"tablepopups/chat_panel_bg"}, {.z = -1}};
    Child<Bitmap> messageBg{this, Art{"chat/friend_popup_scroll_pane_bg"}, {.x = 10, .y = 10}};
    /// Null until the mediator has put it in.
    Ref<McChat> mcChat;
};

} // namespace zelk
