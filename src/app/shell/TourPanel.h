#pragma once

#include "app/shell/ShellJob.h"
#include "room/view/tournament/TourView.h"

namespace zelk {

class TourModel;
struct TourVO;

/// Keeps the tournament that the server announced, and puts a fresh panel on the zone map for each announcement.
class TourPanel : public ShellJob {
public:
    TourPanel();

private:
    void onTour(const TourVO& tour);

    Inject<TourModel> tourModel_;
    Ref<TourView> panel_;
};

} // namespace zelk
