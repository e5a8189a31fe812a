/*
 * Checks sound and music definition files on disk, including those that no other content names.
 * Check lists both folder trees, and CheckDefinition reads and parses each file, adding a line for
 * a definition that fails. Sounds already tried by SoundLibrary are skipped, so this belongs after
 * the content reads that try them.
 */
#include "game/content/SoundFileCheck.h"

#include <filesystem>
#include <optional>

#include "engine/audio/DefinitionText.h"
#include "engine/audio/MusicDefinition.h"
#include "engine/audio/SoundDefinition.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/platform/Resources.h"
#include "game/content/ContentFile.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kSounds = "Sounds";
constexpr const char* kMusic = "Music";

template <class Definition>
void CheckDefinition(const std::string& relativePath, ContentProblems& problems) {
    const std::optional<std::string> text = ContentFile::ReadText(relativePath, problems);
    if (!text) return;
    Definition definition;
    std::string error;
    // The reader gets the path along with the text, and its error is added as a finished line.
    if (!engine::ReadDefinitionText(*text, relativePath, definition, error)) problems.AddLine(error);
}

}  // namespace

// Gives the folder-relative name without extension, always with forward slashes:
// "Sounds/UI/Click.json" becomes "UI/Click".
std::string SoundFileCheck::SoundName(const std::string& relativePath) {
    const fs::path inside = fs::path(relativePath).lexically_relative(kSounds);
    return (inside.parent_path() / inside.stem()).generic_string();
}

void SoundFileCheck::Check(ContentProblems& problems) {
    for (const std::string& path : engine::Resources::ListTree(kSounds, ".json")) {
        if (!engine::SoundLibrary::Tried(SoundName(path)))
            CheckDefinition<engine::SoundDefinition>(path, problems);
    }
    for (const std::string& path : engine::Resources::ListTree(kMusic, ".json"))
        CheckDefinition<engine::MusicDefinition>(path, problems);
}
