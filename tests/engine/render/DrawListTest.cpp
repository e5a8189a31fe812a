// The drawables a frame draws, kept as they are enabled, disabled, moved and destroyed: what
// the frame finds must always be what is active and enabled now, in the same order as when
// the frame looked through the whole scene.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/render/Drawable.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/SceneHarness.h"

namespace {

using engine::GameObject;
using engine::Scene;
using engine::SpriteRenderer;
using engine::testing::SceneHarness;

// Asks the renderer for its list afresh and reduces it to object names in the order given, so a
// single vector comparison checks both who is drawn and in what order.
std::vector<std::string> Drawn(const Scene& scene) {
    std::vector<std::string> names;
    for (const auto* drawable : engine::Renderer::SortedDrawables(scene))
        names.push_back(drawable->gameObject().name());
    return names;
}

// Every sprite gets the same picture name and no other setting, so sprites from here tie unless a
// test sets them apart. The returned reference lets the caller toggle the renderer later.
SpriteRenderer& AddSprite(GameObject& object) {
    auto& sprite = object.AddComponent<SpriteRenderer>();
    sprite.sprite = "Any";
    return sprite;
}

// A sprite at the root, and one on a child of a holder object that draws nothing itself;
// an inactive folder waits to take objects in. All stand at the same height, so they are
// drawn in creation order.
struct World {
    // Members are initialised in declaration order, and each line leans on the ones above: the
    // scene comes from the harness, the child needs the holder's transform, and the sprites need
    // their objects. The order of the four objects is also the creation order that the expected
    // lists rely on.
    SceneHarness harness;
    Scene& scene = harness.scene();
    GameObject& lone = scene.CreateGameObject("lone");
    GameObject& holder = scene.CreateGameObject("holder");
    GameObject& child = scene.CreateGameObject("child", &holder.transform());
    GameObject& folder = scene.CreateGameObject("folder");
    SpriteRenderer& loneSprite = AddSprite(lone);
    SpriteRenderer& childSprite = AddSprite(child);

