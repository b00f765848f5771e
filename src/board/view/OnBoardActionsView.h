#pragma once

#include "board/components/ActionButton.h"
#include "board/components/MyClockView.h"
#include "components/Buttons.h"
#include "framework/Child.h"

namespace zelk {

/// The local player's buttons and turn time. The view lies at the canvas's origin.
class OnBoardActionsView : public Sprite {
public:
    OnBoardActionsView();

    void disableAll();
    /// All but going out, which may be declared at any time.
    void disablePlayButtons();
    /// Eating and discarding share one place; the one that is shown is enabled.
    void offerEatOrDiscard(bool eat);

    /// It lies on the stock, and is seen only while there is a card to draw.
    Child<ActionButton> btnDraw{this, Art{"table/btn_draw"}};
    Child<ActionButton> btnEat{this, Art{"table/btn_eat"}};
    Child<ActionButton> btnDanh{this, Art{"table/btn_danh"}};
    /// Its scene "1" is the look that it has where hands are not sorted.
    Child<CustomButton> btnHa{this, Art{"table/btn_ha"}};
    Child<ActionButton> btnU{this, Art{"table/btn_u"}};
    Child<ActionButton> btnArrange{this, Art{"table/btn_arrange"}};
    Child<MyClockView> myClock{this};
};

} // namespace zelk
