#pragma once

#include <memory>
#include <vector>

namespace zelk {

/// Something that will call back later: a listener, a timer, a tween, a request.
class Registration {
public:
    virtual ~Registration() = default;

    bool isActive() const { return active_; }
    void cancel();

protected:
    /// Lets go of whatever the callback captured.
    virtual void onCancelled() = 0;

private:
    bool active_ = true;
};

/// A handle to one registration, for ending it before its owner does. Dropping the handle ends nothing.
class Connection {
public:
    Connection() = default;
    explicit Connection(std::weak_ptr<Registration> registration) : registration_(std::move(registration)) {}

    bool isActive() const;
    void cancel();

private:
    std::weak_ptr<Registration> registration_;
};

/// The owner of callbacks: all that was registered with a scope ends when the scope does.
/// Views, mediators and services derive from it and pass `this`; a member scope groups what ends together.
class Scope {
public:
    Scope() = default;
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

    Connection own(const std::shared_ptr<Registration>& registration);
    /// Ends everything registered so far. The scope can be used again afterwards.
    void cancelAll();
    /// Whether nothing that was registered is still waiting.
    bool isIdle() const;

private:
    std::vector<Connection> owned_;
};

} // namespace zelk
