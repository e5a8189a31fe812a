// Camera::main: the first active, enabled camera tagged "MainCamera", else the first active,
// enabled camera, in creation order; it keeps its answer between changes, so every change
// that matters must show.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/testing/SceneHarness.h"

namespace {

using engine::Camera;
using engine::GameObject;
using engine::testing::SceneHarness;

// "none" stands for a null camera, so cases can expect the absence of one as plain text. No camera
// in these tests has that name.
std::string MainName() {
    const Camera* camera = Camera::main();
    return camera ? camera->gameObject().name() : "none";
}

// Made in this order: an untagged camera, then two tagged ones.
struct Rig {
    // The harness must stay first, because Add uses its scene while the cameras below are being
    // initialised. Their declaration order is their creation order, which decides between the two
    // tagged ones.
    SceneHarness harness;
    Camera& plain = Add("plain", "");
    Camera& tagged = Add("tagged", "MainCamera");
    Camera& spare = Add("spare", "MainCamera");

    // The tag is set before the component is added, so the camera already carries it when it first
    // appears.
    Camera& Add(const std::string& name, const std::string& tag) {
        GameObject& object = harness.scene().CreateGameObject(name);
        object.tag = tag;
        return object.AddComponent<Camera>();
    }
};

TEST(MainCamera, FollowsEnableDisableDestructionAndTags) {
    struct Case {
        const char* what;
        std::function<void(Rig&)> act;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"the first tagged one, not the first one", [](Rig&) {}, "tagged"},
        {"disabled: the next tagged one", [](Rig& r) { r.tagged.SetEnabled(false); }, "spare"},
        {"enabled again after a later one: creation order wins",
         [](Rig& r) {
             r.tagged.SetEnabled(false);
             // Asking in between makes "spare" the kept answer. It is still a valid camera when
             // "tagged" returns, so enabling an earlier one has to displace it.
             MainName();
             r.tagged.SetEnabled(true);
         },
         "tagged"},
        {"its object inactive", [](Rig& r) { r.tagged.gameObject().SetActive(false); }, "spare"},
        {"destroyed",
         [](Rig& r) {
             r.harness.scene().Destroy(r.tagged.gameObject());
             r.harness.Step();
         },
         "spare"},
        {"no tagged camera left: the first enabled one",
         [](Rig& r) {
             // With both tagged cameras off, the untagged one is found by the fallback to any
             // enabled camera.
             r.tagged.SetEnabled(false);
             r.spare.SetEnabled(false);
         },
         "plain"},
        {"no camera enabled",
         [](Rig& r) {
             for (Camera* c : {&r.plain, &r.tagged, &r.spare}) c->SetEnabled(false);
         },
         "none"},
        {"its tag taken away", [](Rig& r) { r.tagged.gameObject().tag = "Untagged"; }, "spare"},
        {"an earlier camera tagged", [](Rig& r) { r.plain.gameObject().tag = "MainCamera"; }, "plain"},
        {"every tag taken away",
         [](Rig& r) {
             // Tags change by plain assignment to the object, with no call on the camera, and the
             // kept answer must still follow. Both tags go, so the first camera created wins.
             r.tagged.gameObject().tag = "";
             r.spare.gameObject().tag = "";
         },
         "plain"},
        {"a camera added later does not take over", [](Rig& r) { r.Add("late", "MainCamera"); }, "tagged"},
        {"a camera added later, alone tagged, takes over",
         [](Rig& r) {
             // Unlike in the case above, no other tag is left: the late camera wins although it
             // was created last, since a tagged camera goes before the untagged "plain".
             r.tagged.gameObject().tag = "";
             r.spare.gameObject().tag = "";
             r.Add("late", "MainCamera");
         },
         "late"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new rig for each case; the previous one was torn down at the end of its pass, and its
        // cameras must not answer here.
        Rig rig;
        // Asked once before the change, so the answer is already kept when it comes.
        ASSERT_EQ(MainName(), "tagged");
        c.act(rig);
        EXPECT_EQ(MainName(), c.expected);
    }
}

TEST(MainCamera, BelongsToTheRunningEngineAndGoesWithIt) {
    SceneHarness outer;
    outer.scene().CreateGameObject("outer").AddComponent<Camera>();
    EXPECT_EQ(MainName(), "outer");
    {
        SceneHarness inner;  // the running engine while it lives
        // The outer camera is still alive and enabled, but it belongs to another engine, so it
        // must not be found.
        EXPECT_EQ(MainName(), "none");
        inner.scene().CreateGameObject("inner").AddComponent<Camera>();
        EXPECT_EQ(MainName(), "inner");
    }
    // The inner engine is gone and the outer one is running again. The answer kept for "inner"
    // must have gone with it.
    EXPECT_EQ(MainName(), "outer");
}

}  // namespace
