#pragma once

#include "components/CheckBoxes.h"
#include "components/PopupZelk.h"
#include "room/model/vo/InviteVO.h"

namespace zelk {

/// "Mời Chơi": another player's invitation to a table, with the table's rules.
class InvitedView : public PopupZelk {
public:
    explicit InvitedView(const InvitedVO& vo);

    /// What the invitation says, as markup; the inviter's name is escaped.
    static QString message(const InvitedVO& vo);

    const InvitedVO vo;

    Child<TextField> inviteMsg{
        this, {.x = 10, .y = 40, .width = 312, .height = 110, .css = "font=Avo;size=15;color=0x472108;align=center"}};
    Child<BasicCheckBox> declineAll{this,
                                    {.x = 22,
                                     .y = 150,
                                     .css = "font=Avo;size=13;color=0x472108",
                                     .text = u"Từ chối mời chơi trong lần đăng nhập này."_s}};
    Child<BtnZelkMedium> btnOk{this, {.x = 101, .y = 180, .label = u"Vào bàn"_s}};
};

} // namespace zelk
