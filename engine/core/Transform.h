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
    explicit Transform(SceneObject& owner);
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
    Vec3 position() const { return worldMatrix().Translation(); }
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
    // The local-to-world matrix, kept until this transform or an ancestor changes or is moved to
    // another parent: tweens, renderers and the physics sync read it several times a frame. The
    // reference holds the current matrix until the next change of the chain and the next read.
    const Affine& worldMatrix() const;
    Affine localToWorld() const { return worldMatrix(); }
    // The inverse of worldMatrix(), kept the same way.
    Affine worldToLocal() const;
    Vec3 TransformPoint(Vec3 local) const { return worldMatrix().TransformPoint(local); }
    Vec3 InverseTransformPoint(Vec3 world) const { return worldToLocal().TransformPoint(world); }
    Vec3 TransformDirection(Vec3 local) const { return worldMatrix().TransformVector(local); }
    // The world direction of the local x axis.
    Vec3 right() const { return TransformDirection({1, 0, 0}); }

    // Grows on every local change; lets followers (physics bodies) notice a move cheaply.
    std::uint64_t version() const { return m_version; }
    // Grows whenever this transform or any ancestor changes or the parent changes.
    std::uint64_t worldVersion() const;
    // The engine's transform clock at this transform's last change or change of parent, and the
    // clock now: a transform with changeStamp() <= a clock reading has not changed since it.
    std::uint64_t changeStamp() const { return m_stamp; }
    std::uint64_t clockNow() const { return *m_clock; }
    void Touch() { Changed(); }

    // The readers of Engine::TakeMoved this object is already listed for (a bit per reader).
    std::uint8_t movesListed() const { return m_movesListed; }

private:
    friend class Engine;
    friend class SceneObject;
    static constexpr std::uint8_t kAllMoveReaders = 0b11;
    void Changed() {
        ++m_version;
        m_stamp = ++*m_clock;
        if (m_movesListed != kAllMoveReaders) NoteMoved();
    }
    void NoteMoved();
    // Called when the object gets another parent: the kept world matrices below it are out of date.
    void Restamp() { m_stamp = ++*m_clock; }
    // True when nothing from this transform up to the root changed or was reparented after the
    // engine's transform clock read `madeAt` (0: never made).
    bool ChainUnchangedSince(std::uint64_t madeAt) const;

    SceneObject* m_object;
    Vec3 m_position{};
    Vec3 m_euler{};
    Vec3 m_scale{1, 1, 1};
    std::uint64_t m_version = 0;
    std::uint8_t m_movesListed = 0;
    mutable std::uint64_t m_localStamp = 0; // m_version + 1 when m_local was made
    mutable Affine m_local;
    // The engine's transform clock: it ticks on every change and reparenting of any of its
    // transforms, so one comparison per ancestor tells whether a kept world matrix still holds.
    std::uint64_t* m_clock;
    std::uint64_t m_stamp = 0;               // the clock at this transform's last change
    mutable std::uint64_t m_worldMade = 0;   // the clock when m_world was made
    mutable std::uint64_t m_inverseMade = 0; // the clock when m_inverse was made
    mutable Affine m_world;
    mutable Affine m_inverse;
};

} // namespace bb
