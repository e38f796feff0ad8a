// The battle's conversion to a whole number.
#pragma once

#include <cmath>
#include <limits>

namespace ff {

// Towards zero, stopping at the ends of the range: a powered-up boss deals far more than an int holds.
template <class Integer = int>
Integer Truncate(double value) {
    using Limits = std::numeric_limits<Integer>;
    if (std::isnan(value)) {
        return 0;
    }
    if (value >= static_cast<double>(Limits::max())) {
        return Limits::max();
    }
    return value <= static_cast<double>(Limits::min()) ? Limits::min() : static_cast<Integer>(value);
}

}  // namespace ff
