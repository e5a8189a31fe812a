#pragma once
// MusicSequencer: renders a MusicDefinition into one clip that loops without a seam (a note
// or release that runs past the end continues at the start). Play it on an AudioSource with
// loop on.
#include <memory>
#include <string>

#include "engine/audio/MusicDefinition.h"

namespace engine {

class AudioClip;

class MusicSequencer {
public:
    static std::shared_ptr<AudioClip> Render(const MusicDefinition& music, const std::string& name);
    // Parses JSON text and renders it; nullptr and error "name: field: problem" on failure.
    static std::shared_ptr<AudioClip> FromJsonText(const std::string& text, const std::string& name,
                                                   std::string& error);
};

}  // namespace engine
