/*
 * Finds SVG sprites by name under a content root and caches each file's text and natural size.
 * Source, PixelSize and WorldSize all go through Load, which reads a file on the first request and
 * answers from the cache afterwards. The root, the cache, the scale and a generation count live in
 * one process-wide state; changing the root empties the cache, and each emptying raises the count.
 */
#include "engine/render/SpriteLibrary.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>

#include "engine/core/Log.h"

namespace engine {

namespace {

// A file that could not be read is cached too, with no source and a zero size.
struct SpriteFile {
    std::optional<std::string> source;  // empty when the file could not be read
    Vector2 pixelSize{0.f};
};

struct LibraryState {
    std::optional<std::filesystem::path> root;
    // References into a std::map survive later insertions, so what Load returns stays valid until
    // the cache is cleared.
    std::map<std::string, SpriteFile> files;
    float pixelsPerUnit = 100.f;
    int generation = 0;
};

LibraryState& State() {
    static LibraryState state;
    return state;
}

std::filesystem::path ExecutableDir() {
    std::error_code error;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
    // Where the link cannot be read, the working directory stands in for the executable's.
    return error ? std::filesystem::current_path() : exe.parent_path();
}

// Reads an SVG length ("64", "64px", "12mm") in CSS pixels; nullopt for percentages and
// anything unreadable, which leaves the size to the viewBox.
std::optional<float> ParseLength(const std::string& text) {
    std::istringstream in(text);
    float value = 0.f;
    if (!(in >> value)) return std::nullopt;
    std::string unit;
    in >> unit;
    // A bare number leaves the unit empty and counts as pixels. "12mm" gives 12 * 96 / 25.4, about
    // 45.35, while "50%" has a unit missing from this table and yields nullopt.
    static const std::map<std::string, float> kUnits = {
        {"", 1.f},    {"px", 1.f},          {"pt", 96.f / 72.f},
        {"pc", 16.f}, {"mm", 96.f / 25.4f}, {"cm", 96.f / 2.54f},
        {"in", 96.f}};
    const auto it = kUnits.find(unit);
    if (it == kUnits.end() || value <= 0.f) return std::nullopt;
    return value * it->second;
}

// The value of name="..." (or '...') in an element's opening tag.
std::optional<std::string> Attribute(const std::string& tag, const std::string& name) {
    for (size_t at = tag.find(name); at != std::string::npos; at = tag.find(name, at + 1)) {
        // Only a whole attribute name counts ("width", not "stroke-width").
        const bool starts = at > 0 && std::isspace(static_cast<unsigned char>(tag[at - 1]));
        size_t i = at + name.size();
        while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
        // A match inside another name or a value is skipped and the search goes on behind it.
        if (!starts || i >= tag.size() || tag[i] != '=') continue;
        ++i;
        while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
        if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) continue;
        // Looks for the same quote character that opened the value, so the other kind may appear
        // inside it.
        const size_t close = tag.find(tag[i], i + 1);
        if (close == std::string::npos) return std::nullopt;
        return tag.substr(i + 1, close - i - 1);
    }
    return std::nullopt;
}

// Natural size of the document: width and height, each falling back to the viewBox.
Vector2 ParseSvgSize(const std::string& source) {
    const size_t start = source.find("<svg");
    if (start == std::string::npos) return Vector2(0.f);
    const size_t end = source.find('>', start);
    // Cutting at the first '>' keeps the attributes of child elements, such as a rect's width, out
    // of the search.
    const std::string tag = source.substr(start, end == std::string::npos ? std::string::npos : end - start);
    Vector2 viewBox(0.f);
    if (const auto box = Attribute(tag, "viewBox")) {
        std::string numbers = *box;
        // The numbers may be separated by commas or spaces; stream extraction only skips spaces.
        for (char& c : numbers) c = (c == ',') ? ' ' : c;
        std::istringstream in(numbers);
        float x = 0, y = 0, w = 0, h = 0;
        if (in >> x >> y >> w >> h) viewBox = {w, h};
    }
    // Each side falls back on its own: width="128" without a height and viewBox="0 0 64 32" gives
    // 128 x 32.
    const auto length = [&](const char* name, float fallback) {
        const auto text = Attribute(tag, name);
        return text ? ParseLength(*text).value_or(fallback) : fallback;
    };
    return {length("width", viewBox.x), length("height", viewBox.y)};
}

SpriteFile& Load(const std::string& name) {
    LibraryState& state = State();
    const auto found = state.files.find(name);
    if (found != state.files.end()) return found->second;
    SpriteFile file;
    const auto path = SpriteLibrary::PathOf(name);
    std::ifstream in(path, std::ios::binary);
    if (in) {
        std::ostringstream text;
        text << in.rdbuf();
        file.source = text.str();
        file.pixelSize = ParseSvgSize(*file.source);
    } else {
        Log::Warning("Sprite \"" + name + "\" not found at " + path.string() + "; drawing a placeholder");
    }
    // Storing failures as well means a missing sprite is looked for on disk, and warned about,
    // once until the cache is cleared.
    return state.files.emplace(name, std::move(file)).first->second;
}

}  // namespace

void SpriteLibrary::SetRoot(const std::filesystem::path& contentRoot) {
    State().root = contentRoot;
    ClearCache();
}

std::filesystem::path SpriteLibrary::Root() {
    LibraryState& state = State();
    if (state.root) return *state.root;
    // An empty variable counts as unset. A root given to SetRoot wins over both this and the
    // default folder.
    if (const char* env = std::getenv("CANDY_HORDE_CONTENT"); env && *env) return env;
    return ExecutableDir() / "content";
}

std::filesystem::path SpriteLibrary::PathOf(const std::string& name) {
    return Root() / "Sprites" / (name + ".svg");
}

// The pointer leads into the cache, so SetRoot, ClearCache and Reset invalidate it.
const std::string* SpriteLibrary::Source(const std::string& name) {
    const SpriteFile& file = Load(name);
    return file.source ? &*file.source : nullptr;
}

Vector2 SpriteLibrary::PixelSize(const std::string& name) { return Load(name).pixelSize; }

Vector2 SpriteLibrary::WorldSize(const std::string& name) {
    const SpriteFile& file = Load(name);
    // A missing sprite takes up one world unit each way, although its PixelSize is zero.
    if (!file.source) return Vector2(1.f);
    // Divided on every call, so a new scale applies without clearing the cache: 64 x 32 pixels at
    // 100 per unit is 0.64 x 0.32.
    return file.pixelSize / State().pixelsPerUnit;
}

float SpriteLibrary::pixelsPerUnit() { return State().pixelsPerUnit; }

void SpriteLibrary::SetPixelsPerUnit(float pixels) {
    // Zero and negative values are ignored, which keeps the divisor in WorldSize positive.
    if (pixels > 0.f) State().pixelsPerUnit = pixels;
}

void SpriteLibrary::ClearCache() {
    State().files.clear();
    // Reset does not set this back, so a generation seen earlier does not return after a clear.
    ++State().generation;
}

void SpriteLibrary::Reset() {
    State().root.reset();
    State().pixelsPerUnit = LibraryState{}.pixelsPerUnit;
    ClearCache();
}

int SpriteLibrary::generation() { return State().generation; }

}  // namespace engine
