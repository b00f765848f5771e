#pragma once

#include "components/QZPopup.h"
#include "platform/display/SimpleButton.h"
#include "platform/events/Callback.h"
#include "room/view/tournament/QZButton.h"

namespace zelk {

/// The tournament's panel on the zone map: the day, the level's emblem, where the seating stands and the player's
/// place in it. At a tournament table only the line that names the round is left.
class TourView : public QZPopup {
public:
    static constexpr Art LOGO_HUONG{"tour/logo_huong"};
    static constexpr Art LOGO_HOI{"tour/logo_hoi"};
    static constexpr Art LOGO_DINH{"tour/logo_dinh"};
    static constexpr double WIDTH = 190;
    static constexpr double HEIGHT = 210;
    /// Texts keep inside the paper's ruled frame, clear of the ornaments at its corners.
    static constexpr double MARGIN = 24;
    /// The help button's left edge, where the date line ends.
    static constexpr double HELP_X = 156;

    TourView();

    void switchView(bool inBoard);
    /// Shows the html centred between the emblem and the lower roller.
    void showInfo(const QString& html);
    /// The emblem of the kind: 0, 1 or 2.
    void showLogo(int kind);

    Child<TextField> txtDate{
        this, {.x = MARGIN, .y = 40, .width = HELP_X - MARGIN, .css = "font=Avo;size=13;bold=true;color=0x5E2D14"}};
    Child<SimpleButton> btnHelp{this, Art{"tour/btn_help"}, {.x = HELP_X, .y = 36}};
    Child<Bitmap> logo{this, LOGO_HUONG};
    Child<TextField> txtInfo{
        this, {.x = MARGIN, .width = WIDTH - 2 * MARGIN, .css = "font=Avo;size=12;color=0x472108;align=center"}};
    Child<QZButton> btnJoin{this, {.label = u"Tham gia"_s}};
    Child<TextField> txtLocation{this, {.width = 400, .css = "font=Avo;size=16;bold=true;color=0xFFE9A3"}};
    int zone = 0;
    /// Takes the answer to the panel's question; its mediator sets it.
    Callback<bool> onJoinReply;
};

} // namespace zelk
