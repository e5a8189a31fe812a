// The enemy fields the templates add to the content files.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/content/ContentLibrary.h"
#include "game/content/ContentValidator.h"
#include "game/enemies/DetectionRadiusGizmo.h"
#include "game/enemies/Enemy.h"
#include "tests/game/content/ContentTree.h"
#include "tests/game/enemies/EnemyTestWorld.h"

namespace {

using nlohmann::json;

TEST(EnemyContent, GizmosIsAnOptionalSwitchThatGivesTheEnemyItsRadiusDrawing) {
    struct Case {
        const char* what;
        std::optional<json> gizmos;
        std::vector<std::string> problems;
        bool drawn;
    };
    const std::string blob = ContentTree::blob;
    const Case cases[] = {
        {"left out: off", std::nullopt, {}, false},
        {"off", json(false), {}, false},
        {"on", json(true), {}, true},
        {"not a switch", json("yes"), {blob + ": gizmos: expected true or false, got text"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The world's harness resets the process (content root and library included), so it
        // comes first and the tree's library is the one read.
        EnemyTestWorld world;
        ContentTree tree;
        json file = tree.Read(blob);
        if (c.gizmos) file["gizmos"] = *c.gizmos;
        tree.Write(blob, file);
        EXPECT_EQ(ContentValidator::Validate().problems, c.problems);
        if (!c.problems.empty()) continue;

        const EnemyData* kind = ContentLibrary::Current().FindEnemy("Blob");
        ASSERT_NE(kind, nullptr);
        world.MakePlayer({0.f, 0.f});
        Enemy& enemy = world.Spawn(*kind, {2.f, 0.f});
        world.Step();
        EXPECT_EQ(enemy.gizmos, c.drawn);
        EXPECT_EQ(enemy.GetComponent<DetectionRadiusGizmo>() != nullptr, c.drawn);
    }
}

}  // namespace
