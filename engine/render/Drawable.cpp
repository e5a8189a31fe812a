#include "engine/render/Drawable.h"

namespace engine {

float Drawable::SortY() const {
    return transform().position().y;
}

}  // namespace engine
