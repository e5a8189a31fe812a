#pragma once
// Turns the JSON text of a sound or music definition into a clip: parse, read the
// definition, render. On failure returns nullptr with error "name: problem".
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/core/JsonFields.h"

namespace engine {

template <class Definition, class Render>
std::shared_ptr<AudioClip> RenderDefinitionText(const std::string& text, const std::string& name,
                                                std::string& error, Render render) {
    nlohmann::json json;
    std::string problem;
    Definition definition;
    if (!JsonFields::Parse(text, json, problem) || !Definition::FromJson(json, definition, problem)) {
        error = name + ": " + problem;
        return nullptr;
    }
    return render(definition, name);
}

}  // namespace engine
