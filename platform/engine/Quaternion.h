#pragma once
// Rotations as unit quaternions, and Euler angles in degrees. Euler angles turn about
// z first, then about x, then about y, all about the fixed axes; read back, each angle
// lies in [0, 360).

#include "platform/engine/Math.h"

namespace engine {

struct Quaternion {
  float x = 0, y = 0, z = 0, w = 1;

  static Quaternion Identity() { return {}; }
  // The rotation of the Euler angles (degrees).
  static Quaternion Euler(Vector3 degrees);
  // A turn of degrees about axis (any length but zero; a zero axis gives no turn).
  static Quaternion AngleAxis(float degrees, Vector3 axis);

  // The Euler angles of this rotation, each in [0, 360).
  Vector3 eulerAngles() const;
  Quaternion Inverse() const { return {-x, -y, -z, w}; }
  bool IsIdentity() const { return x == 0 && y == 0 && z == 0; }

  // First b, then a.
  friend Quaternion operator*(Quaternion a, Quaternion b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
            a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
  }
  // The vector turned by the rotation.
  friend Vector3 operator*(Quaternion q, Vector3 v) {
    Vector3 u{q.x, q.y, q.z};
    Vector3 t = Cross(u, v) * 2.0f;
    return v + t * q.w + Cross(u, t);
  }
};

// An angle in degrees brought into [0, 360).
float WrapDegrees(float degrees);

}  // namespace engine
