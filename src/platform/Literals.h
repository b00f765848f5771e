#pragma once

#include <QString>
#include <chrono>

namespace zelk {

// u"text"_s and 300ms are available wherever our own code is.
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

using Millis = std::chrono::milliseconds;

} // namespace zelk
