// Save files that this version cannot read in full: entries it cannot decode are left out
// but written back as they stood; a file that is no store at all is moved aside.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/persistence/Vostrel.h"
#include "tests/game/persistence/SaveFileLayout.h"
#include "tests/game/persistence/SaveStoreScene.h"

namespace {

using engine::LogLevel;
using save_store_test::kEmptyFile;
using save_store_test::StoreScene;

using save_file_layout::kBoolTag;
using save_file_layout::kIntTag;

// One entry of the file under "data": its key and its JSON exactly as the printer lays it
// out after the key, inner lines at three tabs and deeper.
struct Block {
    std::string key;
    std::string json;
};

std::string FileOf(const std::vector<Block>& blocks) {
    if (blocks.empty()) return kEmptyFile;
    std::string text = "{\n\t\"data\": {\n";
    for (size_t i = 0; i < blocks.size(); ++i) {
        text += "\t\t\"" + blocks[i].key + "\": " + blocks[i].json;
        text += i + 1 < blocks.size() ? ",\n" : "\n";
    }
    return text + "\t}\n}\n";
}

// A store entry: type tag and the "value" string as the file holds it (quoted, escaped).
std::string Item(const std::string& tag, const std::string& quotedValue) {
    return "{\n\t\t\t\"dataType\": \"" + tag + "\",\n\t\t\t\"value\": " + quotedValue + "\n\t\t}";
}
std::string IntItem(int n) {
    return Item(kIntTag, "\"{\\n\\t\\\"myObject\\\": " + std::to_string(n) + "\\n}\"");
}
std::string BoolItem(bool on) {
    return Item(kBoolTag, std::string("\"{\\n\\t\\\"myObject\\\": ") + (on ? "true" : "false") + "\\n}\"");
}

// The blocks after StoreProbe_number was stored as n: in its place, or appended.
std::vector<Block> WithNumber(std::vector<Block> blocks, int n) {
    for (Block& block : blocks) {
        if (block.key == "StoreProbe_number") {
            block.json = IntItem(n);
            return blocks;
        }
    }
    blocks.push_back({"StoreProbe_number", IntItem(n)});
    return blocks;
}

// Entries this version cannot read, each as the printer lays it out at an entry's depth.
const std::string kLaterType =  // a kind of value a later version may save
    Item("SerializableObject<std::int64_t>", R"("{\n\t\"myObject\": 5000000000\n}")");
const std::string kLaterTypeWithMore =  // more members, nested and with a \u escape
    "{\n\t\t\t\"dataType\": \"SerializableObject<Skin>\",\n"
    "\t\t\t\"value\": \"{\\n\\t\\\"myObject\\\": \\\"caf\\u00E9\\\"\\n}\",\n"
    "\t\t\t\"since\": [\n\t\t\t\t2,\n\t\t\t\t{\n\t\t\t\t\t\"patch\": 1.5,\n"
    "\t\t\t\t\t\"note\": null\n\t\t\t\t},\n\t\t\t\t[ ],\n\t\t\t\t{ }\n\t\t\t]\n\t\t}";
const std::string kTextForNumber = Item(kIntTag, R"("{\n\t\"myObject\": \"lots\"\n}")");
const std::string kNumberForSwitch = Item(kBoolTag, R"("{\n\t\"myObject\": 1\n}")");
const std::string kValueNoJson = Item(kIntTag, R"("{\n\t\"myObject\": ")");
const std::string kValueWithoutMyObject = Item(kIntTag, R"("{ }")");
const std::string kTooBigNumber = Item(kIntTag, R"("{\n\t\"myObject\": 4294967296\n}")");
const std::string kNoValue = "{\n\t\t\t\"dataType\": \"" + kIntTag + "\"\n\t\t}";
const std::string kNoDataType = "{\n\t\t\t\"value\": \"{\\n\\t\\\"myObject\\\": 1\\n}\"\n\t\t}";
const std::string kNoEntryAtAll = "[\n\t\t\t1,\n\t\t\ttrue\n\t\t]";

TEST(DamagedSaveFile, EntriesItCannotReadAreLeftOutAndWrittenBackAsTheyStood) {
    struct Case {
        const char* name;
        std::vector<Block> file;
        std::vector<std::string> unreadable;  // keys of StoreProbe ("StoreProbe_<key>")
        std::string reason;                   // part of each warning
        std::optional<int> number;            // StoreProbe_number as loaded
        std::optional<bool> flag;             // StoreProbe_flag as loaded
    };
    const Case cases[] = {
        {"unknown type tag",
         {{"StoreProbe_flag", BoolItem(false)}, {"StoreProbe_coins", kLaterType}},
         {"coins"},
         "type SerializableObject<std::int64_t> is unknown",
         std::nullopt,
         false},
        {"unknown type tag with more members",
         {{"StoreProbe_skin", kLaterTypeWithMore}, {"StoreProbe_number", IntItem(3)}},
         {"skin"},
         "is unknown",
         3,
         std::nullopt},
        {"text for a number",
         {{"StoreProbe_number", kTextForNumber}},
         {"number"},
         "no readable",
         std::nullopt,
         std::nullopt},
        {"number for a switch",
         {{"StoreProbe_number", IntItem(12)}, {"StoreProbe_flag", kNumberForSwitch}},
         {"flag"},
         "holds no readable SerializableObject<bool>",
         12,
         std::nullopt},
        {"value text no JSON",
         {{"StoreProbe_count", kValueNoJson}},
         {"count"},
         "no readable",
         std::nullopt,
         std::nullopt},
        {"value without myObject",
         {{"StoreProbe_count", kValueWithoutMyObject}},
         {"count"},
         "no readable",
         std::nullopt,
         std::nullopt},
        {"number beyond 32 bits",
         {{"StoreProbe_count", kTooBigNumber}},
         {"count"},
         "no readable",
         std::nullopt,
         std::nullopt},
        {"mixed good and bad entries",
         {{"StoreProbe_a", kNoValue},
          {"StoreProbe_flag", BoolItem(true)},
          {"StoreProbe_b", kLaterType},
          {"StoreProbe_number", IntItem(-4)},
          {"StoreProbe_c", kNoDataType},
          {"StoreProbe_d", kNoEntryAtAll},
          {"StoreProbe_e", "{ }"}},
         {"a", "b", "c", "d", "e"},
         "cannot be read",
         -4,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StoreScene scene;
        scene.folder.WriteSaveFile(FileOf(c.file));
        scene.LoadScene();
        StoreProbe& probe = scene.probe();

        const std::optional<int> number = probe.foundNumber ? std::optional<int>(probe.number) : std::nullopt;
        EXPECT_EQ(number, c.number);
        bool flagValue = false;
        const std::optional<bool> flag =
            Vostrel::TryLoad(probe, "flag", flagValue) ? std::optional<bool>(flagValue) : std::nullopt;
        EXPECT_EQ(flag, c.flag);
        for (const std::string& key : c.unreadable) {
            SavedValue value;
            EXPECT_FALSE(Vostrel::TryLoad(probe, key, value)) << key;
            const std::string named = scene.folder.saveFile().string() + ": entry \"StoreProbe_" + key + "\"";
            EXPECT_EQ(scene.h.logs().CountContaining(named), 1) << key;
        }
        EXPECT_EQ(scene.h.logs().CountContaining(c.reason), static_cast<int>(c.unreadable.size()));
        EXPECT_EQ(scene.h.logs().CountAtLevel(LogLevel::Warning), static_cast<int>(c.unreadable.size()));
        EXPECT_EQ(scene.h.logs().CountAtLevel(LogLevel::Error), 0);
        EXPECT_EQ(scene.folder.CountFilesStartingWith("GameData.unreadable-"), 0);
        EXPECT_EQ(scene.folder.ReadSaveFile(), FileOf(c.file)) << "loading writes nothing";

        probe.number = 7;
        probe.Save();
        EXPECT_EQ(scene.folder.ReadSaveFile(), FileOf(WithNumber(c.file, 7)));
        // The first write over what was not read keeps the file as it stood, once, and says where.
        const auto copies = scene.folder.FilesStartingWith("GameData.copy-");
        ASSERT_EQ(copies.size(), 1u);
        EXPECT_EQ(SaveFolder::Read(*copies.begin()), FileOf(c.file));
        EXPECT_EQ(scene.h.logs().CountContaining("kept a copy at " + copies.begin()->string()), 1);

        // The game over: the duplicate store reads the file it knows and says nothing new.
        scene.ReloadScene();
        EXPECT_EQ(scene.probe().number, 7);
        EXPECT_EQ(scene.h.logs().CountAtLevel(LogLevel::Warning), static_cast<int>(c.unreadable.size()) + 1);
    }
}

TEST(DamagedSaveFile, AFileThatIsNoStoreIsMovedAsideUnderItsOwnName) {
    const std::string cases[] = {
        "",
        "not json at all",
        "{\n\t\"data\": {\n\t\t\"CurrencyManager_Premium",
        "{\"data\": {}} trailing",
        "[1, 2]",
        "\"data\"",
        "null",
        "{\"dat\": {}}",
        "{\"data\": []}",
        "{\"data\": 5}",
    };
    // One folder for all: each file moved aside takes a name no earlier one has.
    StoreScene scene;
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        const auto asideBefore = scene.folder.FilesStartingWith("GameData.unreadable-");
        scene.folder.WriteSaveFile(text);
        scene.h.logs().Clear();
        scene.LoadScene();  // the first time the store, later a duplicate, reads it
        scene.h.Step(1);

        EXPECT_FALSE(scene.probe().foundNumber);
        EXPECT_EQ(scene.folder.ReadSaveFile(), kEmptyFile);
        auto aside = scene.folder.FilesStartingWith("GameData.unreadable-");
        ASSERT_EQ(aside.size(), asideBefore.size() + 1);
        for (const auto& old : asideBefore) aside.erase(old);
        const auto& movedTo = *aside.begin();
        EXPECT_EQ(movedTo.extension(), ".txt");
        EXPECT_EQ(SaveFolder::Read(movedTo), text) << "the broken file is kept as it was";
        EXPECT_EQ(scene.h.logs().CountContaining(scene.folder.saveFile().string() + " cannot be read"), 1);
        EXPECT_EQ(scene.h.logs().CountContaining("moved it to " + movedTo.string()), 1);

        scene.probe().number = 8;
        scene.probe().Save();
        EXPECT_EQ(scene.folder.ReadSaveFile(), FileOf({{"StoreProbe_number", IntItem(8)}}))
            << "saving works again";
    }
}

}  // namespace
