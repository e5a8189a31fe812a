#pragma once
// TextMesh: a line of text in the world (damage numbers, labels over objects), drawn in
// "DejaVu Sans" at fontSize world units per em, centred on its object by default and
// turned and scaled with the object's transform.
#include <string>

#include "engine/core/Color.h"
#include "engine/render/Drawable.h"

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

    void Draw(RenderContext& context) const override;
};

}  // namespace engine
