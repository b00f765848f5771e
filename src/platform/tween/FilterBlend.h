#pragma once

#include "platform/display/Filter.h"

namespace zelk {

/// The filter of `kind`'s kind among `filters`, or else one of that kind that shows nothing.
Filter filterLike(const Filters& filters, const Filter& kind);

/// `filters` with its filter of `to`'s kind replaced by the one that lies `progress` of the way from `from` to `to`.
Filters withBlend(Filters filters, const Filter& from, const Filter& to, double progress);

} // namespace zelk
