/*
 * Checks an ordered list of key and value pairs that can be edited, logged and turned into JSON
 * text and back. Entries() flattens the list into plain pairs, so one comparison covers both
 * contents and order. Add, Remove and GetValue are tried first, then the text made by ToText and
 * read by FromText. A record read without its list is the special case, and Initialize gives it
 * one before entries are added.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "game/persistence/TarquenPrefs.h"

namespace {

using Pair = std::pair<std::string, std::string>;

// Dereferences the list unchecked, so a record read without its list must go through Initialize
// before it is passed here.
std::vector<Pair> Entries(const TarquenPrefs& prefs) {
    std::vector<Pair> out;
    for (const FolderData& d : *prefs.folderDatas()) out.emplace_back(d.GetKey(), d.GetValue());
    return out;
}

TEST(FolderPreferences, AddReplacesRemovesOrAppends) {
    struct Case {
        const char* what;
        std::vector<Pair> start;
        Pair add;
        std::vector<Pair> expected;
    };
    // An empty value removes only a key that is present: with a and b stored, adding a with ""
    // leaves b alone, while with only b stored the same call appends a with an empty value.
    const Case cases[] = {
        {"append to an empty list", {}, {"a", "1"}, {{"a", "1"}}},
        {"replace in place", {{"a", "1"}, {"b", "2"}}, {"a", "2"}, {{"a", "2"}, {"b", "2"}}},
        {"append a new key last", {{"a", "1"}}, {"b", "2"}, {{"a", "1"}, {"b", "2"}}},
        {"empty value removes", {{"a", "1"}, {"b", "2"}}, {"a", ""}, {{"b", "2"}}},
        {"empty value for an absent key is stored", {{"b", "2"}}, {"a", ""}, {{"b", "2"}, {"a", ""}}},
        {"keys are case-sensitive", {{"a", "1"}}, {"A", "2"}, {{"a", "1"}, {"A", "2"}}},
    };
    for (const Case& c : cases) {
        TarquenPrefs prefs;
        // The start list goes through Add as well, so a key repeated in it would replace its first
        // entry instead of making a second.
        for (const Pair& p : c.start) prefs.Add(p);
        prefs.Add(c.add);
        EXPECT_EQ(Entries(prefs), c.expected) << c.what;
    }
}

TEST(FolderPreferences, RemoveAndGetValue) {
    TarquenPrefs prefs;
    prefs.Add({"a", "1"});
    prefs.Add({"b", "2"});
    // The key is absent at this point, so the empty value is stored rather than taken as a
    // removal.
    prefs.Add({"e", ""});
    prefs.Remove("missing");
    EXPECT_EQ(Entries(prefs), (std::vector<Pair>{{"a", "1"}, {"b", "2"}, {"e", ""}}));
    prefs.Remove("a");
    EXPECT_EQ(Entries(prefs), (std::vector<Pair>{{"b", "2"}, {"e", ""}}));
    EXPECT_EQ(prefs.GetValue("b"), "2");
    EXPECT_EQ(prefs.GetValue("a"), "");
    EXPECT_EQ(prefs.GetValue("e"), "") << "an empty value reads like an absent key";
}

TEST(FolderPreferences, EntryTextAndLog) {
    EXPECT_EQ(FolderData("k", "v").ToString(), "Key : k\nValue : v");
    engine::Log::SetConsoleEnabled(false);
    engine::LogCapture logs;
    TarquenPrefs prefs;
    prefs.Add({"a", "1"});
    prefs.Add({"b", "2"});
    prefs.Log();
    ASSERT_EQ(logs.lines().size(), 2u);
    EXPECT_EQ(logs.lines()[0].text, "Key : a\nValue : 1");
    EXPECT_EQ(logs.lines()[1].text, "Key : b\nValue : 2");
}

TEST(FolderPreferences, WrittenAndReadLikeTheSaveFile) {
    TarquenPrefs prefs;
    EXPECT_EQ(prefs.ToText(), "{\n\t\"folderDatas\": [ ]\n}");
    prefs.Add({"path", "a/b\xC3\xA9"});
    const std::string text = prefs.ToText();
    EXPECT_EQ(text,
              "{\n\t\"folderDatas\": [\n\t\t{\n\t\t\t\"key\": \"path\",\n\t\t\t\"value\": "
              "\"a/b\\u00E9\"\n\t\t}\n\t]\n}");
    const auto read = TarquenPrefs::FromText(text);
    ASSERT_TRUE(read);
    EXPECT_EQ(Entries(*read), (std::vector<Pair>{{"path", "a/b\xC3\xA9"}}));
}

TEST(FolderPreferences, ARecordReadWithoutItsListGetsOneFromInitialize) {
    auto read = TarquenPrefs::FromText("{ }");
    ASSERT_TRUE(read);
    EXPECT_FALSE(read->folderDatas());
    EXPECT_EQ(read->GetValue("a"), "");
    read->Initialize();
    ASSERT_TRUE(read->folderDatas());
    EXPECT_TRUE(read->folderDatas()->empty());
    read->Add({"a", "1"});
    read->Initialize();
    EXPECT_EQ(Entries(*read), (std::vector<Pair>{{"a", "1"}})) << "Initialize keeps a list it has";

    // An entry lacking its value makes the whole read fail, unlike a missing list.
    EXPECT_FALSE(TarquenPrefs::FromText("{\"folderDatas\": [{\"key\": \"a\"}]}"));
    EXPECT_FALSE(TarquenPrefs::FromText("[]"));
}

}  // namespace
