/*
 * Turns note names into frequencies and a track's text into timed notes. ParseTrack walks the
 * tokens once, counting steps and remembering which note is sounding so that a hold can lengthen
 * it; ParseNote reads each name in a chord.
 */
#include "engine/audio/synth/internal/PatternText.h"

#include <cctype>
#include <cmath>

namespace bb::internal {

bool ParseNote(std::string_view name, float& hz) {
    static constexpr int kOffsets[] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G from C
    // The longest name has four characters, such as "F#-1".
    if (name.size() < 2 || name.size() > 4) return false;
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    if (letter < 'A' || letter > 'G') return false;
    int semitone = kOffsets[letter - 'A'];
    std::size_t i = 1;
    // The accidental may leave the octave: "Cb4" gives -1, which lands on B3 below.
    if (name[i] == '#')
        ++semitone, ++i;
    else if (name[i] == 'b')
        --semitone, ++i;
    if (i >= name.size()) return false;
    int octave = 0;
    bool negative = false;
    if (name[i] == '-') negative = true, ++i;
    // Exactly one digit must remain, so octaves run from -9 to 9.
    if (i + 1 != name.size() || !std::isdigit(static_cast<unsigned char>(name[i]))) return false;
    octave = name[i] - '0';
    if (negative) octave = -octave;
    // MIDI numbering: C4 is 60, and A4 is 69, which gives 440 Hz.
    const int midi = (octave + 1) * 12 + semitone;
    hz = 440.0f * std::exp2(static_cast<float>(midi - 69) / 12.0f);
    return true;
}

// On an error, the notes read before it stay in `out`.
int ParseTrack(std::string_view text, int instrument, const SynthInstrument& voice,
               std::vector<SynthNote>& out, std::string& error) {
    int step = 0;
    bool sounding = false;
    // An index, not a pointer, because adding to `out` may move its notes.
    std::size_t soundingIndex = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        while (pos < text.size() && std::isspace(static_cast<unsigned char>(text[pos])))
            ++pos;
        if (pos >= text.size()) break;
        std::size_t end = pos;
        while (end < text.size() && !std::isspace(static_cast<unsigned char>(text[end])))
            ++end;
        const std::string_view token = text.substr(pos, end - pos);
        pos = end;
        // Skips the count at the bottom, so bar lines take no time.
        if (token == "|") continue;
        if (token == ".") {
            if (sounding) ++out[soundingIndex].steps;
        } else if (token == "-") {
            sounding = false;
        } else {
            SynthNote note;
            note.instrument = instrument;
            note.step = step;
            if (token == "x") {
                note.frequencies.push_back(voice.pitch);
            } else {
                std::size_t from = 0;
                // Runs at from == size too, so "C4+" ends in an empty name and is rejected.
                while (from <= token.size()) {
                    std::size_t plus = token.find('+', from);
                    if (plus == std::string_view::npos) plus = token.size();
                    float hz = 0;
                    if (!ParseNote(token.substr(from, plus - from), hz)) {
                        error = "step " + std::to_string(step + 1) + ": \"" + std::string(token) +
                                "\" is not a note";
                        return -1;
                    }
                    note.frequencies.push_back(hz);
                    from = plus + 1;
                }
            }
            out.push_back(std::move(note));
            soundingIndex = out.size() - 1;
            sounding = true;
        }
        ++step;
    }
    // Holds and rests count: "C4 . - x" returns 4, with notes of 2 and 1 steps.
    return step;
}

} // namespace bb::internal
