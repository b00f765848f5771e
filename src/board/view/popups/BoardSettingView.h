/*
 * Lays out the popup as rows of a label, a control and sometimes a second control, with the
 * positions given in the member initializers. The controls are public, so code outside the class
 * can read and set them. What depends on the size of bgInner, namely the separators and the place
 * of btnOk, is left to the constructor.
 */
#pragma once

#include "components/CheckBoxes.h"
#include "components/ComboBoxes.h"
#include "components/NativeText.h"
#include "components/PopupZelk.h"
#include "components/ValueControls.h"

namespace zelk {

/// The table's rules: stake, turn time, kitty, re-melding, card passing, the game mode and the lock. Only the owner
/// may change them, and only between games.
class BoardSettingView : public PopupZelk {
public:
    // Right alignment makes captions of different length end on one edge. With x at -10 and a
    // width of 175 that edge is 165, which is 10 before CONTROL_X.
    static constexpr std::string_view LABEL = "font=Avo;size=15;bold=true;color=0x472108;align=right";
    static constexpr std::string_view VALUE = "font=Avo;size=15;bold=true;color=0x472108";
    // Left edge of the control column. Check boxes start on it, sliders 12 further in, and combo
    // boxes and the password field 97 further in. A slider therefore runs from 187 to 387, and its
    // value text starts at 403.
    static constexpr double CONTROL_X = 175;

    BoardSettingView();

    Child<TextField> lblTienCuoc{this, {.x = -10, .y = 47, .width = 175, .css = LABEL, .text = u"Tiền Cược:"_s}};
    Child<CustomSlider> sldTienCuoc{this, {.x = CONTROL_X + 12, .y = 52, .width = 200}};
    Child<TextField> txtConstDvBao{this, {.x = CONTROL_X + 228, .y = 47, .width = 130, .css = VALUE}};

    Child<TextField> lblThoiGian{this, {.x = -10, .y = 92, .width = 175, .css = LABEL, .text = u"Thời gian đánh:"_s}};
    Child<CustomSlider> sldThoiGian{this, {.x = CONTROL_X + 12, .y = 97, .width = 200}};
    Child<TextField> txtConsTimeUnit{this, {.x = CONTROL_X + 228, .y = 92, .width = 130, .css = VALUE}};

    // Stays empty until the constructor draws it at y 133, between the turn time row and the row
    // that starts at 145.
    Child<Shape> line1{this};

    Child<TextField> lblNuoiGa{this, {.x = -10, .y = 152, .width = 175, .css = LABEL, .text = u"Chơi nuôi gà:"_s}};
    Child<CustomCheckBox> swNuoiGa{this, {.x = CONTROL_X, .y = 145}};
    Child<BasicCombobox> cbTaiZelk{this, {.x = CONTROL_X + 97, .y = 146, .width = 210, .height = 33}};

    Child<TextField> lblChuyenQuan{this,
                                   {.x = -10, .y = 197, .width = 175, .css = LABEL, .text = u"Chuyển bài khi ăn:"_s}};
    Child<CustomCheckBox> swChuyenQuan{this, {.x = CONTROL_X, .y = 190}};
    Child<BasicCombobox> cbGameMode{this, {.x = CONTROL_X + 97, .y = 191, .width = 210, .height = 33}};

    Child<Shape> line2{this};

    Child<TextField> lblPass{this, {.x = -10, .y = 257, .width = 175, .css = LABEL, .text = u"Khóa bàn:"_s}};
    Child<CustomCheckBox> swPassWorkType{this, {.x = CONTROL_X, .y = 250}};
    Child<NativeText> txtPass{this, {.x = CONTROL_X + 97, .y = 250, .width = 215, .height = 35}};

    Child<BtnZelkMedium> btnOk{this, {.z = 1, .label = u"Cài đặt"_s}};

private:
    void drawSeparator(Shape* line, double y);
};

} // namespace zelk
