#include "room/view/quickjoin/QuickJoinSettingView.h"

#include "framework/AppMsg.h"

namespace zelk {
namespace {

/// From this zone on, a table may make every other player pay for a win on a re-meld.
constexpr int FIRST_ZONE_WITH_EACH_PAYS = 3;

} // namespace

QuickJoinSettingView::QuickJoinSettingView(int zone) : PopupZelk(400, 295, u"Tìm Bàn Chơi"_s), zone(zone) {
    for (const QString& choice : {u"Bất kỳ"_s, u"Không chơi nuôi gà"_s, u"Chơi nuôi gà"_s})
        cbHasGa->addItem(choice);
    for (const StaticText choice : std::initializer_list<StaticText>{u"Bất kỳ", AppMsg::NOTAIZELK, u"Chơi tái zelk"})
        cbTaiZelk->addItem(choice);
    if (zone >= FIRST_ZONE_WITH_EACH_PAYS)
        cbTaiZelk->addItem(AppMsg::TAIZELKDENCHONG);
    cbHasGa->setSelectedIndex(0);
    cbTaiZelk->setSelectedIndex(0);
}

} // namespace zelk
