#pragma once
// Name: an interned string. Two Names are equal exactly when their texts are, and comparing them
// compares one pointer, so the names and tags looked up every frame (Find, CompareTag) cost no
// string comparison. The pool is per process and only grows; it names things, it holds nothing of
// a run. Main thread only.
//
//   static const Name kRoom{"CurrLevel"};
//   if (other.object().CompareTag(kRoom)) ...

#include <string>
#include <string_view>

namespace bb {

class Name {
public:
    // The empty name.
    Name();
    explicit Name(std::string_view text);
    // The name of `text` if anything interned it already, else the null name (equal to no text).
    static Name Lookup(std::string_view text);

    const std::string& str() const { return *m_text; }
    bool isNull() const { return m_text == nullptr; }
    bool operator==(const Name& other) const { return m_text == other.m_text; }

private:
    explicit Name(const std::string* text) : m_text(text) {}
    const std::string* m_text;
};

} // namespace bb
