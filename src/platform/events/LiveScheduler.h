#pragma once

#include "platform/events/Scheduler.h"

#include <QElapsedTimer>
#include <QTimer>

namespace zelk {

/// Real time, on Qt's event loop. It sleeps until the next timer is due.
class LiveScheduler : public Scheduler {
public:
    LiveScheduler();

    Millis now() const override;
    qint64 epochMillis() const override;

private:
    void onScheduled() override;
    void runDue();

    QElapsedTimer clock_;
    QTimer alarm_;
};

} // namespace zelk
