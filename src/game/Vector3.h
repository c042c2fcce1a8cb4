#pragma once

// Every position, velocity and size of the game. Single precision on purpose:
// the rules compare against thresholds like 1/128 exactly as written.
struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}

    void zero() { x = y = z = 0.0f; }
    void set(float x_, float y_, float z_) {
        x = x_;
        y = y_;
        z = z_;
    }
    float length() const;
    Vector3 absolute() const;

    Vector3 operator-() const { return {-x, -y, -z}; }
    Vector3 operator+(const Vector3 &o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vector3 operator-(const Vector3 &o) const { return {x - o.x, y - o.y, z - o.z}; }
    // Component product and quotient; scaling by s is the product with (s, s, s).
    Vector3 operator*(const Vector3 &o) const { return {x * o.x, y * o.y, z * o.z}; }
    Vector3 operator/(const Vector3 &o) const { return {x / o.x, y / o.y, z / o.z}; }
    Vector3 &operator+=(const Vector3 &o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    Vector3 &operator-=(const Vector3 &o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    bool operator==(const Vector3 &o) const { return x == o.x && y == o.y && z == o.z; }
    bool operator!=(const Vector3 &o) const { return !(*this == o); }
};

inline constexpr Vector3 splat(float s) {
    return {s, s, s};
}

inline float dot(const Vector3 &a, const Vector3 &b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

// Sum of the absolute component differences; the game calls two vectors equal
// when this is below 1/128.
float manhattanDistance(const Vector3 &a, const Vector3 &b);

constexpr float kSameVectorTolerance = 0.0078125f;  // 1/128

extern const Vector3 unitX;
extern const Vector3 unitY;
extern const Vector3 unitZ;
