#pragma once
// The size of the screen (the window's drawable area) in pixels. Canvas::SetScreenSize sets it;
// 1920 x 1080 (kDefaultWidth x kDefaultHeight) until the app reports a real size.

namespace engine {

class Screen {
public:
    static constexpr int kDefaultWidth = 1920;
    static constexpr int kDefaultHeight = 1080;

    static int width() { return width_; }
    static int height() { return height_; }

private:
    friend class Canvas;
    static inline int width_ = kDefaultWidth;
    static inline int height_ = kDefaultHeight;
};

}  // namespace engine
