#pragma once

#include <QCoreApplication>
#include <QTimer>

namespace zelk {

/// Runs Qt's event loop until `isDone()`, for tests with real sockets or players. False when that does not come about.
template <class F>
[[nodiscard]] bool runUntil(F isDone) {
    QTimer patience;
    patience.setSingleShot(true);
    patience.start(std::chrono::seconds(20));
    while (!isDone() && patience.isActive())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return isDone();
}

} // namespace zelk
