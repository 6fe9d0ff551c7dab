#include "platform/engine/Quaternion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr double kRadians = std::numbers::pi / 180.0;

Quaternion AboutAxis(double radians, double ax, double ay, double az) {
  const double s = std::sin(radians / 2);
  return {static_cast<float>(ax * s), static_cast<float>(ay * s), static_cast<float>(az * s),
          static_cast<float>(std::cos(radians / 2))};
}

}  // namespace

float WrapDegrees(float degrees) {
  float wrapped = std::fmod(degrees, 360.0f);
  if (wrapped < 0) wrapped += 360.0f;
  return wrapped >= 360.0f ? 0.0f : wrapped;
}

Quaternion Quaternion::Euler(Vector3 degrees) {
  const Quaternion qx = AboutAxis(degrees.x * kRadians, 1, 0, 0);
  const Quaternion qy = AboutAxis(degrees.y * kRadians, 0, 1, 0);
  const Quaternion qz = AboutAxis(degrees.z * kRadians, 0, 0, 1);
  return qy * qx * qz;
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
  const double length = axis.magnitude();
  if (length == 0) return Identity();
  return AboutAxis(degrees * kRadians, axis.x / length, axis.y / length, axis.z / length);
}

Vector3 Quaternion::eulerAngles() const {
  // The rotation matrix's entries that the z-x-y order reads its angles from.
  const double qx = x, qy = y, qz = z, qw = w;
  const double m02 = 2 * (qx * qz + qw * qy), m22 = 1 - 2 * (qx * qx + qy * qy);
  const double m10 = 2 * (qx * qy + qw * qz), m11 = 1 - 2 * (qx * qx + qz * qz);
  const double m12 = 2 * (qy * qz - qw * qx);
  const double sinX = std::clamp(-m12, -1.0, 1.0);
  double ax = std::asin(sinX), ay = 0, az = 0;
  // Looking (almost) straight up or down, the entries the y and z angles come from are
  // all rounding: the turn about y then takes the whole turn and x is a quarter turn.
  if (std::sqrt(1 - sinX * sinX) > 1e-3) {
    ay = std::atan2(m02, m22);
    az = std::atan2(m10, m11);
  } else {
    const double m00 = 1 - 2 * (qy * qy + qz * qz), m20 = 2 * (qx * qz - qw * qy);
    ax = std::copysign(std::numbers::pi / 2, sinX);
    ay = std::atan2(-m20, m00);
  }
  return {WrapDegrees(static_cast<float>(ax / kRadians)), WrapDegrees(static_cast<float>(ay / kRadians)),
          WrapDegrees(static_cast<float>(az / kRadians))};
}

}  // namespace engine
