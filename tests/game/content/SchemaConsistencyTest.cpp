// The JSON Schemas in content/schema/ are what editors check content against; the game's
// validator is what start-up checks. These tests hold the two to the same fields and ranges.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/SoundDefinition.h"
#include "game/content/ContentValidator.h"
#include "tests/game/content/ContentTree.h"

namespace {

using nlohmann::json;

// A file that cannot be opened makes the parse throw, so a misspelled schema name fails the test
// instead of passing as an empty schema.
json ReadSchema(const std::string& name) {
    std::ifstream in(ContentTree::ShippedContent() / "schema" / name);
    return json::parse(in);
}

// The fields the schema requires of this sample, its kind's conditional ones included.
std::set<std::string> RequiredFor(const json& schema, const json& sample) {
    std::set<std::string> required;
    const auto add = [&](const json& object) {
        if (!object.contains("required")) return;
        for (const json& key : object["required"]) required.insert(key.get<std::string>());
    };
    add(schema);
    if (!schema.contains("allOf")) return required;
    // Each rule is taken to be a test of Prefab against one constant. Indexing a const json by a
    // key it lacks is undefined, so a rule of another shape needs its own handling here first.
    for (const json& rule : schema["allOf"]) {
        const json& kind = rule["if"]["properties"]["Prefab"]["const"];
        // A sample without Prefab counts as empty text, so it takes the else branch of a rule that
        // names a real kind.
        const char* branch = sample.value("Prefab", "") == kind ? "then" : "else";
        if (rule.contains(branch)) add(rule[branch]);
    }
    return required;
}

bool HasProblemAt(const ContentReport& report, const std::string& file, const std::string& field) {
    // The closing colon and space keep a search for "bullet" from matching a problem at
    // "bullet.moveSpeed".
    const std::string prefix = file + ": " + field + ": ";
    for (const std::string& line : report.problems) {
        // rfind from position 0 can match only at the start of the line, so this is a starts-with
        // test.
        if (line.rfind(prefix, 0) == 0) return true;
    }
    return false;
}

// Pairs a schema with one file of the content tree that it describes.
struct Sample {
    std::string schema;
    std::string file;
};

// Weapons and enemies appear twice, with samples of different kinds, so that fields required of
// one kind only are tried as well.
const std::vector<Sample> kSamples = {
    {"character.schema.json", ContentTree::hero},
    {"weapon.schema.json", ContentTree::stick},
    {"weapon.schema.json", ContentTree::peaShooter},
    {"object.schema.json", ContentTree::gem},
    {"enemy.schema.json", ContentTree::blob},
    {"enemy.schema.json", ContentTree::boss},
    {"stat-icons.schema.json", ContentTree::statIcons},
    {"palette.schema.json", ContentTree::palette},
    {"waves.schema.json", ContentTree::waves},
    {"player.schema.json", ContentTree::player},
    {"ads.schema.json", ContentTree::ads},
};

// Drops one top-level field at a time and asks the validator about the rest. Only fields present
// in the sample are tried, so a new required field is covered once a sample carries it.
TEST(SchemaConsistency, AFieldIsMissingForTheValidatorExactlyWhenTheSchemaRequiresIt) {
    for (const Sample& s : kSamples) {
        const json schema = ReadSchema(s.schema);
        ContentTree tree;
        const json sample = tree.Read(s.file);
        const std::set<std::string> required = RequiredFor(schema, sample);
        for (const auto& [key, value] : sample.items()) {
            EXPECT_TRUE(schema["properties"].contains(key)) << s.schema << " lacks " << key;
            json without = sample;
            without.erase(key);
            tree.Write(s.file, without);
            const ContentReport report = ContentValidator::Validate();
            // The full line is matched, so another complaint about the same field does not count
            // as missing.
            const std::string missing = s.file + ": " + key + ": missing field";
            const bool reported =
                std::find(report.problems.begin(), report.problems.end(), missing) != report.problems.end();
            // Fails in both directions: when the validator demands an optional field, and when it
            // lets a required one go.
            EXPECT_EQ(reported, required.contains(key)) << s.file << " without " << key;
            tree.Write(s.file, sample);
        }
    }
}

// Every numeric bound of the schema, at the top and inside nested objects of the sample.
struct Bound {
    std::string path;  // "bullet.moveSpeed"
    // The same path as separate keys, for walking down to the value: "bullet", then "moveSpeed".
    std::vector<std::string> pointer;
    double value;
    bool valid;  // the validator must accept it
};

void CollectBounds(const json& properties, const json& sample, const std::string& prefix,
                   const std::vector<std::string>& pointer, std::vector<Bound>& out) {
    // Goes down into nested objects but not into array items, and does not follow references, so
    // bounds placed there are not collected.
    for (const auto& [key, property] : properties.items()) {
        // A field the sample lacks offers no value to edit, and a schema that is just true or
        // false carries no bounds.
        if (!sample.contains(key) || !property.is_object()) continue;
        std::vector<std::string> here = pointer;
        here.push_back(key);
        const std::string path = prefix.empty() ? key : prefix + "." + key;
        if (property.value("type", "") == "object") {
            CollectBounds(property["properties"], sample[key], path, here, out);
            continue;
        }
        // A minimum of 0 gives two entries: 0, which must pass, and -1, which must not.
        if (property.contains("minimum")) {
            out.push_back({path, here, property["minimum"].get<double>(), true});
            out.push_back({path, here, property["minimum"].get<double>() - 1, false});
        }
        // Only the limit itself is tried, and it must be refused; with an exclusive minimum of 0,
        // that is 0.
        if (property.contains("exclusiveMinimum")) {
            out.push_back({path, here, property["exclusiveMinimum"].get<double>(), false});
        }
        // Mirrors the minimum: a maximum of 10 must pass as 10 and fail as 11.
        if (property.contains("maximum")) {
            out.push_back({path, here, property["maximum"].get<double>(), true});
            out.push_back({path, here, property["maximum"].get<double>() + 1, false});
        }
    }
}

TEST(SchemaConsistency, TheValidatorAcceptsAndRejectsNumbersAtTheSchemasBounds) {
    int checked = 0;
    for (const Sample& s : kSamples) {
        const json schema = ReadSchema(s.schema);
        ContentTree tree;
        const json sample = tree.Read(s.file);
        std::vector<Bound> bounds;
        CollectBounds(schema["properties"], sample, "", {}, bounds);
        for (const Bound& b : bounds) {
            json edited = sample;
            json* slot = &edited;
            // Each step goes one object deeper. CollectBounds lists only keys the sample has, so
            // this replaces a value and never adds a field.
            for (const std::string& key : b.pointer) slot = &(*slot)[key];
            *slot = b.value;
            tree.Write(s.file, edited);
            const ContentReport report = ContentValidator::Validate();
            // Looks only at the edited path, so a value at its limit may upset another field
            // without failing this check.
            EXPECT_EQ(HasProblemAt(report, s.file, b.path), !b.valid)
                << s.file << " " << b.path << " = " << b.value;
            ++checked;
        }
        tree.Write(s.file, sample);
    }
    // Without this floor the test would pass having checked nothing, for instance if the samples
    // and schemas no longer shared field names.
    EXPECT_GT(checked, 40);  // the schemas do carry bounds
}

TEST(SchemaConsistency, TheShippedContentNamesOnlyFieldsItsSchemaKnows) {
    const struct {
        const char* folder;
        const char* schema;
    } kinds[] = {{"Data/Characters", "character.schema.json"},
                 {"Data/Weapons", "weapon.schema.json"},
                 {"Data/Objects", "object.schema.json"},
                 {"Data/Enemies", "enemy.schema.json"}};
    for (const auto& kind : kinds) {
        // Copied rather than bound to a reference, because the parsed schema is a temporary that
        // is gone after this line.
        const json properties = ReadSchema(kind.schema)["properties"];
        int files = 0;
        for (const auto& entry :
             std::filesystem::directory_iterator(ContentTree::ShippedContent() / kind.folder)) {
            std::ifstream in(entry.path());
            const json asset = json::parse(in);
            // Covers top-level names only; fields inside nested objects are not compared.
            for (const auto& [key, value] : asset.items()) {
                EXPECT_TRUE(properties.contains(key)) << entry.path() << ": " << key;
            }
            ++files;
        }
        // An empty folder would otherwise pass without a single comparison.
        EXPECT_GT(files, 0) << kind.folder;
    }
}

// Sounds are checked by the engine's reader, not the content validator's fields: the shipped
// ones and the reader's limits are held to the sound schema here.
TEST(SchemaConsistency, TheShippedSoundsNameOnlyFieldsTheSoundSchemaKnows) {
    const json schema = ReadSchema("sound.schema.json");
    const json& layerFields = schema["$defs"]["layer"]["properties"];
    int files = 0;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(ContentTree::ShippedContent() / "Sounds")) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        const json sound = json::parse(in);
        for (const auto& [key, value] : sound.items()) {
            EXPECT_TRUE(schema["properties"].contains(key)) << entry.path() << ": " << key;
        }
        // A sound without layers yields an empty array here, so its other fields are still checked
        // and the loop does nothing.
        for (const json& layer : sound.value("layers", json::array())) {
            for (const auto& [key, value] : layer.items()) {
                EXPECT_TRUE(layerFields.contains(key)) << entry.path() << ": layers[]." << key;
            }
        }
        ++files;
    }
    EXPECT_GT(files, 10);
    using Limits = engine::SoundDefinition::Limits;
    // From here on, the limits compiled into the reader are compared with the numbers in the
    // schema, so a change to either side must be made in both.
    EXPECT_EQ(schema["properties"]["layers"]["maxItems"], Limits::kMaxLayers);
    EXPECT_EQ(schema["properties"]["sampleRate"]["minimum"], Limits::kMinSampleRate);
    EXPECT_EQ(schema["properties"]["sampleRate"]["maximum"], Limits::kMaxSampleRate);
    EXPECT_EQ(layerFields["duration"]["maximum"], Limits::kMaxSeconds);
    // The length limit stands twice in the schema, in the layer's duration and in the shared
    // seconds definition, and both must match the one constant.
    EXPECT_EQ(schema["$defs"]["seconds"]["maximum"], Limits::kMaxSeconds);
    EXPECT_EQ(layerFields["arpeggio"]["properties"]["semitones"]["maxItems"], Limits::kMaxArpeggioSteps);
    EXPECT_EQ(layerFields["arpeggio"]["properties"]["semitones"]["items"]["maximum"], Limits::kMaxSemitones);
}

}  // namespace
