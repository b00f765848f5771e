#pragma once

#include "app/shell/ShellJob.h"

#include <deque>

namespace zelk {

struct ShowTimeOutMsgSignal;

/// One passing notice. It lets the pointer through.
class Toast : public Sprite {
public:
    Toast(const QString& text, double maxWidth);

    TextField* const msg;
};

/// Stacks the passing notices, the newest at the bottom.
class ToastStack : public ShellJob {
public:
    ToastStack();

private:
    void show(const std::optional<QString>& text);
    void removeOldest();

    Inject<ShowTimeOutMsgSignal> showTimeOutMsgSignal_;
    std::deque<Ref<Toast>> toasts_;
};

} // namespace zelk
