/*
 * Small value types for vectors, rays and colours, with arithmetic that returns new values and
 * leaves its operands alone. Equality compares components exactly, so results that differ only by
 * rounding are unequal.
 */
#pragma once
#include <cmath>

namespace engine {

struct Vector2 {
  float x = 0, y = 0;
  friend Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
  friend Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
  friend Vector2 operator*(Vector2 a, float s) { return {a.x * s, a.y * s}; }
  friend bool operator==(Vector2 a, Vector2 b) { return a.x == b.x && a.y == b.y; }
};

struct Vector3 {
  float x = 0, y = 0, z = 0;
  friend Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend Vector3 operator-(Vector3 a) { return {-a.x, -a.y, -a.z}; }
  friend Vector3 operator*(Vector3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
  friend Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  friend bool operator==(Vector3 a, Vector3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
  friend float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  // The result is perpendicular to both arguments, and their order sets its sign: Cross(Right, Up)
  // is (0, 0, 1), while swapping them gives (0, 0, -1).
  friend Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
  // Skips the square root, so compare it with a squared distance: (3, 0, 4) gives 25, not 5.
  float sqrMagnitude() const { return x * x + y * y + z * z; }
  // The vector at length 1, or zero for a vector of length 0.00001 or less.
  Vector3 normalized() const {
    const float length = magnitude();
    // Dividing by a length near zero would magnify rounding or yield NaN; (3, 0, 4) becomes (0.6,
    // 0, 0.8).
    return length > 1e-5f ? Vector3{x / length, y / length, z / length} : Vector3{};
  }
  friend float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
  static Vector3 One() { return {1, 1, 1}; }
  static Vector3 Up() { return {0, 1, 0}; }
  static Vector3 Right() { return {1, 0, 0}; }
  // The direction a camera looks in and an object faces: +z.
  static Vector3 Forward() { return {0, 0, 1}; }
};

// A half-line from origin along direction (of length 1).
struct Ray {
  Vector3 origin;
  Vector3 direction{0, 0, 1};
  // The distance is a true length only while direction has length 1; a negative one gives a point
  // behind the origin.
  Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

struct Color {
  // Opaque white unless set.
  float r = 1, g = 1, b = 1, a = 1;
  friend bool operator==(Color x, Color y) { return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a; }
};

}  // namespace engine
