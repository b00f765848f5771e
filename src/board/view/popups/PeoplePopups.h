#pragma once

#include "components/PopupZelk.h"
#include "components/ScrollPanes.h"

namespace zelk {

/// The frame of the invitation and kick popups: one list of people over the inner panel.
class PeoplePopup : public PopupZelk {
public:
    explicit PeoplePopup(const QString& title) : PopupZelk(495, 355, title) {
        sp->setSize(bgInner->width() - 40, bgInner->height() - 30);
        sp->setPosition(bgInner->x() + 20, bgInner->y() + 15);
        sp->setHorizontalScrollPolicy(ScrollPolicy::Off);
    }

    Child<CustomScrollPane> sp{this};
};

/// "Mời Người Chơi": the idle players who can afford the table.
class InviteView : public PeoplePopup {
public:
    InviteView() : PeoplePopup(u"Mời Người Chơi"_s) {}
};

/// "Người Trong Bàn": everyone at the table, to vote one of them out.
class KickView : public PeoplePopup {
public:
    KickView() : PeoplePopup(u"Người Trong Bàn"_s) {}
};

} // namespace zelk
