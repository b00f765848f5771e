#pragma once

#include "platform/injection/Context.h"

namespace zelk {

/// A context that can be disposed, and is with its parent at the latest: the application's, or a module's inside it.
class ModularSignalContext : public Context {
public:
    /// Ends everything that the context started and hides its popups. It may be called from inside any of its
    /// listeners, and again.
    void dispose();

protected:
    explicit ModularSignalContext(Sprite* contextView, Injector* parentInjector = nullptr);

    /// The derived context's own tear-down, which comes first.
    virtual void shutdown() {}

private:
    bool disposed_ = false;
};

} // namespace zelk
