/*
 * Builds, multiplies, inverts and takes apart 4x4 transforms. Access by index or by row and column
 * ends in one table of member pointers, which the row, column, inverse, transpose and product code
 * all go through. Translate, Rotate, Scale and LookAt are TRS with some arguments fixed;
 * lossyScale and rotation go the other way and recover those parts from the columns. An index that
 * fails Check falls back to m00, a zero vector or no change.
 */
#include "engine/core/Matrix4x4.h"

#include "engine/core/Check.h"
#include "engine/core/Mathf.h"

#include <array>
#include <cmath>

namespace engine {
namespace {

// The sixteen fields in storage order, so index access needs no aliasing tricks.
constexpr std::array<float Matrix4x4::*, 16> kFields = {
    &Matrix4x4::m00, &Matrix4x4::m10, &Matrix4x4::m20, &Matrix4x4::m30, &Matrix4x4::m01, &Matrix4x4::m11,
    &Matrix4x4::m21, &Matrix4x4::m31, &Matrix4x4::m02, &Matrix4x4::m12, &Matrix4x4::m22, &Matrix4x4::m32,
    &Matrix4x4::m03, &Matrix4x4::m13, &Matrix4x4::m23, &Matrix4x4::m33,
};

bool IsValidIndex(int index) {
    return index >= 0 && index < 16;
}

// Rows and columns need their own range check because operator() only sees row + column * 4: row 4
// of column 0 would become index 4, a valid index that names m01.
bool IsValidRowOrColumn(int index) {
    return index >= 0 && index < 4;
}

}  // namespace

// Row 1, column 2 arrives here as index 9, and kFields[9] is m12. A reference has to refer to
// something, so a rejected index yields m00 and a write through it changes that field.
float& Matrix4x4::operator[](int index) {
    if (!Check(IsValidIndex(index), "Matrix4x4 index must be 0..15")) {
        return m00;
    }
    return this->*kFields[index];
}

float Matrix4x4::operator[](int index) const {
    if (!Check(IsValidIndex(index), "Matrix4x4 index must be 0..15")) {
        return m00;
    }
    return this->*kFields[index];
}

Vector4 Matrix4x4::GetColumn(int index) const {
    if (!Check(IsValidRowOrColumn(index), "Matrix4x4 column must be 0..3")) {
        return Vector4::zero;
    }
    return {(*this)(0, index), (*this)(1, index), (*this)(2, index), (*this)(3, index)};
}

Vector4 Matrix4x4::GetRow(int index) const {
    if (!Check(IsValidRowOrColumn(index), "Matrix4x4 row must be 0..3")) {
        return Vector4::zero;
    }
    return {(*this)(index, 0), (*this)(index, 1), (*this)(index, 2), (*this)(index, 3)};
}

void Matrix4x4::SetColumn(int index, Vector4 column) {
    if (!Check(IsValidRowOrColumn(index), "Matrix4x4 column must be 0..3")) {
        return;
    }
    for (int row = 0; row < 4; ++row) {
        (*this)(row, index) = column[row];
    }
}

void Matrix4x4::SetRow(int index, Vector4 row) {
    if (!Check(IsValidRowOrColumn(index), "Matrix4x4 row must be 0..3")) {
        return;
    }
    for (int column = 0; column < 4; ++column) {
        (*this)(index, column) = row[column];
    }
}

Matrix4x4 Matrix4x4::inverse() const {
    // Cofactor expansion in doubles: exact enough for nearly singular game transforms, and branch-free.
    std::array<double, 16> a{};
    for (int i = 0; i < 16; ++i) {
        a[i] = (*this)[i];
    }
    std::array<double, 16> inv{};
    // inv collects the adjugate, the transposed cofactors, in the same column-by-column order as
    // a. For Scale({2, 4, 5}) only a[5] * a[10] * a[15] survives here, giving 20.
    inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] +
             a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
    inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] -
             a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
    inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] +
             a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
    inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] -
              a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
    inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] -
             a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
    inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] +
             a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
    inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] -
             a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
    inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] +
              a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
    inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] +
             a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
    inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] -
             a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
    inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] +
              a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
    inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] -
              a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
    inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] -
             a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
    inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] +
             a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
    inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] -
              a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
    inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] + a[8] * a[1] * a[6] -
              a[8] * a[2] * a[5];

    // The first column of the matrix times the first row of the adjugate is the determinant, so
    // the cofactors are reused. With Scale({2, 4, 5}) it is 2 * 20 = 40, and element 0 of the
    // result becomes 20 / 40 = 0.5.
    double det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
    // Only an exact zero counts as singular; a tiny determinant still divides and gives very large
    // elements.
    if (det == 0.0) {
        return zero;
    }
    Matrix4x4 result;
    for (int i = 0; i < 16; ++i) {
        result[i] = static_cast<float>(inv[i] / det);
    }
    return result;
}

Matrix4x4 Matrix4x4::transpose() const {
    Matrix4x4 result;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            result(row, column) = (*this)(column, row);
        }
    }
    return result;
}

