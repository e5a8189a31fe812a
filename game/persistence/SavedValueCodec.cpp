/*
 * Converts between a SavedValue and the two texts an entry holds, its type tag and its wrapper's
 * JSON. Encoding has a value in hand, so std::visit picks the wrapper; decoding has only the tag,
 * so a template recursion tries the variant's alternatives in order until one matches. Both
 * directions follow the alternatives listed in SavedValue, so each of them needs a
 * SerializableObject with a tag of its own.
 */
#include "game/persistence/SavedValueCodec.h"

#include "game/persistence/SerializableObject.h"

namespace {

// Tries the wrapper over the variant's alternative I, then the next ones.
template <size_t I = 0>
std::optional<SavedValue> DecodeAs(const std::string& typeTag, const std::string& valueText) {
    // Ends the recursion for an unknown tag; the constexpr branch also keeps the compiler from
    // asking for an alternative past the last.
    if constexpr (I == std::variant_size_v<SavedValue>) {
        return std::nullopt;
    } else {
        using Wrapper = SerializableObject<std::variant_alternative_t<I, SavedValue>>;
        if (typeTag != Wrapper::TypeTag()) return DecodeAs<I + 1>(typeTag, valueText);
        auto wrapper = Wrapper::FromText(valueText);
        // The matching tag settles the type, so unreadable text is not tried against later
        // alternatives.
        if (!wrapper) return std::nullopt;
        // The index names the alternative outright, so no conversion between number and switch can
        // choose another.
        return SavedValue(std::in_place_index<I>, std::move(wrapper->myObject));
    }
}

// True when the tag names the wrapper over the variant's alternative I or a later one.
template <size_t I = 0>
bool KnowsAs(const std::string& typeTag) {
    if constexpr (I == std::variant_size_v<SavedValue>) {
        return false;
    } else {
        using Wrapper = SerializableObject<std::variant_alternative_t<I, SavedValue>>;
        return typeTag == Wrapper::TypeTag() || KnowsAs<I + 1>(typeTag);
    }
}

}  // namespace

std::string SavedValueCodec::TypeTagOf(const SavedValue& value) {
    return std::visit([](const auto& v) { return SerializableObject<std::decay_t<decltype(v)>>::TypeTag(); },
                      value);
}

std::string SavedValueCodec::Encode(const SavedValue& value) {
    return std::visit(
        [](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            return SerializableObject<T>{v}.ToText();
        },
        value);
}

bool SavedValueCodec::KnowsType(const std::string& typeTag) { return KnowsAs(typeTag); }

std::optional<SavedValue> SavedValueCodec::Decode(const std::string& typeTag, const std::string& valueText) {
    return DecodeAs(typeTag, valueText);
}
