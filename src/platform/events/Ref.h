#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

namespace zelk {

/// Base of the objects that are shared through `Ref`. The count lives in the object, so any plain pointer to it can
/// become a `Ref` again, even after the last one was dropped earlier in the same event.
class RefCounted {
public:
    RefCounted(const RefCounted&) = delete;
    RefCounted& operator=(const RefCounted&) = delete;

    void retain() const { ++count_; }
    void release() const;

protected:
    RefCounted() = default;
    virtual ~RefCounted() = default;

private:
    mutable int count_ = 1; // The first reference is the one that `make` returns.
};

/// A counted reference. It converts to a plain pointer, which is how functions take an object that they only use.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : object_(object), counted_(object) { retain(); }
    Ref(const Ref& other) : object_(other.object_), counted_(other.counted_) { retain(); }
    Ref(Ref&& other) noexcept { swap(other); }
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}

    ~Ref() {
        if (counted_)
            counted_->release();
    }

    Ref& operator=(Ref other) noexcept {
        swap(other);
        return *this;
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    operator T*() const { return object_; }

private:
    void retain() const {
        if (counted_)
            counted_->retain();
    }

    void swap(Ref& other) noexcept {
        std::swap(object_, other.object_);
        std::swap(counted_, other.counted_);
    }

    T* object_ = nullptr;
    const RefCounted* counted_ = nullptr; // Kept apart so that a member may refer to a class that is only declared.
};

template <class T, class... Args>
Ref<T> make(Args&&... args) {
    Ref<T> object(new T(std::forward<Args>(args)...));
    object->release();
    return object;
}

} // namespace zelk
