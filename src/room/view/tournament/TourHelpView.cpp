/*
 * Builds the popup with the rules of a tournament level and the popup that asks for a player's id.
 * Both hand their two buttons to one helper, which measures them against the popup's lower roller.
 */
#include "room/view/tournament/TourHelpView.h"

#include "framework/Consts.h"
#include "framework/QZMsg.h"
#include "framework/ViewUtils.h"

namespace zelk {
namespace {

/// Side by side, `gap` apart, centred on the popup's lower roller.
void placeOnBottom(QZPopup* popup, std::initializer_list<DisplayObject*> buttons, double gap) {
    // The list must not be empty, because size() is unsigned and the subtraction would wrap.
    double width = gap * static_cast<double>(buttons.size() - 1);
    for (const DisplayObject* button : buttons)
        width += button->width();
    double x = (popup->bg->width() - width) / 2;
    for (DisplayObject* button : buttons) {
        button->setPosition(x, popup->bot->y() + (popup->bot->height() - button->height()) / 2);
        x += button->width() + gap;
    }
}

} // namespace

TourHelpView::TourHelpView(int zone) : QZPopup(600, 500) {
    // Maps the zones after the normal ones to 0, 1 and 2; the clamp keeps words[kind] in range for
    // other zones.
    const int kind = std::clamp(zone - Consts::NORMAL_ZONES_COUNT, 0, 2);
    const QStringList words{u"HƯƠNG"_s, u"HỘI"_s, u"ĐÌNH"_s};
    txtTitle->setText(u"QUY CHẾ THI "_s + words[kind]);
    content->setDefaultTextFormat({.font = u"Avo"_s, .size = 13, .color = 0x3A1F10});
    content->setWordWrap(true);
    content->setMouseEnabled(false);
    content->setHtmlText(QZMsg::TOURHELP.value(kind));
    txtExplain->setDefaultTextFormat({.font = u"Avo"_s, .size = 12, .color = 0x8A1A10});
    txtExplain->setWordWrap(true);
    txtExplain->setHtmlText(QZMsg::TOURHELPEXPLAIN);
    const bool isFinal = kind == 2;
    // The final hides txtExplain, so content takes over its strip and becomes 485 high.
    content->setHeight(isFinal ? 410 + 75 : 410);
    txtExplain->setHeight(60);
    txtExplain->setVisible(!isFinal);
    txtExplain->setY(content->y() + 410);
    // Taking the button's width off the gap puts the two left edges 160 apart, whatever the width.
    placeOnBottom(this, {btnDetail, btnClose}, 160 - btnDetail->width());
}

FindBoardView::FindBoardView() : QZPopup(310, 120, 1.5) {
    txtTitle->setText(u"TÌM PHÒNG THI"_s);
    placeOnBottom(this, {btnOk, btnCancel}, 30);
}

} // namespace zelk