    // Runs after all the members are built, so the folder is switched off last. It has no sprite
    // yet and is missing from the first expected list for that reason too.
    World() { folder.SetActive(false); }
};

TEST(DrawList, FollowsEnableDisableActivationAndDestruction) {
    struct Case {
        const char* what;
        std::function<void(World&)> act;
        std::vector<std::string> drawn;
    };
    const std::vector<Case> cases = {
        {"both drawn at first", [](World&) {}, {"lone", "child"}},
        {"disabled renderer", [](World& w) { w.loneSprite.SetEnabled(false); }, {"child"}},
        {"disabled and enabled again",
         [](World& w) {
             // If enabling simply appended to the list, "lone" would come back behind "child"; the
             // expected order rules that out.
             w.loneSprite.SetEnabled(false);
             w.loneSprite.SetEnabled(true);
         },
         {"lone", "child"}},
        {"inactive object", [](World& w) { w.lone.SetActive(false); }, {"child"}},
        {"inactive parent", [](World& w) { w.holder.SetActive(false); }, {"lone"}},
        {"parent active again",
         [](World& w) {
             // Only the holder is touched, so the child has to leave the list and return to it
             // through its parent's state.
             w.holder.SetActive(false);
             w.holder.SetActive(true);
         },
         {"lone", "child"}},
        {"child disabled while its parent was off stays off",
         [](World& w) {
             // The child is already out of the list when its own renderer is disabled. Waking the
             // holder must therefore look at the child's own flag and not just put back whatever
             // left with the parent.
             w.holder.SetActive(false);
             w.childSprite.SetEnabled(false);
             w.holder.SetActive(true);
         },
         {"lone"}},
        {"moved under an inactive parent",
         [](World& w) { w.lone.transform().SetParent(&w.folder.transform(), false); },
         {"child"}},
        {"moved under an inactive parent that then wakes",
         [](World& w) {
             // The folder was created after the child, yet "lone" is still expected first: order
             // follows the object's own creation, not its place in the hierarchy.
             w.lone.transform().SetParent(&w.folder.transform(), false);
             w.folder.SetActive(true);
         },
         {"lone", "child"}},
        {"moved out of an inactive parent",
         [](World& w) {
             // The first move takes "lone" out of the list, and the second, to no parent at all,
             // must bring it back although nobody called SetActive or SetEnabled.
             w.lone.transform().SetParent(&w.folder.transform(), false);
             w.lone.transform().SetParent(nullptr, false);
         },
         {"lone", "child"}},
        {"destroyed object is drawn until the frame ends",
         [](World& w) { w.scene.Destroy(w.lone); },
         {"lone", "child"}},
        {"destroyed object after the frame",
         [](World& w) {
             // Destroy alone leaves the object drawn, as the case before this one shows; Step runs
             // the frame to its end, where the removal takes effect.
             w.scene.Destroy(w.lone);
             w.harness.Step();
         },
         {"child"}},
        {"destroyed parent takes its child",
         [](World& w) {
             w.scene.Destroy(w.holder);
             w.harness.Step();
         },
         {"lone"}},
        {"destroyed renderer only",
         [](World& w) {
             // Only the component goes here. The object "lone" stays in the scene, but has nothing
             // left to draw it.
             w.scene.Destroy(w.loneSprite);
             w.harness.Step();
         },
         {"child"}},
        {"destroyed at once", [](World& w) { w.scene.DestroyImmediate(w.holder); }, {"lone"}},
        {"added to an inactive object, drawn once it wakes",
         [](World& w) {
             // The sprite joins an object that is already inactive, so activation is its first
             // chance to be listed. The folder was created fourth and so comes last.
             AddSprite(w.folder);
             w.folder.SetActive(true);
         },
         {"lone", "child", "folder"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new world for each case, so that no change carries over into the next one.
        World world;
        c.act(world);
        EXPECT_EQ(Drawn(world.scene), c.drawn);
    }
}

TEST(DrawList, BuiltObjectsWaitForTheEndOfTheirBuild) {
    SceneHarness harness;
    Scene& scene = harness.scene();
    {
        // The inner braces set the length of the build: the object is active and enabled inside
        // them but must not be listed until the scope is destroyed at the closing brace.
        Scene::BuildScope scope(scene);
        AddSprite(scene.CreateGameObject("built"));
        EXPECT_TRUE(Drawn(scene).empty());
    }
    EXPECT_EQ(Drawn(scene), std::vector<std::string>{"built"});
}

TEST(DrawList, TiesKeepCreationOrderWhateverOrderTheyWereEnabledIn) {
    SceneHarness harness;
    Scene& scene = harness.scene();
    std::vector<SpriteRenderer*> sprites;
    for (const char* name : {"first", "second", "third", "fourth"})
        sprites.push_back(&AddSprite(scene.CreateGameObject(name)));
    // Sprites 0 and 2 leave and come back in a different order from the one they were made in. A
    // list kept in order of enabling would read second, fourth, third, first.
    sprites[0]->SetEnabled(false);
    sprites[2]->gameObject().SetActive(false);
    sprites[2]->gameObject().SetActive(true);
    sprites[0]->SetEnabled(true);
    EXPECT_EQ(Drawn(scene), (std::vector<std::string>{"first", "second", "third", "fourth"}));
}

TEST(DrawList, EachSceneDrawsOnlyItsOwnAndForgetsThemWhenItGoes) {
    // The live list is shared by all scenes, so the test counts from whatever is there already
    // instead of assuming it is empty.
    const size_t before = engine::Drawable::live().size();
    SceneHarness mine;
    AddSprite(mine.scene().CreateGameObject("mine"));
    {
        SceneHarness other;
        AddSprite(other.scene().CreateGameObject("other"));
        EXPECT_EQ(Drawn(mine.scene()), std::vector<std::string>{"mine"});
        EXPECT_EQ(Drawn(other.scene()), std::vector<std::string>{"other"});
        EXPECT_EQ(engine::Drawable::live().size(), before + 2);
    }
    // The other scene was torn down without disabling anything: its drawable left anyway.
    EXPECT_EQ(engine::Drawable::live().size(), before + 1);
    EXPECT_EQ(Drawn(mine.scene()), std::vector<std::string>{"mine"});
}

}  // namespace
