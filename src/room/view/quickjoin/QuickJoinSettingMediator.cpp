/*
 * Turns two sliders and two combo boxes into a quick join. onRegister() loads the zone's stakes
 * and sets up both sliders as indexes into that list, showStakes() writes the chosen stakes as
 * text, and apply() checks the pair and sends it. A slider position becomes a stake in stakeAt()
 * alone, so the texts and the request agree.
 */
#include "room/view/quickjoin/QuickJoinSettingMediator.h"

#include "components/Dialog.h"
#include "framework/AnalyticLogEvent.h"
#include "framework/Consts.h"
#include "framework/QZUtils.h"
#include "room/model/MyUserModel.h"
#include "room/model/SceneModel.h"

namespace zelk {

void QuickJoinSettingMediator::onRegister() {
    const int zone = view()->zone;
    const ZoneSpecs specs = Consts::zone(zone);
    stakes_ = Consts::stakes(zone);
    // A table's stake may be at most a twentieth of the player's coins.
    const qint64 top = Consts::roundStake(std::min<qint64>(specs.maxStake, me_->gVO.coin / Consts::COIN_STAKE));
    for (Slider* slider : {view()->sldMinStake.get(), view()->sldMaxStake.get()}) {
        slider->setRange(0, Consts::stakeIndex(zone, top));
        slider->setSnapInterval(1);
        // Both sliders start at the zone's own stake, so lowest equals highest until a thumb is
        // dragged.
        slider->setValue(Consts::stakeIndex(zone, specs.stake));
        slider->addEventListener(Slider::THUMB_DRAG, this, &QuickJoinSettingMediator::showStakes);
    }
    showStakes();
    addClickListener(view()->btnApply, &QuickJoinSettingMediator::apply);
}

void QuickJoinSettingMediator::showStakes() {
    const auto text = [this](const Slider* slider) {
        const std::optional<int> stake = stakeAt(slider);
        return stake ? QZUtils::coin2Txt(*stake) + u" Bảo"_s : QString();
    };
    view()->lblCoinUnit->setText(text(view()->sldMinStake));
    view()->lblCoinUnit2->setText(text(view()->sldMaxStake));
}

std::optional<int> QuickJoinSettingMediator::stakeAt(const Slider* slider) const {
    const auto index = static_cast<qsizetype>(slider->value());
    return index >= 0 && index < stakes_.size() ? std::optional(stakes_[index]) : std::nullopt;
}

void QuickJoinSettingMediator::apply() {
    const int lowest = stakeAt(view()->sldMinStake).value_or(0);
    const int highest = stakeAt(view()->sldMaxStake).value_or(0);
    // stakeAt() gives nothing for an index outside the list; value_or(0) turns that into 0, which
    // is refused here.
    if (lowest <= 0 || highest <= 0)
        return dialog_->show(u"Vui lòng chọn giá trị"_s);
    if (lowest > highest)
        return dialog_->show(u"[Cược nhỏ nhất] không được lớn hơn [Cược lớn nhất]"_s);

    QuickJoinVO join(view()->zone, lowest, highest);
    // The first choice, index 0, becomes -1; the next two become 0 and 1.
    join.hasGa = view()->cbHasGa->selectedIndex() - 1;
    // Index 0 leaves hasTaiZelk at its default; indexes 1, 2 and 3 send 0, 1 and 2.
    if (const int remeld = view()->cbTaiZelk->selectedIndex(); remeld > 0)
        join.hasTaiZelk = remeld - 1;
    close();
    AnalyticLogEvent::onSearchBoard();
    scene_->quickJoin(join);
}

} // namespace zelk
