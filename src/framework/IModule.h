#pragma once

#include <any>

namespace zelk {

class Injector;

/// A view that runs a context of its own, as a child of the application's.
class IModule {
public:
    virtual ~IModule() = default;

    /// Called by the view map when the view reaches the stage: start the context here.
    virtual void setParentInjector(Injector* parentInjector) = 0;
    /// Disposes the context and drops it.
    virtual void dispose() = 0;
};

/// Answers the application's queries about a module, from `init` to `release`.
class IMULogic {
public:
    virtual ~IMULogic() = default;

    virtual void init() = 0;
    virtual void release() = 0;
};

/// The answer to a query. The asker dispatches a pointer to it; it stays empty when no module is there to answer.
struct MUVO {
    std::any value;
};

} // namespace zelk
