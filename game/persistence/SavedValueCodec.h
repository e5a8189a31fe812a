#pragma once
// Turns a saved value into the two texts the store keeps (its wrapper's type tag and the
// wrapper's JSON) and back, for each kind of value the game saves.
#include <optional>
#include <string>

#include "game/persistence/SavedValue.h"

class SavedValueCodec {
public:
    SavedValueCodec() = delete;

    // The type tag of the wrapper over the value's kind.
    static std::string TypeTagOf(const SavedValue& value);
    // The wrapper's pretty-printed JSON (the "value" text of a store entry).
    static std::string Encode(const SavedValue& value);
    // True when the tag names the wrapper over one of the kinds above.
    static bool KnowsType(const std::string& typeTag);
    // The value back from its entry; nullopt when the tag names no known wrapper or the
    // text does not decode into it.
    static std::optional<SavedValue> Decode(const std::string& typeTag, const std::string& valueText);
};
