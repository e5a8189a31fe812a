#pragma once
// SoundLibrary: sounds by name from the content store. A sound effect is a SoundDefinition
// in <content>/Sounds/<name>.json ("Weapons/Stick Swing" is Sounds/Weapons/Stick Swing.json),
// a tune is a MusicDefinition in <content>/Music/<name>.json. Each is synthesised once, when
// the content loads (Load) or else on first use, and kept until Clear.
#include <map>
#include <memory>
#include <set>
#include <string>

namespace engine {

class AudioClip;

class SoundLibrary {
public:
    // The sound's clip, or nullptr when the file is missing or broken (logged once per name;
    // a source without a clip stays silent). An empty name is no sound, without a log.
    static std::shared_ptr<AudioClip> Clip(const std::string& name);
    // The tune's looping clip, or nullptr (logged once) as for Clip.
    static std::shared_ptr<AudioClip> Music(const std::string& name);

    // Makes the sound and keeps it, so later Clip calls hand out this very clip (content
    // loading, which reports the problem itself): nullptr with the problem in error, and
    // nothing kept. A sound kept already is handed out again without being made anew.
    static std::shared_ptr<AudioClip> Load(const std::string& name, std::string& error);
    // Reads and checks a sound or tune without keeping it. False with
    // "Sounds/<name>.json: field: problem" (content validation).
    static bool CheckClip(const std::string& name, std::string& error);
    // Whether the sound was asked for (Load or Clip) since the last Clear, made or not.
    static bool Tried(const std::string& name) {
        return effects_.count(name) > 0 || refused_.count(name) > 0;
    }
    static bool CheckMusic(const std::string& name, std::string& error);

    static std::string ClipPath(const std::string& name) { return "Sounds/" + name + ".json"; }
    static std::string MusicPath(const std::string& name) { return "Music/" + name + ".json"; }

    // Forgets every clip (content reloaded, or another content root).
    static void Clear();

private:
    enum class Kind { Effect, Tune };
    static std::shared_ptr<AudioClip> Make(Kind kind, const std::string& name, std::string& error);
    static std::shared_ptr<AudioClip> Cached(Kind kind, const std::string& name);

    struct Entry {
        std::shared_ptr<AudioClip> clip;  // nullptr: failed, already logged
    };
    static inline std::map<std::string, Entry> effects_;
    static inline std::map<std::string, Entry> tunes_;
    static inline std::set<std::string> refused_;  // asked of Load and not made
};

}  // namespace engine
