#include "app/shell/TourPanel.h"

#include "framework/QZExtEvent.h"
#include "room/model/TourModel.h"

namespace zelk {

TourPanel::TourPanel() {
    addContextListener(QZExtEvent::TourCfg, &TourPanel::onTour);
}

void TourPanel::onTour(const TourVO& tour) {
    tourModel_->initData(tour);
    if (const Ref<TourView> old = std::exchange(panel_, make<TourView>()))
        old->removeFromParent();
    // Beneath the zone map, whose signs lie over it, and over the map's ground.
    root()->addChildAt(panel_, root()->getChildIndex(root()->zonesView));
    // The new panel's mediator has only now begun to listen.
    tourModel_->dispatch();
}

} // namespace zelk
