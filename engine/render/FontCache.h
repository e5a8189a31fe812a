#pragma once
// FontCache: the game's font for drawing, opened once per pixel size from the same files
// that TextMetrics measures with, so drawn text matches the measured layout.
#include <map>
#include <string>
#include <utility>

typedef struct _TTF_Font TTF_Font;

namespace engine {

class FontCache {
public:
    FontCache();
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    // The font at this em size in pixels, or nullptr when no font file can be found (logged once).
    TTF_Font* Get(int pixelSize, bool bold);

private:
    std::map<std::pair<int, bool>, TTF_Font*> fonts_;
    bool ready_ = false;
    bool reported_ = false;
};

}  // namespace engine
