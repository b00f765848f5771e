#pragma once

#include "platform/events/Signal.h"
#include "platform/injection/Mediator.h"

#include <typeindex>

namespace zelk {

/// Gives each view of a mapped class a new mediator when it reaches the stage inside the context view, and removes
/// the mediator when the view leaves. A mapping is for exactly one class, not for those derived from it.
class MediatorMap : public Scope {
public:
    MediatorMap(Sprite* contextView, Injector* injector);
    ~MediatorMap();

    /// Mapping the class of the context view itself makes its mediator at once.
    template <class V, class M>
    requires std::derived_from<V, typename M::View>
    void mapView() {
        map(typeid(V), [](Injector& injector) -> std::unique_ptr<MediatorBase> { return injector.instantiate<M>(); });
    }

    /// For a view outside the context view. Does nothing when it has a mediator here, or its class has no mapping.
    void createMediator(DisplayObject* view);
    void removeMediatorByView(const DisplayObject* view);
    void removeMediator(const MediatorBase* mediator) { removeMediatorByView(mediator->view_); }
    /// Null when the view has none here.
    MediatorBase* retrieveMediator(const DisplayObject* view) const;

    /// The classes of the views that have a mapping.
    std::vector<std::type_index> mappedViews() const;

    /// Removes every mapping, and every mediator, newest first.
    void clear();
    /// Dispatched by `clear` before the mediators go.
    Signal<> clearing;

private:
    using Factory = std::unique_ptr<MediatorBase> (*)(Injector&);

    void map(std::type_index viewClass, Factory factory);

    Sprite* contextView_;
    Injector* injector_;
    std::unordered_map<std::type_index, Factory> factories_;

    struct Entry {
        std::shared_ptr<MediatorBase> mediator;
        Connection leaving;
    };
    std::vector<Entry> entries_;
};

} // namespace zelk
