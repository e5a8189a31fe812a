#pragma once
// Resources: the content store. Every authored file (JSON, SVG, sound definitions) is read
// through it by a path relative to the content root, with forward slashes
// ("Data/Weapons/Stick.json").
//
// The root is, in order: the folder given to SetRoot (the app's --content option), the
// CANDY_HORDE_CONTENT environment variable, or "content" next to the executable.
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

class Resources {
public:
    // Uses this folder as the content root from now on.
    static void SetRoot(const std::filesystem::path& root);
    // The content root (resolved on first use when SetRoot was never called).
    static std::filesystem::path Root();
    // Forgets a root set before, so the next Root() resolves it again (tests).
    static void ResetRoot();

    // Reads the whole file. On failure returns false and error names the file and the problem.
    static bool ReadText(const std::string& relativePath, std::string& out, std::string& error);
    // True if the path names an existing file or folder under the root.
    static bool Exists(const std::string& relativePath);
    // The files directly inside folder whose extension matches (".json" or "json"; empty for
    // every file), as root-relative paths sorted by file name (byte order). Empty when the
    // folder does not exist.
    static std::vector<std::string> ListFolder(const std::string& folder, const std::string& extension);
    // As ListFolder, in the subfolders too, sorted by path. A folder that bears the extension
    // is listed (reading it names the problem) and not entered; links to folders are not
    // followed, so a link back up cannot loop the walk.
    static std::vector<std::string> ListTree(const std::string& folder, const std::string& extension);
    // The absolute location of a root-relative path.
    static std::filesystem::path FullPath(const std::string& relativePath);
    // The folder holding the running executable.
    static std::filesystem::path ProgramFolder();

private:
    static std::filesystem::path DefaultRoot();
};

}  // namespace engine
