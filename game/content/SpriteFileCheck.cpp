#include "game/content/SpriteFileCheck.h"

#include <algorithm>
#include <filesystem>

#include "engine/platform/Resources.h"
#include "engine/render/SvgRasteriser.h"
#include "game/content/ContentFile.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kWholeFile = "(file)";

}  // namespace

std::vector<std::string> SpriteFileCheck::ListSvgPaths() {
    const fs::path root = engine::Resources::Root();
    std::vector<std::string> paths;
    std::error_code ec;
    // Links to folders are not followed, so a link that points back up cannot loop the walk.
    for (fs::recursive_directory_iterator
             it(root / kFolder, fs::directory_options::skip_permission_denied, ec),
         end;
         !ec && it != end; it.increment(ec)) {
        if (it->path().extension() != ".svg") continue;
        // A folder under a sprite's name is the problem itself; what it holds is not a sprite.
        if (it->is_directory(ec)) it.disable_recursion_pending();
        paths.push_back(it->path().lexically_relative(root).generic_string());
    }
    std::sort(paths.begin(), paths.end());
    return paths;
}

void SpriteFileCheck::CheckFile(const std::string& relativePath, ContentProblems& problems) {
    const std::optional<std::string> text = ContentFile::ReadText(relativePath, problems);
    std::string problem;
    if (text && !engine::SvgRasteriser::CanDraw(*text, problem))
        problems.Add(relativePath, kWholeFile, problem);
}

void SpriteFileCheck::Check(ContentProblems& problems) {
    for (const std::string& path : ListSvgPaths()) CheckFile(path, problems);
}