float Matrix4x4::determinant() const {
    // Laplace expansion along the first row, using 2x2 minors of the bottom two rows.
    double s0 = double(m20) * m31 - double(m21) * m30;
    double s1 = double(m20) * m32 - double(m22) * m30;
    double s2 = double(m20) * m33 - double(m23) * m30;
    double s3 = double(m21) * m32 - double(m22) * m31;
    double s4 = double(m21) * m33 - double(m23) * m31;
    double s5 = double(m22) * m33 - double(m23) * m32;
    // c0 to c3 are the 3x3 minors left when row 0 and column 0, 1, 2 or 3 are struck out. They
    // stay in double until the final cast, since the products can nearly cancel.
    double c0 = m11 * s5 - m12 * s4 + m13 * s3;
    double c1 = m10 * s5 - m12 * s2 + m13 * s1;
    double c2 = m10 * s4 - m11 * s2 + m13 * s0;
    double c3 = m10 * s3 - m11 * s1 + m12 * s0;
    return static_cast<float>(m00 * c0 - m01 * c1 + m02 * c2 - m03 * c3);
}

// Inherits the tolerance of operator==, so a matrix that is off by slight rounding can still count
// as identity.
bool Matrix4x4::isIdentity() const {
    return *this == identity;
}

Vector3 Matrix4x4::lossyScale() const {
    Vector3 scale{Vector3(m00, m10, m20).magnitude(), Vector3(m01, m11, m21).magnitude(),
                  Vector3(m02, m12, m22).magnitude()};
    float linearDeterminant = Vector3::Dot(Vector3::Cross({m00, m10, m20}, {m01, m11, m21}), {m02, m12, m22});
    // Lengths lose their sign, and the determinant tells that there is a mirroring but not on
    // which axis, so x always carries it. Scale({1, -2, 3}) has determinant -6 and reads back as
    // (-1, 2, 3); rotation() then gives a half turn about z, and the two together still rebuild
    // the matrix.
    if (linearDeterminant < 0.0f) {
        scale.x = -scale.x;
    }
    return scale;
}

Quaternion Matrix4x4::rotation() const {
    // LookRotation rebuilds an orthonormal basis from the forward and up columns, which strips scale and
    // skew; a mirrored x column does not enter it at all.
    return Quaternion::LookRotation({m02, m12, m22}, {m01, m11, m21});
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 point) const {
    Vector3 affine = MultiplyPoint3x4(point);
    // An affine matrix has the bottom row 0, 0, 0, 1, so w is 1 and the divide changes nothing.
    // Under Perspective w is -z, so a point at z = -5 is divided by 5.
    float w = m30 * point.x + m31 * point.y + m32 * point.z + m33;
    return affine / w;
}

Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
    // Each column is a rotated axis times its own scale factor, which is what makes scaling happen
    // before rotation.
    Vector3 right = rotation * Vector3::right * scale.x;
    Vector3 up = rotation * Vector3::up * scale.y;
    Vector3 forward = rotation * Vector3::forward * scale.z;
    return {{right.x, right.y, right.z, 0.0f},
            {up.x, up.y, up.z, 0.0f},
            {forward.x, forward.y, forward.z, 0.0f},
            {position.x, position.y, position.z, 1.0f}};
}

Matrix4x4 Matrix4x4::Translate(Vector3 offset) {
    return TRS(offset, Quaternion::identity, Vector3::one);
}

Matrix4x4 Matrix4x4::Rotate(Quaternion rotation) {
    return TRS(Vector3::zero, rotation, Vector3::one);
}

Matrix4x4 Matrix4x4::Scale(Vector3 scale) {
    return TRS(Vector3::zero, Quaternion::identity, scale);
}

Matrix4x4 Matrix4x4::Perspective(float fieldOfView, float aspect, float zNear, float zFar) {
    float cotangent = 1.0f / std::tan(fieldOfView * Mathf::Deg2Rad * 0.5f);
    float depth = zNear - zFar;
    // Starting from zero rather than the default identity matters: m33 has to stay 0 so that w is
    // exactly -z.
    Matrix4x4 result = zero;
    result.m00 = cotangent / aspect;
    result.m11 = cotangent;
    // With near 1 and far 3, m22 is -2 and m23 is -3. A point at z = -1 gives -1 / 1 = -1, and one
    // at z = -3 gives 3 / 3 = 1.
    result.m22 = (zFar + zNear) / depth;
    result.m23 = 2.0f * zFar * zNear / depth;
    result.m32 = -1.0f;
    return result;
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
    // The identity default supplies m33 = 1, so w stays 1 and depth is linear. With left 0 and
    // right 10, m00 is 0.2 and m03 is -1, which takes x = 0 to -1 and x = 10 to 1.
    Matrix4x4 result;
    result.m00 = 2.0f / (right - left);
    result.m11 = 2.0f / (top - bottom);
    result.m22 = -2.0f / (zFar - zNear);
    result.m03 = -(right + left) / (right - left);
    result.m13 = -(top + bottom) / (top - bottom);
    result.m23 = -(zFar + zNear) / (zFar - zNear);
    return result;
}

// The result maps local space to world space, so a view matrix needs its inverse. When from equals
// to, LookRotation returns the identity rotation.
Matrix4x4 Matrix4x4::LookAt(Vector3 from, Vector3 to, Vector3 up) {
    return TRS(from, Quaternion::LookRotation(to - from, up), Vector3::one);
}

// The product applies rhs first and lhs second when it multiplies a column vector.
Matrix4x4 operator*(const Matrix4x4& lhs, const Matrix4x4& rhs) {
    Matrix4x4 result = Matrix4x4::zero;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k) {
                sum += lhs(row, k) * rhs(k, column);
            }
            result(row, column) = sum;
        }
    }
    return result;
}

bool operator==(const Matrix4x4& lhs, const Matrix4x4& rhs) {
    for (int column = 0; column < 4; ++column) {
        if (lhs.GetColumn(column) != rhs.GetColumn(column)) {
            return false;
        }
    }
    return true;
}

}  // namespace engine
