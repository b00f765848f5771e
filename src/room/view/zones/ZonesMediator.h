#pragma once

#include "framework/Consts.h"
#include "platform/injection/Mediator.h"
#include "room/signals/SceneSignals.h"
#include "room/view/zones/ZonesView.h"

namespace zelk {

/// Shows the zone that is asked for, if it has a map.
class ZonesMediator : public Mediator<ZonesView> {
private:
    void onRegister() override { zoneChangedSignal_->add(this, &ZonesMediator::showZone); }

    void showZone(int zone) {
        if (!ZoneView::exists(zone))
            return;
        Consts::setZoneShow(zone);
        view()->showZone(zone);
    }

    Inject<ZoneChangedSignal> zoneChangedSignal_;
};

} // namespace zelk
