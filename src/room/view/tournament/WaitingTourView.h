/*
 * Holds the texts of the waiting popup and its time limit; a mediator rewrites timePass and
 * statusProgress as the seconds pass, while the other texts stay as they are.
 */
#pragma once

#include "components/PopupZelk.h"

namespace zelk {

/// While the server seats the players of the first two levels: the time waited, and a row of dashes that grows.
class WaitingTourView : public PopupZelk {
public:
    // In seconds, as it is compared with a count of one-second ticks.
    static constexpr int TOTAL_TIME = 300;

    // The zone serves only to look up the popup's title.
    explicit WaitingTourView(int zone);

    Child<TextField> txtInfo{this,
                             {.y = 48,
                              .width = 332,
                              .css = "font=Avo;size=16;bold=true;color=0x472108;align=center",
                              .text = u"Bạn đang trong thời gian xếp bàn."_s}};
    Child<TextField> bgProgress{this, {.y = 78, .width = 332, .text = u"------"_s}};
    // Starts empty; the constructor sets its x from the width of bgProgress and aligns it left, so
    // dashes grow rightwards over the faint ones.
    Child<TextField> statusProgress{this, {.y = 78, .width = 332}};
    Child<TextField> timePass{this,
                              {.y = 128,
                               .width = 332,
                               .css = "font=Avo;size=15;color=0x472108;align=center",
                               .text = u"Thời gian đợi [0:00] giây"_s}};
    Child<TextField> txtWait{this,
                             {.y = 158,
                              .width = 332,
                              .css = "font=Avo;size=15;color=0x7B4A24;align=center",
                              .text = u"Xin vui lòng chờ ít phút."_s}};
};

} // namespace zelk
