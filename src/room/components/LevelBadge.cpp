/*
 * Fits a level number onto its seal, shrinking the font as digits are added and centring the text
 * again after each change.
 */
#include "room/components/LevelBadge.h"

#include "framework/ViewUtils.h"

namespace zelk {

LevelBadge::LevelBadge() {
    setMouseEnabled(false);
    setMouseChildren(false);
    ViewUtils::applyTextFieldFilter({lvTxt}, true, false, Colors::INK);
}

void LevelBadge::setLevel(int level) {
    // Level 9 gets size 16, level 10 size 14 and level 100 size 10.
    lvTxt->setTextFormat(TxtFormat::avoBold(level < 10 ? 16 : level < 100 ? 14 : 10, Colors::WHITE));
    lvTxt->setText(QString::number(level));
    ViewUtils::alignCenter(lvTxt, lvBg);
}

} // namespace zelk
