#pragma once

#include "platform/events/Ref.h"

namespace zelk {

class Main;
class Stage;
struct Settings;

/// One run of the client on a stage. It needs a scheduler and a platform, which must outlive it.
class Application {
public:
    Application(Stage& stage, const Settings& settings);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    Main* root() const { return root_; }

private:
    Ref<Main> root_;
};

} // namespace zelk
