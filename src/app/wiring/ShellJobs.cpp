/*
 * Starts the shell's long-lived jobs, one after another in row order.
 */
#include "app/wiring/Wiring.h"

#include "app/shell/BackgroundMusic.h"
#include "app/shell/DeviceUpkeep.h"
#include "app/shell/FreeCoinGift.h"
#include "app/shell/GameDataReceiver.h"
#include "app/shell/ImageNotices.h"
#include "app/shell/Rankings.h"
#include "app/shell/SceneSwitcher.h"
#include "app/shell/Screenshots.h"
#include "app/shell/SignInLinks.h"
#include "app/shell/ToastStack.h"
#include "app/shell/TopButtons.h"
#include "app/shell/TourPanel.h"
#include "app/shell/WayBack.h"

namespace zelk::wiring {

// The jobs shown here inject models and services, so the tables that map those must have run
// first.
void startShellJobs(ShellJobs& jobs) {
    jobs.start<SceneSwitcher>();
    jobs.start<GameDataReceiver>();
    jobs.start<TopButtons>();
    // The constructor hangs listeners on the root's buttons and on its stage, so the root must
    // already be on the stage.
    jobs.start<WayBack>();
    jobs.start<FreeCoinGift>();
    jobs.start<ToastStack>();
    // It listens from its constructor on, so a tournament announced earlier would pass it by.
    jobs.start<TourPanel>();
    jobs.start<SignInLinks>();
    jobs.start<Rankings>();
    jobs.start<ImageNotices>();
    jobs.start<BackgroundMusic>();
    jobs.start<Screenshots>();
    jobs.start<DeviceUpkeep>();
}

} // namespace zelk::wiring
