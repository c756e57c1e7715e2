#pragma once
// SaveJsonWriter: writes JSON in the save files' layout. Two spaces per nesting level, one member
// or array element per line, "name": value with one space, [] and {} for empty collections, a line
// feed after every line including the last. Floats in the shortest form that reads back to the
// same float, always with a decimal point or an exponent (1 is written 1.0).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class SaveJsonWriter {
public:
    // Opens an object as the next value.
    void BeginObject();
    // Closes the innermost open object.
    void EndObject();
    // Opens an array as the next value.
    void BeginArray();
    // Closes the innermost open array.
    void EndArray();
    // The name of the next member of the innermost open object.
    void Key(std::string_view name);
    void Bool(bool value);
    void Int(std::int64_t value);
    // A finite float; NaN and infinities, which JSON cannot hold, are written as null.
    void Float(float value);
    // A JSON string; bytes that are not UTF-8 become U+FFFD so the file always reads back.
    void String(std::string_view value);
    void Null();

    // The text so far; complete once the outermost value is closed.
    const std::string& text() const { return m_out; }
    // Hands the text over and starts afresh.
    std::string Take();

    // Appends `value` (finite) in the float form described above.
    static void AppendFloat(std::string& out, float value);

private:
    void BeforeValue();
    void AfterValue();
    void NewLine();
    void AppendQuoted(std::string_view value);
    void Open(char bracket);
    void Close(char bracket);

    std::string m_out;
    std::vector<int> m_counts; // per open container: the values written into it so far
    bool m_keyWritten = false; // a member name is waiting for its value
};

} // namespace game
