/*
 * Keeps the `Platform` made last as the current one and restores its predecessor on destruction,
 * so nested ones must end in reverse order.
 */
#include "platform/Platform.h"

#include <QtGlobal>
#include <utility>

namespace zelk {
namespace {

Platform* current = nullptr;

} // namespace

Platform::Platform() : previous_(std::exchange(current, this)) {}

Platform::~Platform() {
    current = previous_;
}

Platform& platform() {
    if (!current)
        qFatal("A platform service is needed, but no platform was made.");
    return *current;
}

} // namespace zelk
