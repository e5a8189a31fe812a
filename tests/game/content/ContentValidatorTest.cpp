/*
 * Pins down the validator by its output: each test starts from a valid tree, spoils it through
 * parsed JSON, raw text or a change on disk, runs Validate and looks at the problem lines. Where
 * whole lists are compared, a surplus line, a follow-on complaint or a changed order fails the
 * test as surely as a lost line. Tables of cases carry the single faults, and a fresh tree for
 * each case keeps one fault from leaking into the next. Some tests compare just the beginning of a
 * line, with rfind(text, 0) == 0, and leave the rest of the wording open.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "game/content/ContentValidator.h"
#include "tests/game/content/ContentTree.h"

namespace {

using nlohmann::json;
using Lines = std::vector<std::string>;

// The other tests rest on this one: if the untouched tree had a problem of its own, their exact
// lists would not hold. The counts follow from WriteValidTree, for example Blob and Zoomby for 2
// enemies, and change when it does.
TEST(ContentValidator, TheTestTreeIsValid) {
    ContentTree tree;
    const ContentReport report = ContentValidator::Validate();
    EXPECT_EQ(report.problems, Lines{});
    EXPECT_EQ(report.summary,
              "Content OK: 2 characters, 2 weapons, 1 objects, 12 stat icons, 2 enemies, 2 waves");
}

// One fault and the lines it must give. The edit gets the parsed content of the file and changes
// it in place; it may also replace the whole value, as the case with a list at the top level does.
struct BrokenCase {
    const char* what;
    std::string file;
    std::function<void(json&)> edit;
    Lines expected;  // the whole report, in order
};

// The message lists the templates in this order, so a new weapon template changes this text.
const std::string kMeleeOrRange = "(known: MeleeWeapon, RangeWeapon)";

// Built on call, so each message can be put together from the path constants of the tree. The
// edits capture nothing and depend on the values WriteValidTree wrote: a change there can turn a
// fault here into valid content, or change the numbers in its message.
std::vector<BrokenCase> BrokenCases() {
    const std::string stick = ContentTree::stick;
    const std::string pea = ContentTree::peaShooter;
    const std::string gem = ContentTree::gem;
    const std::string hero = ContentTree::hero;
    const std::string waves = ContentTree::waves;
    // Some numbers come from the tree. At speed 40 a bullet moves 40 x 0.02 = 0.8 per step, more
    // than 0.1 + 0.5 = 0.6 for the Pea Shooter and 0.3 + 0.4 = 0.7 for Zoomby. Rarity 4 is one
    // past the four palette colours, and a recycle price of 13 is one above the Gem's price of 12.
    // Entry 9 of the stat icons is Luck, counting from Attack as 0.
    return {
        {"missing field",
         stick,
         [](json& j) { j.erase("attackSpeed"); },
         {stick + ": attackSpeed: missing field"}},
        {"wrong type: text for a number",
         hero,
         [](json& j) { j["moveSpeed"] = "fast"; },
         {hero + ": moveSpeed: expected a number, got text"}},
        {"wrong type: fraction for a whole number",
         gem,
         [](json& j) { j["Rarity"] = 1.5; },
         {gem + ": Rarity: expected a whole number, got the number 1.5"}},
        {"wrong type: number for text",
         pea,
         [](json& j) { j["Name"] = 3; },
         {pea + ": Name: expected text, got the number 3"}},
        {"wrong type: nested",
         pea,
         [](json& j) { j["bullet"]["radius"] = json::array(); },
         {pea + ": bullet.radius: expected a number, got a list"}},
        {"unknown template",
         stick,
         [](json& j) { j["Prefab"] = "Sword"; },
         {stick + ": Prefab: unknown template \"Sword\" " + kMeleeOrRange}},
        {"unknown enemy template",
         ContentTree::blob,
         [](json& j) { j["Prefab"] = "Ghost"; },
         {ContentTree::blob +
          ": Prefab: unknown template \"Ghost\" (known: MeleeEnemy, RangeEnemy, Zoomby)"}},
        {"unknown sprite",
         gem,
         [](json& j) { j["Icon"] = "Objects/Nope"; },
         {gem + ": Icon: unknown sprite \"Objects/Nope\" (no file Sprites/Objects/Nope.svg)"}},
        {"unknown nested sprite",
         pea,
         [](json& j) { j["bullet"]["sprite"] = "Bullets/Nope"; },
         {pea + ": bullet.sprite: unknown sprite \"Bullets/Nope\" (no file Sprites/Bullets/Nope.svg)"}},
        {"unknown sound",
         stick,
         [](json& j) { j["AttackSound"] = "Bonk"; },
         {stick + ": AttackSound: unknown sound \"Bonk\" (no file Sounds/Bonk.json)"}},
        {"negative price",
         stick,
         [](json& j) { j["PurchasePrice"] = -5; },
         {stick + ": PurchasePrice: must be at least 0, got -5"}},
        {"recycling for profit",
         gem,
         [](json& j) { j["RecyclePrice"] = 13; },
         {gem + ": RecyclePrice: must not exceed the purchase price 12, got 13"}},
        {"no starting weapon",
         stick,
         [](json& j) { j["starter"] = false; },
         {"Data/Weapons/: (folder): no weapon is marked \"starter\": true, so a run would start without a "
          "weapon"}},
        {"zero attack speed",
         stick,
         [](json& j) { j["attackSpeed"] = 0; },
         {stick + ": attackSpeed: must be greater than 0 and at most 30, got 0"}},
        {"critical chance above 100",
         stick,
         [](json& j) { j["criticalChance"] = 120; },
         {stick + ": criticalChance: must be between 0 and 100, got 120"}},
        {"bullet skips through enemies",
         pea,
         [](json& j) { j["bullet"]["moveSpeed"] = 40; },
         {pea + ": bullet.moveSpeed: moves 0.8 per physics step (0.02 s), which must stay below the "
                "bullet radius + smallest enemy radius = 0.6, or bullets skip through it"}},
        {"enemy bullet skips through the player",
         ContentTree::boss,
         [](json& j) { j["bullet"]["moveSpeed"] = 40; },
         {ContentTree::boss + ": bullet.moveSpeed: moves 0.8 per physics step (0.02 s), which must stay "
                              "below the bullet radius + player radius = 0.7, or bullets skip through it"}},
        {"misspelt field",
         stick,
         [](json& j) {
             // The copy must come before the erase: on a key that is gone, operator[] would put
             // attack back with a null value. The misspelling gives two lines, first the field
             // that is absent, then the one that is unknown.
             j["atack"] = j["attack"];
             j.erase("attack");
         },
         {stick + ": attack: missing field", stick + ": atack: unknown field"}},
        {"part of the other template",
         stick,
         [](json& j) { j["bullet"] = json::object(); },
         {stick + ": bullet: unknown field: only a RangeWeapon has a bullet"}},
        {"boss-only field on an ordinary enemy",
         ContentTree::blob,
         [](json& j) { j["attackShots"] = 3; },
         {ContentTree::blob + ": attackShots: unknown field: only Zoomby has it"}},
        {"boss idles too briefly",
         ContentTree::boss,
         [](json& j) { j["maxIdleDuration"] = 0.5; },
         {ContentTree::boss + ": maxIdleDuration: must be between 1 and 60, got 0.5"}},
        {"bad colour",
         ContentTree::blob,
         [](json& j) { j["particleColors"][1] = "pink"; },
         {ContentTree::blob +
          ": particleColors[1]: expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", got \"pink\""}},
        {"stat listed twice",
         gem,
         [](json& j) { j["statDatas"][1]["stat"] = "Armor"; },
         {gem + ": statDatas[1].stat: Armor is listed twice (first at statDatas[0].stat)"}},
        {"unknown stat",
         gem,
         [](json& j) { j["statDatas"][0]["stat"] = "Strength"; },
         {gem + ": statDatas[0].stat: unknown stat \"Strength\" (known: Attack, AttackSpeed, CriticalChance, "
                "CriticalPercent, MoveSpeed, MaxHealth, Range, HealthRecoverySpeed, Armor, Luck, Dodge, "
                "LifeSteal)"}},
        {"rarity without a colour",
         gem,
         [](json& j) { j["Rarity"] = 4; },
         {gem + ": Rarity: the palette colours rarities 0 to 3, got 4"}},
        {"first character not free",
         hero,
         [](json& j) { j["PurchasePrice"] = 5; },
         {hero +
          ": PurchasePrice: the first character (in file-name order) is unlocked from the start, so its "
          "price must be 0, got 5"}},
        {"duplicate weapon name",
         pea,
         [](json& j) { j["Name"] = "Stick"; },  // the later file is told
         {stick + ": Name: \"Stick\" is already the name of " + pea}},
        {"enemy named unlike its file",
         ContentTree::blob,
         [](json& j) { j["Name"] = "Slime"; },
         {ContentTree::blob +
          ": Name: must equal the file name \"Blob\" (waves name enemies by file), got \"Slime\""}},
        {"missing stat icon",
         ContentTree::statIcons,
         [](json& j) { j["StatIcons"].erase(9); },
         {ContentTree::statIcons + ": StatIcons: no icon for stat Luck"}},
        {"wave names an unknown enemy",
         waves,
         [](json& j) { j["waves"][1]["segments"][0]["prefab"] = "Gremlin"; },
         {waves + ": waves[1].segments[0].prefab: unknown enemy \"Gremlin\" (known: Blob, Zoomby)"}},
        {"window out of order",
         waves,
         [](json& j) {
             // Both numbers lie within 0 to 100, so the order alone is at fault.
             j["waves"][0]["segments"][0]["tStartEnd"] = {60, 40};
         },
         {waves + ": waves[0].segments[0].tStartEnd: expected 0 <= start <= end <= 100 (percent of the "
                  "wave), got [60, 40]"}},
        {"window of one number",
         waves,
         [](json& j) { j["waves"][0]["segments"][0]["tStartEnd"] = {60}; },
         {waves + ": waves[0].segments[0].tStartEnd: expected a list of 2 numbers, got [60]"}},
        {"no waves",
         waves,
         [](json& j) { j["waves"] = json::array(); },
         {waves + ": waves: must hold at least one wave"}},
        {"segment not an object",
         waves,
         [](json& j) { j["waves"][0]["segments"][0] = "Blob"; },
         {waves + ": waves[0].segments[0]: expected an object, got text"}},
        {"empty palette",
         ContentTree::palette,
         [](json& j) { j["LevelOutlineColors"] = json::array(); },
         {ContentTree::palette + ": LevelOutlineColors: must hold at least one colour"}},
        {"top level not an object",
         ContentTree::player,
         [](json& j) { j = json::array(); },
         {ContentTree::player + ": (file): expected an object at the top, got a list"}},
        {"unknown ads mode",
         ContentTree::ads,
         [](json& j) { j["mode"] = "sometimes"; },
         {ContentTree::ads + ": mode: must be \"serve\", \"fail\" or \"never\", got \"sometimes\""}},
        {"ad page that is no web address",
         ContentTree::ads,
         [](json& j) { j["banners"][0]["url"] = "file:///etc"; },
         {ContentTree::ads +
          ": banners[0].url: must be a web address starting with https:// or http://, got \"file:///etc\""}},
        {"no full-screen ad",
         ContentTree::ads,
         [](json& j) { j["fullScreen"] = json::array(); },
         {ContentTree::ads + ": fullScreen: needs at least one creative"}},
        {"ad picture of a missing sprite",
         ContentTree::ads,
         [](json& j) { j["fullScreen"][0]["pictures"][0]["sprite"] = "Characters/Nobody"; },
         {ContentTree::ads + ": fullScreen[0].pictures[0].sprite: unknown sprite \"Characters/Nobody\" (no "
                             "file Sprites/Characters/Nobody.svg)"}},
        {"empty rewarded unit",
         ContentTree::ads,
         [](json& j) { j["iosRewardedAdID"] = ""; },
         {ContentTree::ads + ": iosRewardedAdID: must not be empty"}},
        {"currency code in lower case",
         ContentTree::ads,
         [](json& j) { j["currencyCode"] = "usd"; },
         {ContentTree::ads + ": currencyCode: must be three capital letters (\"USD\"), got \"usd\""}},
    };
}

TEST(ContentValidator, EachBrokenFileGetsPreciseProblemLines) {
    // The expectations do not stop the loop, so one run shows every case that fails, each named by
    // its what text.
    for (const BrokenCase& c : BrokenCases()) {
        // A new tree for each case, destroyed at the end of the round, so the faults cannot add
        // up.
        ContentTree tree;
        json value = tree.Read(c.file);
        c.edit(value);
        tree.Write(c.file, value);
        const ContentReport report = ContentValidator::Validate();
        EXPECT_EQ(report.problems, c.expected) << c.what;
        EXPECT_FALSE(report.ok()) << c.what;
    }
}

TEST(ContentValidator, ReportsEveryProblemOfEveryFileNotJustTheFirst) {
    ContentTree tree;
    json stick = tree.Read(ContentTree::stick);
    stick.erase("Name");
    // A second fault in the same file: the check must go on after the absent name and still reach
    // the range.
    stick["range"] = -1;
    tree.Write(ContentTree::stick, stick);
    json gem = tree.Read(ContentTree::gem);
    gem["Price"] = "cheap";
    tree.Write(ContentTree::gem, gem);

    const ContentReport report = ContentValidator::Validate();
    // The order is part of the expectation: weapons before objects, and within Stick the name
    // before the range.
    EXPECT_EQ(report.problems,
              (Lines{ContentTree::stick + ": Name: missing field",
                     ContentTree::stick + ": range: must be greater than 0 and at most 30, got -1",
                     ContentTree::gem + ": Price: expected a whole number, got text"}));
    // Compares the beginning alone; the count of 3 is fixed, while what follows the bracket is
    // left open.
    EXPECT_EQ(report.summary.rfind("Content has 3 problems (in ", 0), 0u) << report.summary;
}

// Any value of the wrong kind in any field of any file is reported at that field, and never
// crashes the loader.
TEST(ContentValidator, EveryFieldRejectsValuesOfEveryOtherKind) {
    const std::string files[] = {ContentTree::hero,      ContentTree::stick,   ContentTree::peaShooter,
                                 ContentTree::gem,       ContentTree::blob,    ContentTree::boss,
                                 ContentTree::statIcons, ContentTree::palette, ContentTree::waves,
                                 ContentTree::player};
    // Covers null, true or false, text, number, list and object. Numbers and lists appear twice: a
    // whole one and a fraction, an empty one and a filled one.
    const json replacements[] = {nullptr, true, "text", -1, 2.5, json::array(), json::object(), {1, "a"}};
    // The JSON library gives signed, unsigned and fractional numbers types of their own. Folding
    // them into one keeps this test to plain mix-ups of kind: a price of 10 is not replaced by -1
    // or 2.5, as those raise questions of range and wholeness that other cases cover.
    const auto kind = [](const json& v) { return v.is_number() ? json::value_t::number_float : v.type(); };
    // One tree serves all rounds, so each round needs Validate to read the files afresh and each
    // file to be put back when its turn is over.
    ContentTree tree;
    for (const std::string& file : files) {
        const json sample = tree.Read(file);
        // Goes through the top-level fields. A nested field such as bullet.radius is not replaced
        // by itself, just together with the whole object around it.
        for (const auto& [key, original] : sample.items()) {
            for (const json& replacement : replacements) {
                // A text field skips one replacement and is tried with the other seven; a number
                // field skips both -1 and 2.5 and is tried with six.
                if (kind(replacement) == kind(original)) continue;
                // Starts again from the untouched sample, so just one field is wrong at a time.
                json edited = sample;
                edited[key] = replacement;
                tree.Write(file, edited);
                const ContentReport report = ContentValidator::Validate();
                // The colon right after the key ties the line to the field itself: a line about
                // bullet.radius or particleColors[1] would not match.
                const std::string prefix = file + ": " + key + ": ";
                // One matching line is enough. Further lines are allowed here, because a field of
                // the wrong kind may upset checks that depend on it.
                const bool reported =
                    std::any_of(report.problems.begin(), report.problems.end(),
                                [&](const std::string& line) { return line.rfind(prefix, 0) == 0; });
                EXPECT_TRUE(reported) << file << " " << key << " = " << replacement.dump();
            }
        }
        // Without this the last broken version would stay on disk while the next files are tried.
        tree.Write(file, sample);
    }
}

TEST(ContentValidator, ABrokenSoundIsReportedAtEveryWeaponThatUsesIt) {
    ContentTree tree;
    // The wave alone is wrong; frequency and duration keep the values of the valid tree.
    tree.WriteText("Sounds/Swing.json", R"({"wave": "kazoo", "frequency": 440, "duration": 0.05})");
    const ContentReport report = ContentValidator::Validate();
    // Both weapons name Swing, so one bad file gives two lines. The count is asserted because the
    // lines below index into the list.
    ASSERT_EQ(report.problems.size(), 2u) << report.summary;
    // Stops after the field name, so the sound loader's own wording about the wave can change
    // freely. The line leads from the weapon's field to the sound file and on to the field inside
    // it.
    const std::string cause = ": AttackSound: sound \"Swing\" cannot be made: Sounds/Swing.json: wave: ";
    EXPECT_EQ(report.problems[0].rfind(ContentTree::peaShooter + cause, 0), 0u) << report.problems[0];
    EXPECT_EQ(report.problems[1].rfind(ContentTree::stick + cause, 0), 0u) << report.problems[1];
}

TEST(ContentValidator, AKeyWrittenTwiceIsReportedWhereverItIs) {
    ContentTree tree;
    // Written as raw text because a json object cannot hold a key twice. The last values, Rarity 2
    // and value 3, are valid in themselves, so what the test sees comes from the repetition.
    tree.WriteText(ContentTree::gem,
                   R"({"Name": "Gem", "Icon": "Objects/Gem", "Price": 12, "RecyclePrice": 5, "Rarity": 3,
                       "Rarity": 2, "statDatas": [{"stat": "Armor", "value": 5},
                       {"stat": "Luck", "value": -2, "value": 3}], "extra": [[1, {"a": 1, "a": 2}]]})");
    const ContentReport report = ContentValidator::Validate();
    const std::string twice = ": written twice in the same object (only the last would count)";
    // The path counts through nested lists from 0: extra[0][1].a is the second entry of the first
    // inner list. The list below is the whole report, so the unknown field extra gets no line of
    // its own here.
    EXPECT_EQ(report.problems,
              (Lines{ContentTree::gem + ": Rarity" + twice, ContentTree::gem + ": statDatas[1].value" + twice,
                     ContentTree::gem + ": extra[0][1].a" + twice}));
}

TEST(ContentValidator, UnreadableFilesAndEmptyFoldersAreProblemsNotCrashes) {
    ContentTree tree;
    // The text breaks off after 17 characters, so the parser complains at column 18, where the
    // next key should begin. The empty file below fails at column 1 in the same way.
    tree.WriteText(ContentTree::gem, "{ \"Name\": \"Gem\", ");
    tree.WriteText(ContentTree::player, "");
    tree.Remove(ContentTree::palette);
    // With both characters gone the folder itself remains, empty, and the problem is told of the
    // folder instead of a file.
    tree.Remove(ContentTree::rogue);
    tree.Remove(ContentTree::hero);

    const ContentReport report = ContentValidator::Validate();
    // Five files are spoiled or removed, yet four lines are due, since the two characters share
    // one. The unreadable player and the absent palette must not bring follow-on lines about
    // bullet speeds or rarities. The folder comes after the files.
    const std::string starts[] = {
        ContentTree::gem + ": (file): not valid JSON: parse error at line 1, column 18",
        ContentTree::palette + ": (file): file not found",
        ContentTree::player + ": (file): not valid JSON: parse error at line 1, column 1",
        "Data/Characters/: (folder): holds no .json file; the game needs at least one character",
    };
    // Must hold before the loop, which reads as many problems as there are beginnings.
    ASSERT_EQ(report.problems.size(), std::size(starts)) << report.summary;
    for (size_t i = 0; i < std::size(starts); ++i) {
        EXPECT_EQ(report.problems[i].rfind(starts[i], 0), 0u) << report.problems[i];
    }
}

// Values the check used to pass and the game could not take: numbers beyond what the physics
// engine and a run can hold, lists far longer than any stage needs, files that are no files.
TEST(ContentValidator, ValuesTheGameCannotTakeAreRefusedWithShortLines) {
    const std::string player = ContentTree::player;
    const std::string blob = ContentTree::blob;
    const std::string waves = ContentTree::waves;
    // Each value has the right kind and parses well; size alone is the fault. Blob's radius of 10
    // brings no second line, because Zoomby's 0.5 is still the smallest enemy radius and the Pea
    // Shooter's 0.2 per step stays below 0.6. Large numbers are told in short form, such as 1e+15,
    // and a long list is told by its length or cut off, so a huge input does not make a huge line.
    const std::vector<BrokenCase> cases = {
        {"body that aborts the physics engine",
         player,
         [](json& j) { j["colliderRadius"] = 1e15; },
         {player + ": colliderRadius: must be greater than 0 and at most 2, got 1e+15"}},
        {"body that never lets a run end",
         player,
         [](json& j) { j["colliderRadius"] = 1e10; },
         {player + ": colliderRadius: must be greater than 0 and at most 2, got 1e+10"}},
        {"body that slows a run a hundredfold",
         blob,
         [](json& j) { j["colliderRadius"] = 10; },
         {blob + ": colliderRadius: must be greater than 0 and at most 2, got 10"}},
        {"speed that crosses the arena in a frame",
         blob,
         [](json& j) { j["moveSpeed"] = 1e6; },
         {blob + ": moveSpeed: must be between 0 and 20, got 1e+06"}},
        {"wave that never ends",
         waves,
         [](json& j) { j["waveDuration"] = 1e30; },
         {waves + ": waveDuration: must be greater than 0 and at most 600, got 1e+30"}},
        {"100 000 particle colours",
         blob,
         [](json& j) { j["particleColors"] = json(std::vector<std::string>(100000, "#FFFFFF")); },
         {blob + ": particleColors: must hold at most 32 entries, got 100000"}},
        {"more segments than a wave can spawn",
         waves,
         [](json& j) {
             // A reference into the value being edited, so the loop grows the list itself up to
             // 200000 entries, the first one included. Each copy is a valid segment, and the
             // single expected line shows that the length is reported once instead of something
             // for each entry.
             json& segments = j["waves"][0]["segments"];
             while (segments.size() < 200000) segments.push_back(segments[0]);
         },
         {waves + ": waves[0].segments: must hold at most 32 entries, got 200000"}},
        {"an ad that takes a day to load",
         ContentTree::ads,
         [](json& j) { j["loadSeconds"] = 86400; },
         {ContentTree::ads + ": loadSeconds: must be between 0 and 60, got 86400"}},
        {"a rewarded ad that never ends",
         ContentTree::ads,
         [](json& j) { j["rewardSeconds"] = 1e30; },
         {ContentTree::ads + ": rewardSeconds: must be greater than 0 and at most 60, got 1e+30"}},
        {"an ad picture larger than any texture",
         ContentTree::ads,
         [](json& j) { j["fullScreen"][0]["pictures"][0]["height"] = 1e30; },
         {ContentTree::ads + ": fullScreen[0].pictures[0].height: must be greater than 0 and at most 10000, "
                             "got 1e+30"}},
        {"an ad title far off its background",
         ContentTree::ads,
         [](json& j) { j["banners"][0]["titleBox"][0] = -1e30; },
         {ContentTree::ads + ": banners[0].titleBox: must be between -10000 and 10000, got -1e+30"}},
        {"a sound of 200 layers",
         "Sounds/Swing.json",
         [](json& j) {
             // Replaces the whole sound by an object that holds just layers. The layers are short,
             // 0.01 s each, so their number is what breaks the limit of 16. The problem is told
             // once for each weapon that uses Swing, the Pea Shooter first.
             j = {{"layers", json::array()}};
             while (j["layers"].size() < 200) j["layers"].push_back({{"wave", "sine"}, {"duration", 0.01}});
         },
         {ContentTree::peaShooter +
              ": AttackSound: sound \"Swing\" cannot be made: Sounds/Swing.json: layers: "
              "must hold at most 16 layers, got 200",
          ContentTree::stick +
              ": AttackSound: sound \"Swing\" cannot be made: Sounds/Swing.json: layers: must "
              "hold at most 16 layers, got 200"}},
        {"a million numbers in a window",
         waves,
         [](json& j) { j["waves"][0]["segments"][0]["tStartEnd"] = json(std::vector<int>(1000000, 7)); },
         {waves + ": waves[0].segments[0].tStartEnd: expected a list of 2 numbers, got "
                  "[7,7,7,7,7,7,7,7,7,7,7,7,7,7,7,7,7,7,7,7,7,7,7,7,7,7,7,7,7,7... (1000000 entries)"}},
    };
    for (const BrokenCase& c : cases) {
        ContentTree tree;
        json value = tree.Read(c.file);
        c.edit(value);
        // Write would put each number of the long window on a line of its own behind 12 spaces, 15
        // bytes instead of 2, or about 15 MB instead of 2 MB for a million of them.
        tree.WriteText(c.file, value.dump());  // compact: the size limit of a file is not the point here
        const ContentReport report = ContentValidator::Validate();
        EXPECT_EQ(report.problems, c.expected) << c.what;
    }
}

TEST(ContentValidator, FilesThatAreNoFilesAreNamed) {
    // These faults lie in what is on disk, not in JSON values, so each case gets the tree and
    // changes its folder directly.
    const struct {
        const char* what;
        std::function<void(const ContentTree&)> make;
        Lines expected;
    } cases[] = {
        {"a weapon file that is a link to itself",
         [](const ContentTree& t) {
             // A relative target is looked up from the folder of the link, so Loop.json leads back
             // to itself.
             std::filesystem::create_symlink("Loop.json", t.root() / "Data/Weapons/Loop.json");
         },
         {"Data/Weapons/Loop.json: (file): is a symbolic link that loops (too many levels of links)"}},
        {"the waves file a link to itself",
         [](const ContentTree& t) {
             // A link cannot be made where something already exists, so the valid file has to go
             // first. The same holds for the pipe further down.
             t.Remove(ContentTree::waves);
             std::filesystem::create_symlink("Waves.json", t.root() / ContentTree::waves);
         },
         {ContentTree::waves + ": (file): is a symbolic link that loops (too many levels of links)"}},
        {"a sprite of random bytes",
         [](const ContentTree& t) { t.WriteText("Sprites/Enemies/Blob.svg", "\x8f\x01\xfe<< garbage \xff"); },
         {"Sprites/Enemies/Blob.svg: (file): is not an SVG picture that can be drawn (Couldn't parse SVG "
          "image)"}},
        {"an empty sprite",
         [](const ContentTree& t) { t.WriteText("Sprites/Weapons/Stick.svg", ""); },
         {"Sprites/Weapons/Stick.svg: (file): is empty, not an SVG picture"}},
        {"a sprite without a size",
         [](const ContentTree& t) {
             // Well-formed SVG, but with no width, height or viewBox there is no size to draw it
             // at.
             t.WriteText("Sprites/Bullets/Pea.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"/>");
         },
         {"Sprites/Bullets/Pea.svg: (file): is not an SVG picture that can be drawn (Couldn't parse SVG "
          "image)"}},
        {"a folder in a sprite's place",
         [](const ContentTree& t) {
             // While a file has this name, create_directories cannot make a folder of it. The Gem
             // still names this sprite as its icon, yet one line is expected: the picture is
             // reported, not the field that uses it.
             t.Remove("Sprites/Objects/Gem.svg");
             std::filesystem::create_directories(t.root() / "Sprites/Objects/Gem.svg/inner");
         },
         {"Sprites/Objects/Gem.svg: (file): is a folder, not a file"}},
        {"a named pipe in a sprite's place",
         [](const ContentTree& t) {
             t.Remove("Sprites/Enemies/Zoomby.svg");
             // Opening a pipe for reading waits until someone opens it for writing, and nobody
             // does here, so the check has to look at the kind of file before it opens it or the
             // test would hang. A failed ASSERT leaves this lambda, not the test around it.
             ASSERT_EQ(::mkfifo((t.root() / "Sprites/Enemies/Zoomby.svg").c_str(), 0600), 0);
         },
         {"Sprites/Enemies/Zoomby.svg: (file): is a named pipe (FIFO), not a file"}},
        {"a sprite no data file names",
         [](const ContentTree& t) { t.WriteText("Sprites/UI/Button.svg", "not a picture"); },
         {"Sprites/UI/Button.svg: (file): is not an SVG picture that can be drawn (Couldn't parse SVG "
          "image)"}},
    };
    for (const auto& c : cases) {
        // The tree's destructor copes with these oddities: remove_all deletes a link itself
        // without following it, and takes a pipe or a filled folder along with the rest.
        ContentTree tree;
        c.make(tree);
        EXPECT_EQ(ContentValidator::Validate().problems, c.expected) << c.what;
    }
}

// The event sounds and the tunes are named in code, not in data: their files are checked too,
// against the same limits, without being made.
TEST(ContentValidator, SoundsAndTunesNoDataFileNamesAreChecked) {
    std::string layers;
    // The comma goes before every layer but the first, which keeps the text valid JSON. Made in
    // full, 200 layers of 60 s would come to 12000 s of sound.
    for (int i = 0; i < 200; ++i) layers += std::string(i ? "," : "") + R"({"wave": "sine", "duration": 60})";
    // The lines start with the path of the sound or tune itself, as no weapon field leads to it.
    // For the tune, tempo 20 means 60 / 20 = 3 s a beat, and with one step a beat 65536 steps last
    // 65536 x 3 = 196608 s, far above the limit of 120 s.
    const struct {
        const char* what;
        std::string file;
        std::string text;
        Lines expected;
    } cases[] = {
        {"an event sound of 200 layers of 60 s",
         "Sounds/Feedback/Dodge.json",
         R"({"layers": [)" + layers + "]}",
         {"Sounds/Feedback/Dodge.json: layers: must hold at most 16 layers, got 200"}},
        {"an event sound at 96 kHz",
         "Sounds/Feedback/Dodge.json",
         R"({"sampleRate": 96000, "wave": "sine", "duration": 0.1})",
         {"Sounds/Feedback/Dodge.json: sampleRate: must be between 8000 and 48000"}},
        {"an event sound that is not JSON",
         "Sounds/Feedback/Dodge.json",
         "beep",
         {"Sounds/Feedback/Dodge.json: not valid JSON (parse error at line 1, column 1: syntax error while "
          "parsing value - invalid literal; last read: 'b')"}},
        {"a tune whose loop lasts two days",
         "Music/Menu Theme.json",
         R"({"tempo": 20, "stepsPerBeat": 1, "lengthSteps": 65536, "instruments": {"a": {}},
             "channels": [{"instrument": "a", "notes": "C4"}]})",
         {"Music/Menu Theme.json: lengthSteps: the loop lasts 196608 s, more than 120 s"}},
    };
    for (const auto& c : cases) {
        ContentTree tree;
        // Adds a file the valid tree does not have, and WriteText makes the folder for it. The
        // tree passes without these files, so their absence is no problem in itself.
        tree.WriteText(c.file, c.text);
        EXPECT_EQ(ContentValidator::Validate().problems, c.expected) << c.what;
    }
    // The counterpart to the cases above: the same two paths with good content give no problem, so
    // it was the content that was refused, not the presence of the files. The tune leaves out
    // tempo and length, so the values used in their place must pass the limits too.
    ContentTree tree;
    tree.WriteText("Sounds/Feedback/Dodge.json", R"({"wave": "noise", "duration": 0.05})");
    tree.WriteText("Music/Menu Theme.json",
                   R"({"instruments": {"a": {}}, "channels": [{"instrument": "a", "notes": "C4 E4"}]})");
    EXPECT_EQ(ContentValidator::Validate().problems, Lines{}) << "good ones pass";
}

// Keys written twice, nested deep: the list stops at 100 lines, each line short, and says
// how many more there are.
TEST(ContentValidator, AFloodOfProblemsIsCutShort) {
    ContentTree tree;
    // Each object gets the key x twice, first as 1 and then as the next object. There are 3001
    // objects, and the innermost has x just once, which makes 3000 repeated keys.
    std::string text = "{\"x\": 1";
    for (int i = 0; i < 3000; ++i) text += ", \"x\": {\"x\": 1";
    // Closes the 3000 inner objects; the outermost one is closed where the file is written.
    for (int i = 0; i < 3000; ++i) text += "}";
    tree.WriteText(ContentTree::gem, text + "}");
    const ContentReport report = ContentValidator::Validate();
    // 100 problems and the closing line that counts the rest: 3000 - 100 = 2900.
    ASSERT_EQ(report.problems.size(), 101u);
    EXPECT_EQ(report.problems.back(), "... and 2900 more");
    // A path written out in full grows by two characters with each level, up to 5999 at the
    // deepest, so the length of a line needs a bound of its own beside the number of lines.
    for (const std::string& line : report.problems) EXPECT_LE(line.size(), 300u);
    // The summary counts all the problems found, not the 101 lines kept in the list.
    EXPECT_EQ(report.summary.rfind("Content has 3000 problems", 0), 0u) << report.summary;
}

}  // namespace
