#pragma once

#include <QtGlobal>

namespace zelk::soak {

/// How much a soak test does: a little in every check, and all of it when ZELK_SOAK=long.
inline int amount(int inShortRun, int inLongRun) {
    return qgetenv("ZELK_SOAK") == "long" ? inLongRun : inShortRun;
}

/// ZELK_SOAK_SEED repeats a run, or tries another.
inline int seed() {
    return qEnvironmentVariableIsSet("ZELK_SOAK_SEED") ? qEnvironmentVariableIntValue("ZELK_SOAK_SEED") : 1;
}

} // namespace zelk::soak
