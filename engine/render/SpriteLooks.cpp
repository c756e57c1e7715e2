#include "engine/render/SpriteLooks.h"

#include <map>

namespace bb {

namespace {
std::map<std::string, std::shared_ptr<const SpriteLook>, std::less<>>& Registry() {
    static std::map<std::string, std::shared_ptr<const SpriteLook>, std::less<>> looks;
    return looks;
}
} // namespace

void SpriteLooks::Register(std::string name, SpriteLook look) {
    look.name = name;
    Registry()[std::move(name)] = std::make_shared<const SpriteLook>(std::move(look));
}

std::shared_ptr<const SpriteLook> SpriteLooks::Find(std::string_view name) {
    const auto& looks = Registry();
    const auto it = looks.find(name);
    return it == looks.end() ? nullptr : it->second;
}

std::vector<std::string> SpriteLooks::Names() {
    std::vector<std::string> names;
    for (const auto& [name, look] : Registry())
        names.push_back(name);
    return names;
}

bool Codec<std::shared_ptr<const SpriteLook>>::Read(const Json& j, std::shared_ptr<const SpriteLook>& v,
                                                    LoadContext& ctx) {
    if (j.is_null() || (j.is_string() && j.get<std::string>() == SpriteLooks::kCustom)) {
        v.reset();
        return true;
    }
    if (!j.is_string()) return ctx.Fail("expected a look name"), false;
    v = SpriteLooks::Find(j.get<std::string>());
    if (v) return true;
    std::string names(SpriteLooks::kCustom);
    for (const std::string& name : SpriteLooks::Names())
        names += ", " + name;
    ctx.Fail("no look named \"" + j.get<std::string>() + "\" (looks: " + names + ")");
    return false;
}

} // namespace bb
