/*
 * Finds the object that serves a type, climbing from an injector through its parents until one has
 * a mapping. A single instance is built at its first request, by the injector that holds the
 * mapping. Constructions form a stack through innermost_: Inject members leave their types with
 * the top one while an object is built, and finish then resolves those types.
 */
#include "platform/injection/Injector.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace zelk {
namespace {

[[noreturn]] void fail(TypeKey type, const std::string& problem) {
    const std::string description = *type;
    // The name runs from after the first "= " to the next ";" or "]", so "[T = zelk::Sprite]"
    // gives "zelk::Sprite".
    const std::size_t start = description.find("= ") + 2;
    throw std::logic_error(description.substr(start, description.find_first_of(";]", start) - start) + ' ' + problem);
}

} // namespace

Injector::Construction* Injector::Construction::innermost_ = nullptr;

Injector::Construction::Construction(Injector* injector)
    : injector_(injector), outer_(std::exchange(innermost_, this)) {}

Injector::Construction::~Construction() {
    innermost_ = outer_;
}

Injector* Injector::Construction::require(TypeKey type) {
    if (!innermost_)
        fail(type, "is injected into an object that no injector is building");
    innermost_->required_.push_back(type);
    return innermost_->injector_;
}

void Injector::Construction::finish() {
    for (const TypeKey type : std::exchange(required_, {})) {
        // One that is still being built is part of a cycle; the member finds it at its first use.
        Injector& holder = injector_->requireHolder(type);
        if (!holder.mappings_.at(type).underConstruction)
            holder.resolve(type);
    }
}

Injector::Injector(Injector* parent) : parent_(parent) {
    mapValue(this);
}

Injector::~Injector() {
    cancelCallbacks();
    // extract takes the entry out of the map before the instance dies, so no destructor runs in
    // the middle of a change to the map.
    while (!created_.empty()) {
        const TypeKey type = created_.back();
        created_.pop_back();
        mappings_.extract(type);
    }
}

void Injector::cancelCallbacks() {
    for (const TypeKey type : created_) {
        if (Scope* scope = mappings_.at(type).instance.scope)
            scope->cancelAll();
    }
}

void Injector::map(TypeKey type, Mapping mapping) {
    Mapping& entry = mappings_[type];
    // A mapping whose instance has not been made yet may be replaced; a value has its object from
    // the start, so mapping its type again throws.
    if (entry.instance.object || entry.underConstruction)
        fail(type, "is mapped again while an object already serves it");
    entry = std::move(mapping);
}

Injector* Injector::holderOf(TypeKey type) {
    Injector* holder = this;
    while (holder && !holder->mappings_.contains(type))
        holder = holder->parent_;
    return holder;
}

Injector& Injector::requireHolder(TypeKey type) {
    Injector* holder = holderOf(type);
    if (!holder)
        fail(type, "has no mapping");
    return *holder;
}

void* Injector::resolve(TypeKey type) {
    Injector& holder = requireHolder(type);
    Mapping& mapping = holder.mappings_.at(type);
    if (mapping.underConstruction)
        fail(type, "is used by a constructor that its own constructor waits for");

    if (mapping.create && !mapping.instance.object) {
        // Built by the injector that maps it, so that it never holds anything of a shorter-lived child.
        Construction construction(&holder);
        mapping.underConstruction = true;
        mapping.instance = mapping.create();
        mapping.underConstruction = false;
        // The instance is already stored here, so cycles end: if A and B inject each other,
        // resolving A builds B, whose own finish finds A. created_ then reads B, A.
        construction.finish();
        holder.created_.push_back(type);
    }
    return mapping.instance.object;
}

} // namespace zelk
