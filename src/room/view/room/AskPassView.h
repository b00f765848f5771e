/*
 * Builds the password popup with a prompt, one input field and a button; reading the text and
 * joining are left to the mediator.
 */
#pragma once

#include "components/NativeText.h"
#include "components/PopupZelk.h"

namespace zelk {

/// Asks for the password of a locked table.
class AskPassView : public PopupZelk {
public:
    explicit AskPassView(int boardNo) : PopupZelk(332, 232, u"Nhập Mật Khẩu"_s), boardNo(boardNo) {
        txtPass->setMaxChars(4);
        // This only labels the key; the join itself comes from the mediator's key listener.
        txtPass->setReturnKeyLabel(Qt::EnterKeyGo);
    }

    // Counts from 0: table 0 is the one whose thumbnail shows 1.
    const int boardNo;
    // As wide as the popup, so that the centred text sits in the middle of it.
    Child<TextField> prompt{this,
                            {.y = 44,
                             .width = 332,
                             .height = 28,
                             .css = "font=Avo;size=16;bold=true;color=0x472108;align=center",
                             .text = u"Bạn cần phải nhập mật khẩu để vào bàn"_s}};
    Child<TextField> lblPass{this,
                             {.x = 40,
                              .y = 97,
                              .width = 100,
                              .height = 28,
                              .css = "font=Avo;size=18;bold=true;color=0x472108",
                              .text = u"Mật khẩu:"_s}};
    Child<NativeText> txtPass{this, {.x = 142, .y = 90, .width = 150, .height = 40, .css = "size=20"}};
    Child<BtnZelkMedium> btnOk{this, {.x = 101, .y = 154, .label = u"Vào"_s}};
};

} // namespace zelk
