// SPDX-License-Identifier: GPL-3.0-or-later
#include "odds.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace odds {

double Stat::error() const
{
    if (n < 2) return 0;
    const double m = mean();
    // Variance from the running sums, held at zero or above against rounding, then divided by n −
    // 1: values 0 and 2 give 1.
    return std::sqrt(std::max(0.0, squares / n - m * m) / (n - 1));
}

std::string format(const char *pattern, double a, double b)
{
    char text[64];
    // Text beyond 63 characters is cut off.
    std::snprintf(text, sizeof text, pattern, a, b);
    return text;
}

std::string exactText(double value)
{
    return format("%.4f", value);
}

} // namespace odds
