/*
 * Supplies the arithmetic for placing things in a scene, as plain values whose operators return
 * new values. Public angles are in degrees and become radians only inside the functions. Rotations
 * are quaternions, which TRS merges with a position and a scale into a matrix. In products of
 * quaternions or of matrices the right-hand factor acts first, so a parent's goes on the left.
 * Default rotations and matrices change nothing.
 */
#pragma once
// Small value types of the scene: vectors, rotations, affine matrices and colours.
#include <cmath>
#include <cstdint>

namespace eng {

inline constexpr float Deg2Rad = 3.14159265358979323846f / 180.0f;
inline constexpr float Rad2Deg = 180.0f / 3.14159265358979323846f;

struct Vector2 {
    float x = 0;
    float y = 0;
    friend Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vector2 operator*(Vector2 a, float s) { return {a.x * s, a.y * s}; }
    // Exact comparison per channel, without tolerance; Mathf::Approximately is the tolerant test
    // for single floats.
    friend bool operator==(Vector2 a, Vector2 b) = default;
};

struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    static constexpr Vector3 Zero() { return {0, 0, 0}; }
    static constexpr Vector3 One() { return {1, 1, 1}; }
    float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    // Saves the square root when comparing lengths; the limit must then be squared too, 25 for a
    // length of 5.
    float SqrMagnitude() const { return x * x + y * y + z * z; }
    Vector3 Normalized() const {
        float m = Magnitude();
        // A vector too short to have a direction gives zero instead of dividing by almost nothing,
        // so the result is not always of unit length.
        return m > 1e-12f ? Vector3{x / m, y / m, z / m} : Vector3{};
    }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
    static float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Order matters: x cross y gives +z, y cross x gives -z.
    static Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    // `t` is not clamped: from 0 to 10, a `t` of 1.5 gives 15.
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }

    friend Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend Vector3 operator-(Vector3 a) { return {-a.x, -a.y, -a.z}; }
    friend Vector3 operator*(Vector3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    friend Vector3 operator*(float s, Vector3 a) { return {a.x * s, a.y * s, a.z * s}; }
    friend Vector3 operator/(Vector3 a, float s) { return {a.x / s, a.y / s, a.z / s}; }
    Vector3& operator+=(Vector3 b) { return *this = *this + b; }
    Vector3& operator-=(Vector3 b) { return *this = *this - b; }
    friend bool operator==(Vector3 a, Vector3 b) = default;
};

struct Vector4 {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 0;
    float& operator[](int i) { return (&x)[i]; }
    float operator[](int i) const { return (&x)[i]; }
    friend bool operator==(Vector4 a, Vector4 b) = default;
};

// Colour channels as fractions 0..1.
struct Color {
    // Unlike the vectors, a default colour is not zero but opaque white.
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    // From 8-bit channels.
    static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
        // No clamping: 255 gives 1, 128 about 0.502, and 300 about 1.18.
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    friend bool operator==(Color a, Color b) = default;
};

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
    // The lower edges belong to the rectangle and the upper ones do not, so rectangles side by
    // side never both claim a point. With x 0 and width 10, 0 is inside and 10 is outside. A zero
    // or negative size contains nothing.
    bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    friend bool operator==(Rect a, Rect b) = default;
};

// A rotation, expected to have unit length. Negating all four parts gives the same rotation, yet
// == calls the two different.
struct Quaternion {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;

    static constexpr Quaternion Identity() { return {0, 0, 0, 1}; }
    // Turns z degrees about z, then x about x, then y about y.
    static Quaternion Euler(Vector3 degrees);
    static Quaternion Euler(float x, float y, float z) { return Euler({x, y, z}); }
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    // Angles in [0, 360), in the order Euler takes them.
    Vector3 EulerAngles() const;
    // Flipping the vector part inverts only a unit quaternion; call Normalized first if the length
    // may have drifted.
    Quaternion Inverse() const { return {-x, -y, -z, w}; }
    Quaternion Normalized() const;

    // Turns by `b` first, then by `a`; swapping them generally gives another rotation.
    friend Quaternion operator*(Quaternion a, Quaternion b) {
        return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
                a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
    }
    // Rotates `v` without building a matrix; `q` must have unit length. A quarter turn about z on
    // (1, 0, 0): t is (0, 1.414, 0), t * w adds (0, 1, 0), and the last cross product adds (-1, 0,
    // 0), leaving (0, 1, 0).
    friend Vector3 operator*(Quaternion q, Vector3 v) {
        Vector3 u{q.x, q.y, q.z};
        Vector3 t = Vector3::Cross(u, v) * 2.0f;
        return v + t * q.w + Vector3::Cross(u, t);
    }
    friend bool operator==(Quaternion a, Quaternion b) = default;
};

// Column-major 4x4; the scene only builds affine ones (last row 0 0 0 1).
struct Matrix4x4 {
    // Listed column by column, so the translation sits in m[12] to m[14].
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    float& At(int row, int col) { return m[col * 4 + row]; }
    float At(int row, int col) const { return m[col * 4 + row]; }
    static Matrix4x4 TRS(Vector3 t, Quaternion r, Vector3 s);
    // Takes the point's fourth coordinate as 1 and does not read the last row, so it suits affine
    // matrices only.
    Vector3 MultiplyPoint(Vector3 p) const {
        return {At(0, 0) * p.x + At(0, 1) * p.y + At(0, 2) * p.z + At(0, 3),
                At(1, 0) * p.x + At(1, 1) * p.y + At(1, 2) * p.z + At(1, 3),
                At(2, 0) * p.x + At(2, 1) * p.y + At(2, 2) * p.z + At(2, 3)};
    }
    // Leaves the translation out, as directions and offsets need; scale still applies, so a unit
    // vector may come out longer or shorter.
    Vector3 MultiplyVector(Vector3 v) const {
        return {At(0, 0) * v.x + At(0, 1) * v.y + At(0, 2) * v.z,
                At(1, 0) * v.x + At(1, 1) * v.y + At(1, 2) * v.z,
                At(2, 0) * v.x + At(2, 1) * v.y + At(2, 2) * v.z};
    }
    Vector3 Translation() const { return {At(0, 3), At(1, 3), At(2, 3)}; }
    // Inverse of an affine matrix; a singular one (a zero scale) gives the identity.
    Matrix4x4 AffineInverse() const;
    friend Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
};

struct Ray {
    Vector3 origin;
    // Unit length.
    Vector3 direction{0, 0, 1};
    // `distance` is a true length only while `direction` has unit length, which nothing here
    // enforces. Negative values lie behind the origin.
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

namespace Mathf {
inline float Clamp01(float v) {
    // NaN fails both comparisons and is returned unchanged.
    return v < 0 ? 0 : (v > 1 ? 1 : v);
}
inline float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
inline bool Approximately(float a, float b) {
    // The tolerance is a millionth of the larger value, with a floor of about 9.5e-7 for values
    // near zero. So 1000 and 1000.0005 match (tolerance 0.001), while 0 and 0.000001 do not.
    float scale = std::fmax(std::fabs(a), std::fabs(b));
    return std::fabs(b - a) < std::fmax(1e-6f * scale, 1.1920929e-7f * 8);
}
}  // namespace Mathf

}  // namespace eng
