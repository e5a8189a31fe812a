/*
 * Lists the .svg files under the sprite folder, reads each as text and asks the rasteriser whether
 * it could draw it, so a bad picture becomes a content problem at load.
 */
#include "game/content/SpriteFileCheck.h"

#include "engine/platform/Resources.h"
#include "engine/render/SvgRasteriser.h"
#include "game/content/ContentFile.h"

namespace {

constexpr const char* kWholeFile = "(file)";

}  // namespace

void SpriteFileCheck::CheckFile(const std::string& relativePath, ContentProblems& problems) {
    const std::optional<std::string> text = ContentFile::ReadText(relativePath, problems);
    std::string problem;
    if (text && !engine::SvgRasteriser::CanDraw(*text, problem))
        problems.Add(relativePath, kWholeFile, problem);
}

void SpriteFileCheck::Check(ContentProblems& problems) {
    for (const std::string& path : engine::Resources::ListTree(kFolder, ".svg")) CheckFile(path, problems);
}
