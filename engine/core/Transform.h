#pragma once
// Transform: an object's local position, rotation (Euler degrees) and scale, relative to its
// parent, with conversions to and from world space.

#include "engine/core/Math.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace bb {

class SceneObject;

class Transform {
public:
    explicit Transform(SceneObject& owner) : m_object(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    SceneObject& object() const { return *m_object; }
    // The parent's transform, or nullptr for a root object.
    Transform* parent() const;
    std::size_t childCount() const;
    Transform& GetChild(std::size_t index) const;
    // Finds a descendant by a '/'-separated path of child names ("Body/Head"); nullptr if none.
    Transform* Find(std::string_view path) const;

    Vec3 localPosition() const { return m_position; }
    void SetLocalPosition(Vec3 p) {
        m_position = p;
        Changed();
    }
    Vec3 localEulerAngles() const { return m_euler; }
    void SetLocalEulerAngles(Vec3 e) {
        m_euler = e;
        Changed();
    }
    Vec3 localScale() const { return m_scale; }
    void SetLocalScale(Vec3 s) {
        m_scale = s;
        Changed();
    }

    // World position of the origin of this transform.
    Vec3 position() const { return localToWorld().Translation(); }
    void SetPosition(Vec3 world);
    // World rotation as the sum of the Euler angles up the hierarchy (exact for the single-axis
    // turns a side-view game uses: a yaw of 180 mirrors, a roll tilts).
    Vec3 eulerAngles() const;
    void SetEulerAngles(Vec3 world);
    // World scale per axis, ignoring shear.
    Vec3 lossyScale() const;

    // Kept until the next local change: the UI and the renderers ask for it many times a frame.
    const Affine& localMatrix() const {
        if (m_localStamp != m_version + 1) {
            m_local = Affine::TRS(m_position, m_euler, m_scale);
            m_localStamp = m_version + 1;
        }
        return m_local;
    }
    Affine localToWorld() const;
    Affine worldToLocal() const { return localToWorld().Inverse(); }
    Vec3 TransformPoint(Vec3 local) const { return localToWorld().TransformPoint(local); }
    Vec3 InverseTransformPoint(Vec3 world) const { return worldToLocal().TransformPoint(world); }
    Vec3 TransformDirection(Vec3 local) const { return localToWorld().TransformVector(local); }
    // The world direction of the local x axis.
    Vec3 right() const { return TransformDirection({1, 0, 0}); }

    // Grows on every local change; lets followers (physics bodies) notice a move cheaply.
    std::uint64_t version() const { return m_version; }
    // Grows whenever this transform or any ancestor changes or the parent changes.
    std::uint64_t worldVersion() const;
    void Touch() { Changed(); }

    // The readers of Engine::TakeMoved this object is already listed for (a bit per reader).
    std::uint8_t movesListed() const { return m_movesListed; }

private:
    friend class Engine;
    static constexpr std::uint8_t kAllMoveReaders = 0b11;
    void Changed() {
        ++m_version;
        if (m_movesListed != kAllMoveReaders) NoteMoved();
    }
    void NoteMoved();

    SceneObject* m_object;
    Vec3 m_position{};
    Vec3 m_euler{};
    Vec3 m_scale{1, 1, 1};
    std::uint64_t m_version = 0;
    std::uint8_t m_movesListed = 0;
    mutable std::uint64_t m_localStamp = 0; // m_version + 1 when m_local was made
    mutable Affine m_local;
};

} // namespace bb
