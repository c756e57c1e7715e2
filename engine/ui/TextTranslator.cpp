/*
 * Passes texts through one replaceable process-wide hook, returning references rather than copies.
 */
#include "engine/ui/TextTranslator.h"

#include <utility>

namespace bb {
namespace {

TextTranslator::Hook& TheHook() {
    static TextTranslator::Hook* hook = new TextTranslator::Hook; // lives to the end of the program
    return *hook;
}

} // namespace

void TextTranslator::Set(Hook hook) {
    TheHook() = std::move(hook);
}

const std::string& TextTranslator::Translate(const std::string& text) {
    const Hook& hook = TheHook();
    // An empty text never reaches the hook; the returned reference may be the argument itself, so
    // keep that alive.
    if (!hook || text.empty()) return text;
    const std::string* shown = hook(text);
    return shown != nullptr ? *shown : text;
}

} // namespace bb
