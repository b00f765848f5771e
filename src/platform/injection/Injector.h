#pragma once

#include "platform/events/Ref.h"
#include "platform/events/Scope.h"

#include <memory>
#include <source_location>
#include <unordered_map>
#include <vector>

namespace zelk {

/// Stands for a type, even one that is only declared. The text names the type in error messages.
using TypeKey = const char* const*;

template <class T>
TypeKey typeKey() {
    static const char* const description = std::source_location::current().function_name();
    return &description;
}

/// Knows which object serves each type, and builds objects whose `Inject` members it fills.
/// What it lacks it asks of its parent. A type that nobody maps is a wiring fault: `std::logic_error`.
class Injector {
public:
    explicit Injector(Injector* parent = nullptr);
    ~Injector();
    Injector(const Injector&) = delete;
    Injector& operator=(const Injector&) = delete;

    /// One shared instance of `T`, made when it is first asked for.
    template <class T>
    void mapSingleton() {
        mapSingletonOf<T, T>();
    }

    template <class Interface, std::derived_from<Interface> T>
    void mapSingletonOf() {
        map(typeKey<Interface>(), {.create = &create<Interface, T>});
    }

    /// An object that someone else owns, and that outlives the injector.
    template <class T>
    void mapValue(T* value) {
        map(typeKey<T>(), {.instance = {.object = value}});
    }

    template <class T>
    void mapValue(std::shared_ptr<T> value) {
        map(typeKey<T>(), {.instance = {.object = value.get(), .owner = value}});
    }

    template <class T>
    bool hasMapping() {
        return holderOf(typeKey<T>()) != nullptr;
    }

    template <class T>
    T* get() {
        return static_cast<T*>(resolve(typeKey<T>()));
    }

    /// A new object, which needs no mapping: a `Ref` to a counted one, a `std::unique_ptr` to any other.
    template <class T, class... Args>
    auto instantiate(Args&&... args) {
        Construction construction(this);
        auto object = construct<T>(std::forward<Args>(args)...);
        construction.finish();
        return object;
    }

    /// Ends the listeners, timers and requests of the single instances made here.
    void cancelCallbacks();

private:
    template <class T>
    friend class Inject;

    struct Instance {
        void* object = nullptr;
        std::shared_ptr<const void> owner;
        Scope* scope = nullptr;
    };

    struct Mapping {
        Instance (*create)() = nullptr;
        Instance instance;
        bool underConstruction = false;
    };

    /// The building of one object: its `Inject` members learn their injector here, and leave their types.
    class Construction {
    public:
        explicit Construction(Injector* injector);
        ~Construction();

        static Injector* require(TypeKey type);
        /// Makes the single instances that the object holds and has not used yet.
        void finish();

    private:
        static Construction* innermost_;

        Injector* injector_;
        Construction* outer_;
        std::vector<TypeKey> required_;
    };

    template <class T, class... Args>
    static auto construct(Args&&... args) {
        if constexpr (std::derived_from<T, RefCounted>)
            return make<T>(std::forward<Args>(args)...);
        else
            return std::unique_ptr<T>(new T(std::forward<Args>(args)...));
    }

    template <class Interface, class T>
    static Instance create() {
        const auto owner = std::make_shared<decltype(construct<T>())>(construct<T>());
        Instance instance{.object = static_cast<Interface*>(owner->get()), .owner = owner};
        if constexpr (std::derived_from<T, Scope>)
            instance.scope = owner->get();
        return instance;
    }

    void map(TypeKey type, Mapping mapping);
    Injector* holderOf(TypeKey type);
    Injector& requireHolder(TypeKey type);
    void* resolve(TypeKey type);

    Injector* parent_;
    std::unordered_map<TypeKey, Mapping> mappings_;
    std::vector<TypeKey> created_; // Each comes after what it holds, so they are destroyed in reverse.
};

/// A member that points at the object serving `T`: `Inject<IQZModal> modal_;`. Its class must be built by an injector.
/// It can be used from the constructor's body on, and `T` need only be declared where the member is.
template <class T>
class Inject {
public:
    Inject() : injector_(Injector::Construction::require(typeKey<T>())) {}

    T* get() const {
        if (!object_)
            object_ = injector_->get<T>();
        return object_;
    }

    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    operator T*() const { return get(); }

private:
    Injector* injector_;
    mutable T* object_ = nullptr;
};

} // namespace zelk
