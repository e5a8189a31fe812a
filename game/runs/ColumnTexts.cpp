/*
 * Joins the pairs into two newline-separated strings in a single pass and replaces each text's
 * content; an empty list clears both.
 */
#include "game/runs/ColumnTexts.h"

#include "engine/ui/Text.h"

void ColumnTexts::Set(engine::Text* left, engine::Text* right,
                      const std::vector<std::pair<std::string, std::string>>& lines) {
    std::string names;
    std::string values;
    for (const auto& [name, value] : lines) {
        names += (names.empty() ? "" : "\n") + name;
        values += (values.empty() ? "" : "\n") + value;
    }
    if (left) left->text = names;
    if (right) right->text = values;
}
