#pragma once
// ComponentCheck: what a component type's scene check (TypeInfo::Check) receives. The check runs
// once the component's fields are read and its references resolved, and stops the load on the
// first rule it finds broken, naming the file, the object, the component and the field.
//
//   t.Check([](const Door& d, const ComponentCheck& check) {
//       check.Require(d.speed >= 0, "speed", "must not be negative");
//   });

#include "engine/io/JsonReader.h"

#include <string_view>

namespace bb {

class ComponentCheck {
public:
    // `entry` is the component's entry in the scene file.
    explicit ComponentCheck(JsonReader entry) : m_entry(std::move(entry)) {}

    // Ends the load with "<file>: <object, component, field>: <message>" unless `ok`. The field may
    // be absent from the entry (a required reference left out).
    void Require(bool ok, std::string_view field, std::string_view message) const {
        if (!ok) m_entry[field].Fail(message);
    }

private:
    JsonReader m_entry;
};

} // namespace bb
