#pragma once

#include "engine/core/Check.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/core/Vector4.h"

namespace engine {

// A 4x4 transform for column vectors (M * v), stored column by column: mRC is row R, column C, and
// index i is row i % 4, column i / 4. The translation sits in m03, m13, m23.
// A default Matrix4x4 is the identity (the engine's default is all zeros).
struct Matrix4x4 {
    float m00 = 1.0f;
    float m10 = 0.0f;
    float m20 = 0.0f;
    float m30 = 0.0f;
    float m01 = 0.0f;
    float m11 = 1.0f;
    float m21 = 0.0f;
    float m31 = 0.0f;
    float m02 = 0.0f;
    float m12 = 0.0f;
    float m22 = 1.0f;
    float m32 = 0.0f;
    float m03 = 0.0f;
    float m13 = 0.0f;
    float m23 = 0.0f;
    float m33 = 1.0f;

    constexpr Matrix4x4() = default;
    constexpr Matrix4x4(Vector4 column0, Vector4 column1, Vector4 column2, Vector4 column3)
        : m00(column0.x), m10(column0.y), m20(column0.z), m30(column0.w), m01(column1.x), m11(column1.y),
          m21(column1.z), m31(column1.w), m02(column2.x), m12(column2.y), m22(column2.z), m32(column2.w),
          m03(column3.x), m13(column3.y), m23(column3.z), m33(column3.w) {}

    static const Matrix4x4 identity;
    static const Matrix4x4 zero;

    // Index 0..15, column by column; anything else is a contract failure and reads m00.
    [[nodiscard]] float& operator[](int index);
    [[nodiscard]] float operator[](int index) const;
    // Row and column 0..3.
    [[nodiscard]] float& operator()(int row, int column) { return (*this)[row + column * 4]; }
    [[nodiscard]] float operator()(int row, int column) const { return (*this)[row + column * 4]; }

    [[nodiscard]] Vector4 GetColumn(int index) const;
    [[nodiscard]] Vector4 GetRow(int index) const;
    void SetColumn(int index, Vector4 column);
    void SetRow(int index, Vector4 row);

    // The zero matrix when this one is singular.
    [[nodiscard]] Matrix4x4 inverse() const;
    [[nodiscard]] Matrix4x4 transpose() const;
    [[nodiscard]] float determinant() const;
    [[nodiscard]] bool isIdentity() const;
    // Column lengths; x turns negative for a mirroring matrix. Only exact for a TRS without skew.
    [[nodiscard]] Vector3 lossyScale() const;
    // The rotation of a TRS matrix, scale (and any mirroring) taken out.
    [[nodiscard]] Quaternion rotation() const;

    // With the perspective divide by w, for projection matrices.
    [[nodiscard]] Vector3 MultiplyPoint(Vector3 point) const;
    // Affine transforms only: rotation, scale and translation, no divide.
    [[nodiscard]] constexpr Vector3 MultiplyPoint3x4(Vector3 point) const {
        return {m00 * point.x + m01 * point.y + m02 * point.z + m03,
                m10 * point.x + m11 * point.y + m12 * point.z + m13,
                m20 * point.x + m21 * point.y + m22 * point.z + m23};
    }
    // Directions: no translation.
    [[nodiscard]] constexpr Vector3 MultiplyVector(Vector3 vector) const {
        return {m00 * vector.x + m01 * vector.y + m02 * vector.z, m10 * vector.x + m11 * vector.y + m12 * vector.z,
                m20 * vector.x + m21 * vector.y + m22 * vector.z};
    }

    // Scales, then rotates, then translates.
    void SetTRS(Vector3 position, Quaternion rotation, Vector3 scale) { *this = TRS(position, rotation, scale); }
    [[nodiscard]] static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
    [[nodiscard]] static Matrix4x4 Translate(Vector3 offset);
    [[nodiscard]] static Matrix4x4 Rotate(Quaternion rotation);
    [[nodiscard]] static Matrix4x4 Scale(Vector3 scale);
    [[nodiscard]] static Matrix4x4 Inverse(const Matrix4x4& matrix) { return matrix.inverse(); }
    [[nodiscard]] static Matrix4x4 Transpose(const Matrix4x4& matrix) { return matrix.transpose(); }

    // Projection matrices as the engine builds them (the OpenGL convention): camera space looks down -Z,
    // and depth maps near..far to -1..1 in clip space. The engine's world-to-camera matrix is therefore the
    // inverse of the camera's transform with Z flipped: Scale({1, 1, -1}) * cameraToWorld.inverse().
    // fieldOfView is the vertical angle in degrees; near and far are positive distances.
    [[nodiscard]] static Matrix4x4 Perspective(float fieldOfView, float aspect, float zNear, float zFar);
    [[nodiscard]] static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);
    // A transform placed at from whose forward (+Z) points at to.
    [[nodiscard]] static Matrix4x4 LookAt(Vector3 from, Vector3 to, Vector3 up);

    friend Matrix4x4 operator*(const Matrix4x4& lhs, const Matrix4x4& rhs);
    friend constexpr Vector4 operator*(const Matrix4x4& lhs, Vector4 vector) {
        return {lhs.m00 * vector.x + lhs.m01 * vector.y + lhs.m02 * vector.z + lhs.m03 * vector.w,
                lhs.m10 * vector.x + lhs.m11 * vector.y + lhs.m12 * vector.z + lhs.m13 * vector.w,
                lhs.m20 * vector.x + lhs.m21 * vector.y + lhs.m22 * vector.z + lhs.m23 * vector.w,
                lhs.m30 * vector.x + lhs.m31 * vector.y + lhs.m32 * vector.z + lhs.m33 * vector.w};
    }
    // Column by column with Vector4's approximate ==.
    friend bool operator==(const Matrix4x4& lhs, const Matrix4x4& rhs);
    friend bool operator!=(const Matrix4x4& lhs, const Matrix4x4& rhs) { return !(lhs == rhs); }
};

inline constexpr Matrix4x4 Matrix4x4::identity{};
inline constexpr Matrix4x4 Matrix4x4::zero{Vector4::zero, Vector4::zero, Vector4::zero, Vector4::zero};

}  // namespace engine
