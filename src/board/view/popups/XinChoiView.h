#pragma once

#include "components/PopupZelk.h"
#include "components/ScrollPanes.h"

namespace zelk {

/// "Người Xin Chơi": the spectators who asked to play. A seated player lets one in by tapping his row.
class XinChoiView : public PopupZelk {
public:
    XinChoiView() : PopupZelk(560, 380, u"Người Xin Chơi"_s) {
        sp->setSize(560 - 52, 265);
        sp->setPosition(26, 55);
        sp->setHorizontalScrollPolicy(ScrollPolicy::Off);
    }

    Child<CustomScrollPane> sp{this};
};

} // namespace zelk
