#pragma once
// SpriteLibrary: where sprites come from. A sprite is an SVG file named after it under the
// content root: <root>/Sprites/<name>.svg ("Enemies/Blob" is <root>/Sprites/Enemies/Blob.svg).
// The library reads each file once and knows its natural size without any video device, so
// sizes are the same in a window, offscreen and headless. Rasterising is the renderer's job.
#include <filesystem>
#include <string>

#include "engine/core/Vector.h"

namespace engine {

class SpriteLibrary {
public:
    // The content root (the folder holding Sprites/). Forgets every sprite read so far.
    static void SetRoot(const std::filesystem::path& contentRoot);
    // The content root: the one set, else $CANDY_HORDE_CONTENT, else "content" beside the
    // executable.
    static std::filesystem::path Root();
    static std::filesystem::path PathOf(const std::string& name);

    // The SVG text of the sprite, or nullptr when the file is missing or unreadable (logged
    // once per name). The text stays valid until the root changes.
    static const std::string* Source(const std::string& name);
    static bool Exists(const std::string& name) { return Source(name) != nullptr; }

    // Natural size in SVG pixels (its width and height, else its viewBox); (0, 0) if missing.
    static Vector2 PixelSize(const std::string& name);
    // Natural size in world units: PixelSize / pixelsPerUnit; 1 x 1 for a missing sprite, so
    // its placeholder still shows where the sprite should be.
    static Vector2 WorldSize(const std::string& name);

    // SVG pixels per world unit (100 unless set).
    static float pixelsPerUnit();
    static void SetPixelsPerUnit(float pixels);

    // Reads the files again on next use (content reloaded).
    static void ClearCache();
    // Back to a fresh process's library: no root set, 100 pixels per unit, nothing read.
    static void Reset();
    // Changes whenever the files are forgotten, so pictures made from them can be dropped too.
    static int generation();
};

}  // namespace engine
