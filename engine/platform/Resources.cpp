/*
 * Turns root-relative paths into places on disk and reads, tests or lists what is there. The root
 * sits in one optional shared by the whole class: SetRoot fills it, ResetRoot empties it, and the
 * first Root() to find it empty settles it. A change to the environment variable after that goes
 * unnoticed until ResetRoot. File contents come through RegularFile, and the listings return paths
 * that ReadText accepts.
 */
#include "engine/platform/Resources.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <system_error>

#include "engine/platform/RegularFile.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// An empty optional means the root is not settled yet. The static is built on the first call, so
// start-up code elsewhere may use it.
std::optional<fs::path>& RootOverride() {
    static std::optional<fs::path> root;
    return root;
}

// path::extension() includes the dot, so "json" becomes ".json" to compare equal. An empty string
// stays empty, which the listings take as no filter.
std::string NormalisedExtension(const std::string& extension) {
    if (extension.empty() || extension.front() == '.') return extension;
    return "." + extension;
}

}  // namespace

fs::path Resources::ProgramFolder() {
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) return self.parent_path();
    // Not Linux, or /proc is missing: ask SDL where the program lives.
    if (char* base = SDL_GetBasePath()) {
        // SDL hands over the buffer, so the path copies it before SDL_free.
        fs::path folder(base);
        SDL_free(base);
        return folder;
    }
    return fs::current_path(ec);
}

void Resources::SetRoot(const fs::path& root) { RootOverride() = root; }

void Resources::ResetRoot() { RootOverride().reset(); }

fs::path Resources::DefaultRoot() {
    // A variable that is set but empty counts as unset.
    if (const char* env = std::getenv("CANDY_HORDE_CONTENT"); env && *env) return fs::path(env);
    return ProgramFolder() / "content";
}

fs::path Resources::Root() {
    if (!RootOverride()) RootOverride() = DefaultRoot();
    return *RootOverride();
}

fs::path Resources::FullPath(const std::string& relativePath) { return Root() / relativePath; }

bool Resources::Exists(const std::string& relativePath) {
    std::error_code ec;
    return fs::exists(FullPath(relativePath), ec);
}

bool Resources::ReadText(const std::string& relativePath, std::string& out, std::string& error) {
    std::string problem;
    // On failure out keeps its old contents, as RegularFile fills it only after a complete read.
    // Missing sets no problem text, so that message is made here.
    switch (RegularFile::Read(FullPath(relativePath), out, problem)) {
        case RegularFile::Result::Read: return true;
        case RegularFile::Result::Missing:
            error = relativePath + ": file not found (looked in " + Root().string() + ")";
            return false;
        case RegularFile::Result::Refused: break;
    }
    error = relativePath + ": " + problem;
    return false;
}

std::vector<std::string> Resources::ListFolder(const std::string& folder, const std::string& extension) {
    const std::string wanted = NormalisedExtension(extension);
    const fs::path full = FullPath(folder);
    std::vector<fs::path> names;
    std::error_code ec;
    // A folder that cannot be opened sets ec at once and gives an empty list. An error from
    // is_directory does not end the loop, because increment resets ec before the condition tests
    // it.
    for (fs::directory_iterator it(full, ec), end; !ec && it != end; it.increment(ec)) {
        // Folders are skipped; anything else that bears the name (a link that loops, a pipe)
        // is listed, so reading it names the problem instead of leaving the file out unseen.
        if (it->is_directory(ec)) continue;
        const fs::path name = it->path().filename();
        if (!wanted.empty() && name.extension().string() != wanted) continue;
        names.push_back(name);
    }
    // Directory order is unspecified; sorting makes the result repeatable.
    std::sort(names.begin(), names.end(),
              [](const fs::path& a, const fs::path& b) { return a.string() < b.string(); });

    const fs::path relativeFolder = fs::path(folder).relative_path();
    std::vector<std::string> out;
    out.reserve(names.size());
    for (const fs::path& name : names) out.push_back((relativeFolder / name).generic_string());
    return out;
}

std::vector<std::string> Resources::ListTree(const std::string& folder, const std::string& extension) {
    const std::string wanted = NormalisedExtension(extension);
    const fs::path root = Root();
    std::vector<std::string> paths;
    std::error_code ec;
    for (fs::recursive_directory_iterator
             it(root / folder, fs::directory_options::skip_permission_denied, ec),
         end;
         !ec && it != end; it.increment(ec)) {
        // This skips only the listing: a folder "Weapons" fails a ".json" filter, yet the next
        // increment still enters it.
        if (!wanted.empty() && it->path().extension().string() != wanted) continue;
        if (it->is_directory(ec)) it.disable_recursion_pending();
        paths.push_back(it->path().lexically_relative(root).generic_string());
    }
    // Whole paths are compared byte by byte, so "Data/A/z.json" comes before "Data/b.json".
    std::sort(paths.begin(), paths.end());
    return paths;
}

}  // namespace engine
