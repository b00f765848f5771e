#pragma once

#include "app/shell/ShellJob.h"
#include "framework/StaticText.h"

namespace zelk {

class MyUserModel;
struct SoundCtrlSignal;

/// The device's side duties: setting up its sign-in services, registration for push notifications, whose token is
/// kept, and the table's sounds, which fall silent while the app is in the background.
class DeviceUpkeep : public ShellJob {
public:
    /// The push project's sender number.
    static constexpr StaticText SENDER_ID = u"730119285364";

    DeviceUpkeep();

private:
    void registerForPush();

    Inject<MyUserModel> me_;
    Inject<SoundCtrlSignal> soundCtrlSignal_;
};

} // namespace zelk
