/*
 * Lists the regular files of a folder tree, sorts their relative paths and feeds each path, size
 * and content into one hash. The caller's fingerprint is written only after every listed file has
 * been read.
 */
#include "engine/platform/FolderFingerprint.h"

#include <algorithm>
#include <system_error>
#include <vector>

#include "engine/core/Fnv1a.h"
#include "engine/platform/RegularFile.h"

namespace engine {

bool FolderFingerprint::Of(const std::filesystem::path& folder, std::string& fingerprint,
                           std::string& error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    std::vector<fs::path> files;
    for (fs::recursive_directory_iterator it(folder, fs::directory_options::follow_directory_symlink, ec),
         end;
         !ec && it != end; it.increment(ec)) {
        if (it->is_regular_file(ec)) files.push_back(fs::relative(it->path(), folder, ec));
    }
    if (ec) {
        error = "cannot list the folder " + folder.string() + ": " + ec.message();
        return false;
    }
    // Directory iteration has no guaranteed order, so without the sort the same files could hash
    // differently.
    std::sort(files.begin(), files.end());
    Fnv1a hash;
    for (const fs::path& file : files) {
        std::string bytes;
        std::string problem;
        if (RegularFile::Read(folder / file, bytes, problem) != RegularFile::Result::Read) {
            error = "cannot read " + (folder / file).string() + (problem.empty() ? "" : " (" + problem + ")");
            return false;
        }
        hash.Add(file.generic_string());
        hash.EndField();
        // The size tells where the content ends: a file "a" holding "xyz" adds a, 3, xyz.
        hash.Add(std::to_string(bytes.size()));
        hash.EndField();
        hash.Add(bytes);
    }
    fingerprint = hash.Hex();
    return true;
}

}  // namespace engine
