#include "engine/core/Math.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace bb {

namespace {
// R = Ry * Rx * Rz for the given cosines and sines.
void Rotation(float cx, float sx, float cy, float sy, float cz, float sz, float (&r)[3][3]) {
    const float m[3][3] = {
        {cy * cz + sy * sx * sz, -cy * sz + sy * sx * cz, sy * cx},
        {cx * sz, cx * cz, -sx},
        {-sy * cz + cy * sx * sz, sy * sz + cy * sx * cz, cy * cx},
    };
    std::memcpy(r, m, sizeof m);
}

bool PositiveZero(float v) {
    return std::bit_cast<std::uint32_t>(v) == 0;
}
} // namespace

Affine Affine::TRS(Vec3 p, Vec3 e, Vec3 s) {
    float r[3][3];
    if (PositiveZero(e.x) && PositiveZero(e.y) && PositiveZero(e.z)) {
        // Most objects never turn: the same matrix as below (cos 0 = 1 and sin +0 = +0 exactly, signs
        // of zero included) without the six calls.
        Rotation(1, 0, 1, 0, 1, 0, r);
    } else {
        Rotation(std::cos(e.x * kDegToRad), std::sin(e.x * kDegToRad), std::cos(e.y * kDegToRad),
                 std::sin(e.y * kDegToRad), std::cos(e.z * kDegToRad), std::sin(e.z * kDegToRad), r);
    }
    Affine a;
    const float sc[3] = {s.x, s.y, s.z};
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j)
            a.m[i][j] = r[i][j] * sc[j];
    }
    a.m[0][3] = p.x;
    a.m[1][3] = p.y;
    a.m[2][3] = p.z;
    return a;
}

Affine Affine::operator*(const Affine& o) const {
    // Four columns at a time, each lane with the sums in the same order as one column alone (so the
    // same bits): world matrices are made of these, one per ancestor.
    using Row = float __attribute__((vector_size(16)));
    Row rows[3];
    for (int k = 0; k < 3; ++k)
        std::memcpy(&rows[k], o.m[k], sizeof(Row));
    Affine r;
    for (int i = 0; i < 3; ++i) {
        const Row v = m[i][0] * rows[0] + m[i][1] * rows[1] + m[i][2] * rows[2];
        std::memcpy(r.m[i], &v, sizeof(Row));
        r.m[i][3] += m[i][3];
    }
    return r;
}

Vec3 Affine::TransformPoint(Vec3 p) const {
    return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3],
            m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3],
            m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3]};
}

Vec3 Affine::TransformVector(Vec3 v) const {
    return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
            m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
}

Affine Affine::Inverse() const {
    const float a = m[0][0], b = m[0][1], c = m[0][2];
    const float d = m[1][0], e = m[1][1], f = m[1][2];
    const float g = m[2][0], h = m[2][1], i = m[2][2];
    const float det = a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
    Affine r;
    if (std::fabs(det) < 1e-12f) return r;
    const float k = 1.0f / det;
    r.m[0][0] = (e * i - f * h) * k;
    r.m[0][1] = (c * h - b * i) * k;
    r.m[0][2] = (b * f - c * e) * k;
    r.m[1][0] = (f * g - d * i) * k;
    r.m[1][1] = (a * i - c * g) * k;
    r.m[1][2] = (c * d - a * f) * k;
    r.m[2][0] = (d * h - e * g) * k;
    r.m[2][1] = (b * g - a * h) * k;
    r.m[2][2] = (a * e - b * d) * k;
    const Vec3 t = Translation();
    for (int row = 0; row < 3; ++row) {
        r.m[row][3] = -(r.m[row][0] * t.x + r.m[row][1] * t.y + r.m[row][2] * t.z);
    }
    return r;
}

Vec3 Affine::ColumnLengths() const {
    auto len = [this](int j) { return std::sqrt(m[0][j] * m[0][j] + m[1][j] * m[1][j] + m[2][j] * m[2][j]); };
    return {len(0), len(1), len(2)};
}

} // namespace bb
