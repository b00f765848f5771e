#pragma once

#include "app/shell/ShellJob.h"

namespace zelk {

class Dialog;
class LdrModel;

/// The camera button: a picture of the canvas with the date and time on it, for the camera roll where there is one,
/// or else for a file that the player names.
class Screenshots : public ShellJob {
public:
    Screenshots();

    /// The Vietnamese date and time of the server's clock, as "2026.1.31.7.5.9".
    static QString stamp(qint64 serverStartSeconds, Millis runTime);

private:
    void onCamera();
    void take();
    /// The buttons that the picture leaves out.
    std::vector<DisplayObject*> hidden() const;

    Inject<Dialog> dialog_;
    Inject<LdrModel> ldrModel_;
};

} // namespace zelk
