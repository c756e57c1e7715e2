#pragma once
// TransformWatch: notices, cheaply, that an object moved (its transform or an ancestor's changed)
// or that its chain of parents changed, by remembering each link's transform version.

#include <array>
#include <cstdint>

namespace bb {
class SceneObject;
}

namespace bb::internal {

class TransformWatch {
public:
    enum class Change { None, Moved, Reparented };

    // Remembers `object`'s parent chain and versions as they are now.
    void Reset(const SceneObject& object);
    // What happened since the last Reset. Reads the chain from the object upwards and stops at the
    // first link whose parent differs, so it never touches an object that may have been freed.
    Change Check() const;

private:
    static constexpr std::size_t kDepth = 6;
    struct Link {
        const SceneObject* object = nullptr;
        std::uint64_t version = 0;
    };
    std::array<Link, kDepth> m_links{};
    std::uint8_t m_count = 0;
    bool m_tooDeep = false; // deeper chains are treated as reparented on every check
};

} // namespace bb::internal
