#pragma once

#include "app/Main.h"
#include "platform/injection/Actor.h"

namespace zelk {

/// One duty of the shell. It starts in its constructor, once the root view's children are there, and lasts as long as
/// `MainMediator`. The list is in app/wiring/ShellJobs.cpp.
class ShellJob : public Actor {
protected:
    Main* root() const { return static_cast<Main*>(contextView()); }
};

/// Starts the shell's jobs, and owns them.
class ShellJobs {
public:
    explicit ShellJobs(Injector* injector) : injector_(injector) {}

    template <std::derived_from<ShellJob> Job>
    void start() {
        jobs_.push_back(injector_->instantiate<Job>());
    }

private:
    Injector* injector_;
    std::vector<std::unique_ptr<ShellJob>> jobs_;
};

} // namespace zelk
