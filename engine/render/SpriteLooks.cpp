/*
 * Stores sprite looks by name and turns a scene's look field into a shared pointer to one. The
 * table is an ordered map, which is what makes Names() come out sorted.
 */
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
    // Makes a new object instead of changing the old one, so holders of the earlier pointer see no
    // change.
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

void Codec<std::shared_ptr<const SpriteLook>>::Read(const JsonReader& j, std::shared_ptr<const SpriteLook>& v,
                                                    LoadContext&) {
    const Json& value = j.json();
    // Tested before the lookup, because Find knows no "Custom" unless a game registers one.
    if (value.is_null() || (value.is_string() && value.get<std::string>() == SpriteLooks::kCustom)) {
        v.reset();
        return;
    }
    if (!value.is_string()) j.Fail("expected a look name");
    v = SpriteLooks::Find(value.get<std::string>());
    if (v) return;
    // Lists the valid choices for the error, "Custom" first, for example "Custom, Lethal, Solid".
    std::string names(SpriteLooks::kCustom);
    for (const std::string& name : SpriteLooks::Names())
        names += ", " + name;
    j.Fail("no look named \"" + value.get<std::string>() + "\" (looks: " + names + ")");
}

} // namespace bb
