#pragma once
// TextMesh: a line of text in the world (damage numbers, labels over objects), drawn in
// "DejaVu Sans" at fontSize world units per em, centred on its object by default and
// turned and scaled with the object's transform.
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Transform.h"
#include "engine/render/Drawable.h"
#include "engine/render/TextureRegion.h"
#include "engine/ui/Rect.h"

namespace engine {

class TextMesh : public Drawable {
public:
    enum class Alignment { Left, Center, Right };

    // Authored
    std::string text;
    Color color = Color::white();
    float fontSize = 0.5f;  // world units per em
    Alignment alignment = Alignment::Center;
    bool bold = false;
    // A rim of outlineColor around every glyph, outlineWidth ems wide (0: none), so the text
    // reads over any background. Its alpha follows the text's own.
    Color outlineColor = Color(0.f, 0.f, 0.f, 1.f);
    float outlineWidth = 0.f;

    void Draw(RenderContext& context) const override;

private:
    // The outline: the line's rim (the line shifted in eight directions, one picture) in
    // outlineColor, around the line's rectangle.
    void DrawOutline(RenderContext& context, const std::string& line, int raster, const Matrix4& world,
                     const Rect& local) const;
};

}  // namespace engine
