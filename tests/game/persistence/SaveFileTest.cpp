/*
 * Checks how stored values become the text of a save file and how such a text is read back.
 * SavedValueCodec turns a value into a type tag and a small JSON text, GameData keeps both under a
 * key and lays out the file, and JsonPrinter::Quote gives the form a text takes inside it. The
 * writing tests compare with text laid out by hand, so a change in spacing, order or escaping
 * fails them. The reading tests separate a text that is refused whole from one that loads with
 * single entries marked unreadable.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/persistence/GameData.h"
#include "game/persistence/JsonPrinter.h"
#include "game/persistence/SavedValueCodec.h"
#include "tests/game/persistence/SaveFileLayout.h"

namespace {

using save_file_layout::EntryText;
using save_file_layout::FileText;
using save_file_layout::kBoolTag;
using save_file_layout::kIntTag;

// Adds the entries in the order given, which is also their order in the file, and takes tag and
// text from the codec so that the two fit each other.
GameData StoreOf(const std::vector<std::pair<std::string, SavedValue>>& entries) {
    GameData store;
    for (const auto& [key, value] : entries) {
        store.Add(key, SavedValueCodec::TypeTagOf(value), SavedValueCodec::Encode(value));
    }
    return store;
}

// Two layers meet here. Encode gives a JSON text with real line breaks and tabs, and Quote then
// turns that text into a string, so each break becomes the two characters \n and each inner quote
// becomes \".
TEST(SaveFile, ValueTextsStandInTheFileAsLaidOut) {
    struct Case {
        // Holds one of several types, and the literal picks which: 150 is stored as an integer,
        // true as a bool.
        SavedValue value;
        const char* inFile;  // the "value" string exactly as the file holds it
    };
    const Case cases[] = {
        {150, R"("{\n\t\"myObject\": 150\n}")"},
        {true, R"("{\n\t\"myObject\": true\n}")"},
        {std::vector<bool>{true, false, false},
         R"("{\n\t\"myObject\": [\n\t\ttrue,\n\t\tfalse,\n\t\tfalse\n\t]\n}")"},
        {-7, R"("{\n\t\"myObject\": -7\n}")"},
        {0, R"("{\n\t\"myObject\": 0\n}")"},
        {false, R"("{\n\t\"myObject\": false\n}")"},
        {std::vector<bool>{}, R"("{\n\t\"myObject\": [ ]\n}")"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(JsonPrinter::Quote(SavedValueCodec::Encode(c.value)), c.inFile);
    }
}

TEST(SaveFile, WorkedExampleByteForByte) {
    const GameData store = StoreOf({{"CurrencyManager_PremiumCurrency", 150}, {"SettingsManager_sfx", true}});
    const std::string expected = FileText(
        EntryText("CurrencyManager_PremiumCurrency", kIntTag, R"("{\n\t\"myObject\": 150\n}")", false) +
        EntryText("SettingsManager_sfx", kBoolTag, R"("{\n\t\"myObject\": true\n}")", true));
    EXPECT_EQ(store.ToFileText(), expected);
}

// An empty store has its own form, "{ }" on one line. FileText("") would give four lines, with the
// closing brace on its own, so the layout helper cannot be used here.
TEST(SaveFile, EmptyStoreIsThreeLines) { EXPECT_EQ(GameData().ToFileText(), "{\n\t\"data\": { }\n}\n"); }

TEST(SaveFile, StoringAKeyAgainKeepsItsPlaceAndNewKeysGoLast) {
    GameData store = StoreOf({{"A_first", 1}, {"B_second", 2}});
    // Storing a held key replaces its value where it stands, so A_first stays ahead of B_second
    // with 9 instead of 1. C_third is new and goes last, which gives B_second a comma.
    store.Add("A_first", SavedValueCodec::TypeTagOf(9), SavedValueCodec::Encode(9));
    store.Add("C_third", SavedValueCodec::TypeTagOf(true), SavedValueCodec::Encode(true));
    const std::string expected =
        FileText(EntryText("A_first", kIntTag, R"("{\n\t\"myObject\": 9\n}")", false) +
                 EntryText("B_second", kIntTag, R"("{\n\t\"myObject\": 2\n}")", false) +
                 EntryText("C_third", kBoolTag, R"("{\n\t\"myObject\": true\n}")", true));
    EXPECT_EQ(store.ToFileText(), expected);
}

TEST(SaveFile, EscapesEveryCodeUnitOutsidePrintableAscii) {
    struct Case {
        // A std::string and not a C string, because one case holds a zero byte, which would end a
        // C string early.
        std::string text;
        std::string quoted;
    };
    // Escapes are per UTF-16 unit, with four upper-case hex digits. The last emoji, U+1F36C, lies
    // above U+FFFF: less 0x10000 it is 0xF36C, whose upper bits 0x3C give D83C and whose lower ten
    // bits 0x36C give DF6C.
    const Case cases[] = {
        {"a/b", R"("a/b")"},                              // the solidus stays
        {"say \"hi\" \\ bye", R"("say \"hi\" \\ bye")"},  // quote and backslash
        {"\b\t\n\f\r", R"("\b\t\n\f\r")"},
        {std::string("\x01\x1f\x7f", 3), R"("\u0001\u001F\u007F")"},
        {std::string(1, '\0'), R"("\u0000")"},
        {"caf\xC3\xA9", R"("caf\u00E9")"},          // é, two UTF-8 bytes, one unit
        {"\xE2\x82\xAC", R"("\u20AC")"},            // €
        {"\xF0\x9F\x8D\xAC", R"("\uD83C\uDF6C")"},  // 🍬 beyond the basic plane: a surrogate pair
        {"bad\xFFtail", R"("bad\uFFFDtail")"},      // a stray byte is no character
        {" ~", R"(" ~")"},                          // the printable range's ends
    };
    for (const Case& c : cases) EXPECT_EQ(JsonPrinter::Quote(c.text), c.quoted) << c.quoted;
}

TEST(SaveFile, EscapedKeysStayPlainAscii) {
    const GameData store = StoreOf({{"Caf\xC3\xA9_1/2", 1}});
    const std::string text = store.ToFileText();
    EXPECT_NE(text.find(R"("Caf\u00E9_1/2": {)"), std::string::npos) << text;
    // Line breaks and tabs come from the layout alone. Those inside keys and values are escaped,
    // so everything else has to be printable ASCII.
    for (const char ch : text) EXPECT_TRUE(ch == '\n' || ch == '\t' || (ch >= 32 && ch <= 126));
}

TEST(SaveFile, ReadsBackWhatItWrites) {
    // Picks values likely to suffer on the way: the largest 32-bit integer, a list of bools, and a
    // key whose last character is written as a surrogate pair and must be joined again when read.
    const GameData store =
        StoreOf({{"CurrencyManager_PremiumCurrency", 2147483647},
                 {"CharacterSelectionManager_unlockedStatesKey", std::vector<bool>{true, false, true}},
                 {"Caf\xC3\xA9_\xF0\x9F\x8D\xAC", false}});
    std::string error;
    const auto read = GameData::FromFileText(store.ToFileText(), error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(*read, store);
}

TEST(SaveFile, AcceptsWhiteSpaceAndIgnoresUnknownMembers) {
    // Unknown members stand at three depths: "extra" at the top, "note" inside the entry and
    // "more" inside the value's own JSON text. None of them may keep the 3 from being read.
    const std::string text = "  \r\n{\"extra\": 1, \"data\": {\"K_k\": {\"note\": [], \"dataType\": \"" +
                             kIntTag + "\", \"value\": \"{\\\"myObject\\\": 3, \\\"more\\\": null}\"}}}\n\n";
    std::string error;
    const auto read = GameData::FromFileText(text, error);
    ASSERT_TRUE(read) << error;
    std::string tag, value;
    ASSERT_TRUE(read->TryGetValue("K_k", tag, value));
    EXPECT_EQ(std::get<std::int32_t>(*SavedValueCodec::Decode(tag, value)), 3);
}

TEST(SaveFile, RefusesTextsThatAreNoStore) {
    struct Case {
        std::string text;
        std::string reason;
    };
    // There are two reasons for refusing a whole text: it does not parse, as with the empty and
    // the cut-off one, or it parses but has no object under "data". The number 5 under "data"
    // counts as having none.
    const Case cases[] = {
        {"", "not JSON"},
        {"{\"data\": {", "not JSON"},
        {"[1, 2]", "no \"data\""},
        {"{\"dat\": {}}", "no \"data\""},
        {"{\"data\": 5}", "no \"data\""},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(GameData::FromFileText(c.text, error)) << c.text;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.text << " gave: " << error;
    }
}

TEST(SaveFile, KeepsEntriesItCannotReadWithTheReason) {
    // Already in quoted form, ready to be pasted into the JSON of an entry.
    const std::string goodValue = R"("{\n\t\"myObject\": 1\n}")";
    struct Case {
        std::string entry;  // the JSON of entry "K"
        std::string reason;
    };
    // The first four lack a usable tag or value, and a tag that is not a string counts as lacking.
    // The rest have both, but the tag is unknown or the value does not fit it. 4294967296 is 2^32,
    // which would wrap to 0 in 32 bits, so it has to be refused and not cut down.
    const Case cases[] = {
        {"{\"value\": " + goodValue + "}", "lacks a \"dataType\" or \"value\""},
        {"{\"dataType\": \"" + kIntTag + "\"}", "lacks a \"dataType\" or \"value\""},
        {"{\"dataType\": 3, \"value\": " + goodValue + "}", "lacks a \"dataType\" or \"value\""},
        {"[1]", "lacks a \"dataType\" or \"value\""},
        {"{\"dataType\": \"Nope\", \"value\": " + goodValue + "}", "type Nope is unknown"},
        {"{\"dataType\": \"" + kBoolTag + "\", \"value\": " + goodValue + "}", "no readable " + kBoolTag},
        {"{\"dataType\": \"" + kIntTag + "\", \"value\": \"{ }\"}", "no readable"},
        {"{\"dataType\": \"" + kIntTag + "\", \"value\": \"{\\\"myObject\\\": 4294967296}\"}", "no readable"},
    };
    for (const Case& c : cases) {
        // A good entry stands before the bad one, so the test also shows that one unreadable entry
        // does not fail the file.
        const std::string text = "{\"data\": {\"A_a\": {\"dataType\": \"" + kIntTag +
                                 "\", \"value\": " + goodValue + "}, \"K\": " + c.entry + "}}";
        std::string error;
        const auto read = GameData::FromFileText(text, error);
        ASSERT_TRUE(read) << c.entry << " gave: " << error;
        // Filled beforehand so that the check below can tell cleared outputs from untouched ones.
        std::string tag = "stale", value = "stale";
        EXPECT_FALSE(read->TryGetValue("K", tag, value)) << c.entry;
        EXPECT_EQ(tag + value, "");
        EXPECT_TRUE(read->TryGetValue("A_a", tag, value)) << "the good entry loads";
        const auto unreadable = read->UnreadableEntries();
        // Stops the case before unreadable[0] is used on an empty list.
        ASSERT_EQ(unreadable.size(), 1u) << c.entry;
        EXPECT_EQ(unreadable[0].first, "K");
        EXPECT_NE(unreadable[0].second.find(c.reason), std::string::npos)
            << c.entry << " gave: " << unreadable[0].second;
    }
}

TEST(SaveFile, StoringOverAnUnreadableEntryMakesItReadableInItsPlace) {
    const std::string text =
        "{\"data\": {\"K\": {\"dataType\": \"Nope\", \"value\": \"\"}, "
        "\"A_a\": {\"dataType\": \"" +
        kIntTag + "\", \"value\": " + R"("{\n\t\"myObject\": 1\n}")" + "}}}";
    std::string error;
    auto read = GameData::FromFileText(text, error);
    ASSERT_TRUE(read) << error;
    // Storing replaces the unreadable entry in its place: it leaves the unreadable list, takes the
    // new tag and value, and K is still written ahead of A_a.
    read->Add("K", SavedValueCodec::TypeTagOf(5), SavedValueCodec::Encode(5));
    EXPECT_TRUE(read->UnreadableEntries().empty());
    EXPECT_EQ(read->ToFileText(), FileText(EntryText("K", kIntTag, R"("{\n\t\"myObject\": 5\n}")", false) +
                                           EntryText("A_a", kIntTag, R"("{\n\t\"myObject\": 1\n}")", true)));
}

// A lookup that fails must empty both outputs, so a caller reusing its strings cannot mistake an
// earlier entry for this one.
TEST(SaveFile, TryGetValueAnswersOnlyForStoredKeys) {
    const GameData store = StoreOf({{"A_a", 5}});
    std::string tag = "stale", value = "stale";
    EXPECT_FALSE(store.TryGetValue("A_b", tag, value));
    EXPECT_EQ(tag, "");
    EXPECT_EQ(value, "");
    ASSERT_TRUE(store.TryGetValue("A_a", tag, value));
    EXPECT_EQ(tag, kIntTag);
    // The text comes back as Encode made it, with real line breaks and plain quotes. The escaped
    // form exists only in the file.
    EXPECT_EQ(value, "{\n\t\"myObject\": 5\n}");
}

}  // namespace
