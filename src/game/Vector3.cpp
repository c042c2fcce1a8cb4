/*
 * Defines the vector length, absolute value and distance, and the unit axes.
 */
#include "game/Vector3.h"

#include <cmath>

float Vector3::length() const {
    return std::sqrt(x * x + y * y + z * z);
}

Vector3 Vector3::absolute() const {
    return {std::fabs(x), std::fabs(y), std::fabs(z)};
}

// For example, unitX and unitY are 1 + 1 = 2 apart.
float manhattanDistance(const Vector3 &a, const Vector3 &b) {
    const Vector3 d = (a - b).absolute();
    return d.x + d.y + d.z;
}

const Vector3 unitX(1.0f, 0.0f, 0.0f);
const Vector3 unitY(0.0f, 1.0f, 0.0f);
const Vector3 unitZ(0.0f, 0.0f, 1.0f);
