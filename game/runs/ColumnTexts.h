#pragma once
// Two texts side by side whose lines line up, as a table of two columns: the names in the
// left text, the values in the right one, one line each.
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Text;
}

class ColumnTexts {
public:
    ColumnTexts() = delete;

    // Either text may be missing; it is then left out.
    static void Set(engine::Text* left, engine::Text* right,
                    const std::vector<std::pair<std::string, std::string>>& lines);
};
