#pragma once
// TextTranslator: the one door through which text widgets show their texts in the player's language.
// The game sets the hook; without one every text shows as written. Kept per process like the other
// registration points (looks, textures): the hook is the program's content, not a run's state.
// Main thread only.

#include <functional>
#include <string>

namespace bb {

class TextTranslator {
public:
    // Answers the text to show for `text`, or nullptr to show `text` as written. The string
    // pointed to must outlive the frame it is drawn in.
    using Hook = std::function<const std::string*(const std::string& text)>;

    // Installs `hook` (an empty one removes it).
    static void Set(Hook hook);
    // `text` as the hook translates it, or `text` itself.
    static const std::string& Translate(const std::string& text);
};

} // namespace bb
