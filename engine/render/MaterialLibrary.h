#pragma once
// MaterialLibrary: process-wide shared materials by name, so scene files can point several
// renderers at one material ("countdown", "transition"). Main thread only.

#include <memory>
#include <string>
#include <string_view>

namespace bb {

class Material;

class MaterialLibrary {
public:
    // The shared material `name`; made from the shader of the same name on first request.
    // Null (and `error` set) if there is neither such a material nor such a shader.
    static std::shared_ptr<Material> Get(std::string_view name, std::string* error = nullptr);
    // Makes `material` the shared material `name` (replacing one of that name).
    static void Register(std::string name, std::shared_ptr<Material> material);
    // Forgets every shared material (tests, engine shutdown).
    static void Clear();
};

} // namespace bb
