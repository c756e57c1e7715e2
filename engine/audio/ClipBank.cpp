#include "engine/audio/ClipBank.h"

#include "engine/audio/synth/RecipeReader.h"
#include "engine/audio/synth/Synthesizer.h"
#include "engine/io/Log.h"

namespace bb {

ClipBank ClipBank::Synthesize(const std::filesystem::path& recipeFile) {
    const RecipeSet recipes = RecipeReader::Load(recipeFile);
    for (const std::string& error : recipes.errors)
        Log::Error("Audio recipes: {}", error);
    ClipBank bank;
    for (AudioClip& clip : Synthesizer::RenderAll(recipes.clips))
        bank.Add(std::move(clip));
    return bank;
}

void ClipBank::Add(AudioClip clip) {
    std::string name = clip.name;
    m_clips[std::move(name)] = std::make_shared<const AudioClip>(std::move(clip));
}

std::shared_ptr<const AudioClip> ClipBank::Find(std::string_view name) const {
    auto it = m_clips.find(name);
    return it == m_clips.end() ? nullptr : it->second;
}

std::vector<std::string> ClipBank::names() const {
    std::vector<std::string> out;
    out.reserve(m_clips.size());
    for (const auto& [name, clip] : m_clips)
        out.push_back(name);
    return out;
}

} // namespace bb
