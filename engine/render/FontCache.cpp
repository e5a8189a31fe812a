/*
 * Opens the font through SDL_ttf when a size and weight are first asked for and keeps it for later
 * calls. The cache owns the fonts it returns, so they must not be closed by callers or used after
 * it is destroyed.
 */
#include "engine/render/FontCache.h"

#include <SDL2/SDL_ttf.h>

#include "engine/core/Log.h"
#include "engine/ui/TextMetrics.h"

namespace engine {

FontCache::FontCache() {
    ready_ = TTF_Init() == 0;
    if (!ready_) Log::Error(std::string("Text cannot be drawn: ") + TTF_GetError());
}

FontCache::~FontCache() {
    // Fonts must be closed while the library is still running, so before TTF_Quit.
    for (auto& [key, font] : fonts_) TTF_CloseFont(font);
    if (ready_) TTF_Quit();
}

TTF_Font* FontCache::Get(int pixelSize, bool bold) {
    if (!ready_ || pixelSize <= 0) return nullptr;
    const auto key = std::make_pair(pixelSize, bold);
    if (const auto found = fonts_.find(key); found != fonts_.end()) return found->second;
    const std::string& file = TextMetrics::Get().FontFile(bold);
    TTF_Font* font = file.empty() ? nullptr : TTF_OpenFont(file.c_str(), pixelSize);
    if (!font && !reported_) {
        reported_ = true;
        Log::Error("Font \"DejaVu Sans\" could not be opened (" +
                   (file.empty() ? std::string("not found") : file) + "); text is not drawn");
    }
    // Failures are not stored, so the next call tries the file again.
    if (font) fonts_.emplace(key, font);
    return font;
}

}  // namespace engine
