#pragma once
// The size of the screen (the window's drawable area) in pixels. Canvas::SetScreenSize sets it;
// 1920 x 1080 until the app reports a real size.

namespace engine {

class Screen {
public:
    static int width() { return width_; }
    static int height() { return height_; }

private:
    friend class Canvas;
    static inline int width_ = 1920;
    static inline int height_ = 1080;
};

}  // namespace engine
