// The content library: read and checked once, then the only place the game reads content
// from, and replaced as a whole by the process reset.
#include <gtest/gtest.h>

#include "engine/audio/SoundLibrary.h"
#include "engine/core/Log.h"
#include "engine/platform/Resources.h"
#include "engine/testing/SceneHarness.h"
#include "game/content/ContentLibrary.h"
#include "game/content/ContentValidator.h"
#include "game/content/ResourcesManager.h"
#include "game/content/WeaponAnimations.h"
#include "tests/game/content/ContentTree.h"

namespace {

using nlohmann::json;

const std::string kSwingFile = "Animations/Weapons/Stick Swing.json";

TEST(ContentLibrary, TheLibraryCheckedAtStartIsTheOneThePlayReadsWithoutTouchingTheFiles) {
    ContentTree tree;
    json stick = tree.Read(ContentTree::stick);
    // Names the set by its file name without .json. The next test shows that a set no weapon names
    // stays unread.
    stick["AnimatorOverride"] = "Stick Swing";
    tree.Write(ContentTree::stick, stick);
    tree.Write(
        kSwingFile,
        {{"Swing",
          {{"name", "Poke"}, {"length", 1}, {"events", {{{"time", 1}, {"function", "StopAttack"}}}}}}});
    ASSERT_EQ(ContentValidator::Validate().problems, std::vector<std::string>{});

    // Whatever happens to the files now, the game plays what was checked.
    tree.WriteText(ContentTree::stick, "{ broken");
    tree.Remove(kSwingFile);
    tree.Remove("Animations/Weapons/Templates/MeleeWeapon.json");
    tree.Remove("Sounds/Swing.json");
    // The capture starts before the first read, so a complaint about a spoiled or removed file
    // would be caught here.
    engine::LogCapture logs;
    ASSERT_EQ(ResourcesManager::Weapons().size(), 2u);
    // Weapons come in file-name order: Pea Shooter.json is 0, Stick.json is 1.
    EXPECT_EQ(ResourcesManager::Weapons()[1]->Name(), "Stick");
    EXPECT_NE(WeaponAnimations::Controller(WeaponKind::Melee), nullptr);
    const auto overrides = WeaponAnimations::Override("Stick Swing", WeaponKind::Melee);
    ASSERT_NE(overrides, nullptr);
    // The template's own Attack clip is called Swing, so getting Poke proves that the set's entry
    // under the key Swing took its place.
    EXPECT_EQ(overrides->ClipFor(*overrides->base()->FindState("Attack"))->name, "Poke");
    EXPECT_NE(engine::SoundLibrary::Clip("Swing"), nullptr);
    EXPECT_TRUE(logs.lines().empty());
}

// The set file is well formed and in the right folder, but Stick has no AnimatorOverride here. The
// lookup must give null and log one line instead of reading the file on demand.
TEST(ContentLibrary, AnOverrideSetNoWeaponNamesIsNotReadInPlay) {
    ContentTree tree;
    tree.Write(
        kSwingFile,
        {{"Swing",
          {{"name", "Poke"}, {"length", 1}, {"events", {{{"time", 1}, {"function", "StopAttack"}}}}}}});
    engine::LogCapture logs;
    EXPECT_EQ(WeaponAnimations::Override("Stick Swing", WeaponKind::Melee), nullptr);
    EXPECT_EQ(logs.CountContaining(kSwingFile + " is named by no weapon of the content"), 1);
}

TEST(ContentLibrary, AHarnessForgetsTheLibraryAndTheNextReadLoadsTheContentRootAgain) {
    ContentTree tree;
    ASSERT_EQ(ResourcesManager::Weapons().size(), 2u);
    ASSERT_TRUE(ContentLibrary::IsLoaded());

    // Building the harness is what does the reset. The tree's files stay on disk, so pointing the
    // root back at them is enough to load them again.
    const engine::testing::SceneHarness harness;
    EXPECT_FALSE(ContentLibrary::IsLoaded());
    EXPECT_NE(engine::Resources::Root(), tree.root()) << "the content root is back at its start too";

    engine::Resources::SetRoot(tree.root());
    tree.Write("Data/Weapons/Another.json", tree.Read(ContentTree::peaShooter));
    // A plain copy would repeat the name Pea Shooter, which the check refuses, so it is renamed
    // before the next read.
    json another = tree.Read("Data/Weapons/Another.json");
    another["Name"] = "Another";
    tree.Write("Data/Weapons/Another.json", another);
    ASSERT_EQ(ResourcesManager::Weapons().size(), 3u);
    // Another.json sorts before Pea Shooter.json, so the new weapon takes index 0.
    EXPECT_EQ(ResourcesManager::Weapons()[0]->Name(), "Another");
}

}  // namespace
