/*
 * Hands out clips by name from static maps shared by all callers. Make reads and synthesises
 * without touching the maps. Clip and Music go through Cached, which remembers failures too, while
 * Load keeps only successes and lists failures in refused_.
 */
#include "engine/audio/SoundLibrary.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/MusicSequencer.h"
#include "engine/audio/SoundSynth.h"
#include "engine/core/Log.h"
#include "engine/platform/Resources.h"

namespace engine {

std::shared_ptr<AudioClip> SoundLibrary::Make(Kind kind, const std::string& name, std::string& error) {
    const std::string path = kind == Kind::Effect ? ClipPath(name) : MusicPath(name);
    std::string text;
    if (!Resources::ReadText(path, text, error)) return nullptr;
    return kind == Kind::Effect ? SoundSynth::FromJsonText(text, path, error)
                                : MusicSequencer::FromJsonText(text, path, error);
}

std::shared_ptr<AudioClip> SoundLibrary::Cached(Kind kind, const std::string& name) {
    if (name.empty()) return nullptr;
    auto& cache = kind == Kind::Effect ? effects_ : tunes_;
    // A hit may hold nullptr: a name that failed before stays silent without another read or log.
    if (const auto it = cache.find(name); it != cache.end()) return it->second.clip;
    std::string error;
    std::shared_ptr<AudioClip> clip = Make(kind, name, error);
    if (!clip) Log::Error("Sound \"" + name + "\" is silent: " + error);
    cache.emplace(name, Entry{clip});
    return clip;
}

std::shared_ptr<AudioClip> SoundLibrary::Clip(const std::string& name) { return Cached(Kind::Effect, name); }

std::shared_ptr<AudioClip> SoundLibrary::Music(const std::string& name) { return Cached(Kind::Tune, name); }

std::shared_ptr<AudioClip> SoundLibrary::Load(const std::string& name, std::string& error) {
    // An entry left empty by a failed Clip does not count, so the sound is tried again.
    if (const auto it = effects_.find(name); it != effects_.end() && it->second.clip) return it->second.clip;
    std::shared_ptr<AudioClip> clip = Make(Kind::Effect, name, error);
    if (clip) {
        // Replaces such an empty entry; emplace would leave the nullptr in place.
        effects_.insert_or_assign(name, Entry{clip});
    } else {
        // Only Tried looks at this. A later Clip still makes its own attempt and logs it.
        refused_.insert(name);
    }
    return clip;
}

bool SoundLibrary::CheckClip(const std::string& name, std::string& error) {
    return Make(Kind::Effect, name, error) != nullptr;
}

bool SoundLibrary::CheckMusic(const std::string& name, std::string& error) {
    return Make(Kind::Tune, name, error) != nullptr;
}

// Clips are shared, so those still held elsewhere live on.
void SoundLibrary::Clear() {
    effects_.clear();
    tunes_.clear();
    refused_.clear();
}

}  // namespace engine
