/*
 * Fills a name-to-clip map in one of three ways: with rendered samples, with measured clips, or
 * with a recipe path whose clips are measured on demand. Add and the lookups call Resolve first,
 * so a deferred bank answers like a filled one. Resolve changes the map from const methods without
 * a lock, so a deferred bank must stay on one thread until it has resolved.
 */
#include "engine/audio/ClipBank.h"

#include "engine/audio/ClipCache.h"
#include "engine/audio/synth/RecipeReader.h"
#include "engine/audio/synth/Synthesizer.h"
#include "engine/core/ParallelFor.h"
#include "engine/io/Log.h"

namespace bb {

namespace {

RecipeSet ReadRecipes(const std::filesystem::path& recipeFile) {
    RecipeSet recipes = RecipeReader::Load(recipeFile);
    for (const std::string& error : recipes.errors)
        Log::Error("Audio recipes: {}", error);
    return recipes;
}

} // namespace

ClipBank ClipBank::Synthesize(const std::filesystem::path& recipeFile, const ClipCache* cache) {
    const RecipeSet recipes = ReadRecipes(recipeFile);
    ClipBank bank;
    // Reading a clip back is a file read and a checksum over megabytes: one clip a thread.
    std::vector<std::optional<AudioClip>> cached(recipes.clips.size());
    // Each task writes only its own slot, so the threads need no lock and the results keep the
    // recipe order.
    if (cache) ParallelFor(cached.size(), [&](std::size_t i) { cached[i] = cache->Load(recipes.clips[i]); });
    std::vector<ClipRecipe> missing;
    for (std::size_t i = 0; i < recipes.clips.size(); ++i) {
        if (cached[i]) {
            bank.Add(std::move(*cached[i]));
        } else {
            missing.push_back(recipes.clips[i]);
        }
    }
    // The results are matched to their recipes by position: made[i] belongs to missing[i].
    std::vector<AudioClip> made = Synthesizer::RenderAll(missing);
    for (std::size_t i = 0; i < made.size(); ++i) {
        // Storing comes before the move, which takes the clip's samples away.
        if (cache) cache->Store(missing[i], made[i]);
        bank.Add(std::move(made[i]));
    }
    return bank;
}

ClipBank ClipBank::Measure(const std::filesystem::path& recipeFile) {
    ClipBank bank;
    for (const ClipRecipe& recipe : ReadRecipes(recipeFile).clips)
        bank.Add(Synthesizer::Measure(recipe));
    return bank;
}

ClipBank ClipBank::MeasureOnFirstUse(const std::filesystem::path& recipeFile) {
    ClipBank bank;
    bank.m_measureLater = recipeFile;
    return bank;
}

void ClipBank::Resolve() const {
    if (m_measureLater.empty()) return;
    const std::filesystem::path file = std::move(m_measureLater);
    // The empty path marks the bank as resolved; a moved-from path has no guaranteed value, so it
    // is cleared explicitly.
    m_measureLater.clear();
    for (auto& [name, clip] : Measure(file).m_clips)
        m_clips.emplace(name, std::move(clip)); // a clip added meanwhile stays
}

std::size_t ClipBank::size() const {
    Resolve();
    return m_clips.size();
}

void ClipBank::Add(AudioClip clip) {
    Resolve();
    // The name is copied out first, because the clip that holds it is moved in the next statement.
    std::string name = clip.name;
    m_clips[std::move(name)] = std::make_shared<const AudioClip>(std::move(clip));
}

std::shared_ptr<const AudioClip> ClipBank::Find(std::string_view name) const {
    Resolve();
    auto it = m_clips.find(name);
    return it == m_clips.end() ? nullptr : it->second;
}

std::vector<std::string> ClipBank::names() const {
    Resolve();
    std::vector<std::string> out;
    out.reserve(m_clips.size());
    for (const auto& [name, clip] : m_clips)
        out.push_back(name);
    return out;
}

} // namespace bb
