#pragma once
// Turns the JSON text of a sound or music definition into a clip: parse, read the
// definition, render. On failure returns nullptr (false) with error "name: problem".
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/core/JsonFields.h"

namespace engine {

// Reads the definition without making it (checking a file is cheaper than rendering it).
template <class Definition>
bool ReadDefinitionText(const std::string& text, const std::string& name, Definition& definition,
                        std::string& error) {
    nlohmann::json json;
    std::string problem;
    if (!JsonFields::Parse(text, json, problem) || !Definition::FromJson(json, definition, problem)) {
        error = name + ": " + problem;
        return false;
    }
    return true;
}

template <class Definition, class Render>
std::shared_ptr<AudioClip> RenderDefinitionText(const std::string& text, const std::string& name,
                                                std::string& error, Render render) {
    Definition definition;
    if (!ReadDefinitionText(text, name, definition, error)) return nullptr;
    return render(definition, name);
}

}  // namespace engine
