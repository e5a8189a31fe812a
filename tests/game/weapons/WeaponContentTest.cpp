// Weapon templates as content: the animation files every weapon plays, checked when content
// loads, and the shipped weapon set.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/content/ContentValidator.h"
#include "game/content/ResourcesManager.h"
#include "game/content/WeaponAnimations.h"
#include "game/weapons/WeaponsBuilder.h"
#include "tests/game/content/ContentTree.h"

namespace {

using nlohmann::json;
using Lines = std::vector<std::string>;

// Writes weapon animation files into a content tree, runs the validator and compares the problems
// it reports; a last test checks the shipped weapons. A melee template holds the Idle and Attack
// states, and an override set swaps its clips by name. Both routes must leave a swing that calls
// StopAttack. Expected messages are built from these paths, so they must match the files written.
const std::string kSwingFile = "Animations/Weapons/Stick Swing.json";
const std::string kMeleeTemplate = "Animations/Weapons/Templates/MeleeWeapon.json";

// The smallest swing that passes validation: one second long, with StopAttack at its end. Its name
// differs from the template's "Swing", so a test can tell which clip is played.
json SwingWithStop(json tracks = json::array()) {
    return {{"name", "Poke"},
            {"length", 1},
            {"tracks", tracks},
            {"events", {{{"time", 1}, {"function", "StopAttack"}}}}};
}

struct WeaponContent : ::testing::Test {
    ContentTree tree;

    // Changes one field of a valid weapon, so problems come from the override alone. With null
    // nothing is written, and a file from an earlier call would still count: callers that loop
    // must remove it first.
    Lines ProblemsWithOverride(const json& overrides) {
        json stick = tree.Read(ContentTree::stick);
        stick["AnimatorOverride"] = "Stick Swing";
        tree.Write(ContentTree::stick, stick);
        if (!overrides.is_null()) tree.Write(kSwingFile, overrides);
        return ContentValidator::Validate().problems;
    }
};

TEST_F(WeaponContent, AnOverrideSetReplacesTheTemplatesClipsByName) {
    // The outer braces make a JSON array with a single track in it. The track moves "Blade", a
    // part the weapon does have.
    const json blade = {
        {{"path", "Blade"}, {"property", "rotationZ"}, {"keys", {{{"time", 0}, {"value", 30}}}}}};
    EXPECT_EQ(ProblemsWithOverride({{"Swing", SwingWithStop(blade)}}), Lines{});
    const auto overrides = WeaponAnimations::Override("Stick Swing", WeaponKind::Melee);
    ASSERT_NE(overrides, nullptr);
    // States come from the template, clips from the override set: Attack is found in the base,
    // then ClipFor gives the clip that replaces "Swing" there.
    const engine::AnimatorState* attack = overrides->base()->FindState("Attack");
    ASSERT_NE(attack, nullptr);
    EXPECT_EQ(overrides->ClipFor(*attack)->name, "Poke");
}

TEST_F(WeaponContent, ABrokenOverrideSetIsReportedOnTheWeapon) {
    const std::string at = ContentTree::stick + ": AnimatorOverride: " + kSwingFile + ": ";
    struct Case {
        const char* what;
        json overrides;  // null: no file
        std::string problem;
    };
    // Each case must give exactly one problem, so a fault may not cause follow-up reports: the
    // clip with length -1 also lacks StopAttack, yet only its length is reported.
    const Case cases[] = {
        {"a missing file", nullptr, "file not found"},
        {"a clip the template does not play",
         {{"Slash", SwingWithStop()}},
         "Slash: the " + kMeleeTemplate + " states play no clip of this name"},
        {"a swing that never ends",
         {{"Swing", {{"name", "Poke"}, {"length", 1}}}},
         "Swing: a melee swing must call StopAttack (an event with \"function\": \"StopAttack\")"},
        {"a part the weapon lacks",
         {{"Swing",
           SwingWithStop(
               {{{"path", "Handle"}, {"property", "rotationZ"}, {"keys", {{{"time", 0}, {"value", 1}}}}}})}},
         "Swing.tracks[0].path: the weapon has no part \"Handle\" (parts: \"\", \"Blade\", \"Blade/Sprite\", "
         "\"Blade/Trail\", \"Blade/HitDetection\")"},
        {"a bad clip", {{"Swing", {{"name", "Poke"}, {"length", -1}}}}, "Swing.length: must be at least 0"},
        {"not a map of clips", json::array(), "(file): must be an object that maps clip names to clips"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tree.Remove(kSwingFile);
        const Lines problems = ProblemsWithOverride(c.overrides);
        ASSERT_EQ(problems.size(), 1u);
        // rfind from position 0 tests for a prefix, so a message may go on after the expected
        // text.
        EXPECT_EQ(problems[0].rfind(at + c.problem, 0), 0u) << problems[0];
    }
}

TEST_F(WeaponContent, TheTemplatesStateMachineMustLetASwingEnd) {
    const std::string at = ContentTree::stick + ": Prefab: " + kMeleeTemplate + ": ";
    struct Case {
        const char* what;
        std::string text;
        std::string problem;
    };
    // The last two cases each have half of what ends a swing: one calls StopAttack but names no
    // next state, the other returns to Idle but never calls StopAttack. Either half alone is
    // refused.
    const Case cases[] = {
        {"no Attack state", R"({"states": [{"name": "Idle"}]})",
         "states: needs an \"Idle\" and an \"Attack\" state"},
        {"an attack that stays",
         R"({"states": [{"name": "Idle"}, {"name": "Attack", "clip": {"name": "Swing",)"
         R"( "length": 1, "events": [{"time": 1, "function": "StopAttack"}]}}]})",
         "states: the \"Attack\" state needs a clip and \"next\": \"Idle\""},
        {"a swing without StopAttack",
         R"({"states": [{"name": "Idle"}, {"name": "Attack", "next": "Idle", "clip": {"name": "Swing", "length": 1}}]})",
         "Attack: a melee swing must call StopAttack (an event with \"function\": \"StopAttack\")"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tree.WriteText(kMeleeTemplate, c.text);
        const Lines problems = ContentValidator::Validate().problems;
        // Here the whole list is compared, so neither extra text nor a second problem is accepted.
        EXPECT_EQ(problems, Lines{at + c.problem});
    }
}

TEST(ShippedWeapons, EveryWeaponHasItsOwnAttackAnimationAndSomeAreStarters) {
    // Without this check an empty weapon list would pass, as the loop would run zero times.
    ASSERT_FALSE(ResourcesManager::Weapons().empty());
    for (const WeaponDataSO* weapon : ResourcesManager::Weapons()) {
        SCOPED_TRACE(weapon->Name());
        const auto overrides = WeaponAnimations::Override(weapon->AnimatorOverride(), weapon->Prefab().kind);
        ASSERT_NE(overrides, nullptr);
        const engine::AnimatorState* attack = overrides->base()->FindState("Attack");
        ASSERT_NE(attack, nullptr);
        // Getting the state's own clip back would mean that the override set leaves the attack as
        // the template has it.
        EXPECT_NE(overrides->ClipFor(*attack), attack->clip) << "a swing or shot of its own";
        EXPECT_FALSE(weapon->AttackSound().empty());
    }
    EXPECT_GE(WeaponsBuilder::StarterWeapons().size(), 3u);
}

}  // namespace
