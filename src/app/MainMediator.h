#pragma once

#include "app/shell/ShellJob.h"
#include "framework/QZMediator.h"

namespace zelk {

/// Builds the shell, and keeps its jobs running.
class MainMediator : public QZMediator<Main> {
private:
    void preRegister() override;
    void onRegister() override;
    void onRemove() override { jobs_.reset(); }

    std::optional<ShellJobs> jobs_;
};

} // namespace zelk
