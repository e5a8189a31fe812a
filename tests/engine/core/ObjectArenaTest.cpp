#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectArena.h"
#include "engine/core/Ref.h"
#include "engine/testing/SceneHarness.h"

namespace {

using engine::ObjectArena;

std::uintptr_t AddressOf(const void* p) { return reinterpret_cast<std::uintptr_t>(p); }

// Components of their own types, one per test, so no other test's objects share their arenas.
template <int Test>
struct ArenaProbe : engine::Component {
    std::array<char, 40> payload{};
};
struct HugeArenaProbe : engine::Component {
    std::array<char, 100 * 1024> payload{};  // larger than a chunk
};
// Just under a chunk: two of them would fit in the two chunks' worth it takes, the second
// beginning past the first chunk's stretch.
struct NearlyAChunkProbe : engine::Component {
    std::array<char, 64 * 1024 - 48 - sizeof(engine::Component)> payload{};
};
// The largest block that a chunk of 64 KiB holds alone.
struct ChunkFillingProbe : engine::Component {
    std::array<char, 64 * 1024 - 64 - sizeof(engine::Component)> payload{};
};

TEST(ObjectArena, ComponentsOfATypeLieInTheOrderTheyAreMade) {
    engine::testing::SceneHarness harness;
    engine::GameObject& go = harness.scene().CreateGameObject("probe");
    using Probe = ArenaProbe<1>;
    std::vector<Probe*> made;
    for (int i = 0; i < 600; ++i) made.push_back(&go.AddComponent<Probe>());  // past one chunk
    const size_t block = ObjectArena::For<Probe>().blockSize();
    EXPECT_GE(block, sizeof(Probe));
    size_t adjacent = 0;
    for (size_t i = 0; i < made.size(); ++i) {
        EXPECT_EQ(AddressOf(made[i]) % ObjectArena::kBlockAlignment, 0u);
        if (i > 0 && AddressOf(made[i]) == AddressOf(made[i - 1]) + block) ++adjacent;
    }
    if (!ObjectArena::Pooled()) GTEST_SKIP() << "the sanitizer build takes blocks from the heap";
    // Every one follows the one before, except where a new chunk starts.
    EXPECT_GE(adjacent, made.size() - 2);
}

// Three cache lines, as a transform.
struct ThreeLineProbe : engine::Component {
    std::array<char, 3 * 64 - sizeof(engine::Component)> payload{};
};
static_assert(sizeof(ThreeLineProbe) == 3 * 64);

// The first blocks of successive chunks begin on successive lines, one colour for each line
// of a block: the same field of every object does not fall on the same few cache sets.
TEST(ObjectArena, SuccessiveChunksStartTheirBlocksOnSuccessiveLines) {
    ObjectArena& arena = ObjectArena::For<ThreeLineProbe>();
    std::vector<std::unique_ptr<ThreeLineProbe>> made;
    std::vector<size_t> firstLines;  // of each chunk's first block, within the chunk
    constexpr std::uintptr_t kChunk = 64 * 1024;
    for (int i = 0; i < 2000; ++i) {  // past five chunks
        made.emplace_back(new (arena) ThreeLineProbe());
        const std::uintptr_t at = AddressOf(made.back().get());
        EXPECT_EQ(at % 64, 0u);  // blocks still begin on a line
        const bool follows = i > 0 && at == AddressOf(made[made.size() - 2].get()) + arena.blockSize();
        if (!follows) firstLines.push_back((at % kChunk) / 64);
    }
    if (!ObjectArena::Pooled()) GTEST_SKIP() << "the sanitizer build takes blocks from the heap";
    ASSERT_GE(firstLines.size(), 6u);
    // After the header line, the first chunk's blocks begin at once, the next chunk's one line
    // later, and so on round the three lines of a block.
    for (size_t chunk = 1; chunk < firstLines.size(); ++chunk) {
        EXPECT_EQ(firstLines[chunk] - 1, (firstLines[0] - 1 + chunk) % 3) << "chunk " << chunk;
    }
}

TEST(ObjectArena, AFreedBlockIsTheNextHandedOutAndRefsSeeTheObjectGone) {
    engine::testing::SceneHarness harness;
    engine::GameObject& go = harness.scene().CreateGameObject("probe");
    using Probe = ArenaProbe<2>;
    Probe& first = go.AddComponent<Probe>();
    const engine::Ref<Probe> ref(first);
    const void* firstAddress = &first;
    harness.scene().DestroyImmediate(go);
    EXPECT_EQ(ref.get(), nullptr);

    engine::GameObject& again = harness.scene().CreateGameObject("again");
    Probe& second = again.AddComponent<Probe>();
    EXPECT_EQ(ref.get(), nullptr);  // a new object in the same block is not the old one
    EXPECT_EQ(engine::Ref<Probe>(second).get(), &second);
    if (!ObjectArena::Pooled()) GTEST_SKIP() << "the sanitizer build takes blocks from the heap";
    EXPECT_EQ(static_cast<const void*>(&second), firstAddress);
}

TEST(ObjectArena, ObjectsNearlyAChunkLargeAreFreedIntoTheirOwnArena) {
    ObjectArena& arena = ObjectArena::For<NearlyAChunkProbe>();
    std::vector<NearlyAChunkProbe*> made;
    for (int i = 0; i < 4; ++i) made.push_back(new (arena) NearlyAChunkProbe());
    for (NearlyAChunkProbe* probe : made) probe->payload.fill('x');  // over whatever lies past a block
    const void* last = made.back();
    for (NearlyAChunkProbe* probe : made) delete probe;  // each must find its own arena
    std::unique_ptr<NearlyAChunkProbe> again(new (arena) NearlyAChunkProbe());
    if (!ObjectArena::Pooled()) GTEST_SKIP() << "the sanitizer build takes blocks from the heap";
    EXPECT_EQ(static_cast<const void*>(again.get()), last);
}

// A block that fills its chunk is not moved on by a colour: it would reach into the chunk
// that follows, whose header first.
TEST(ObjectArena, ABlockFillingItsChunkIsNotColoured) {
    ObjectArena& arena = ObjectArena::For<ChunkFillingProbe>();
    std::vector<std::unique_ptr<ChunkFillingProbe>> made;
    for (int i = 0; i < 4; ++i) {
        made.emplace_back(new (arena) ChunkFillingProbe());
        made.back()->payload.fill(static_cast<char>(i + 1));
    }
    std::vector<std::uintptr_t> at;
    for (size_t i = 0; i < made.size(); ++i) {
        EXPECT_EQ(made[i]->payload.back(), static_cast<char>(i + 1)) << "probe " << i;
        at.push_back(AddressOf(made[i].get()));
    }
    made.clear();  // each must find its own arena
    if (!ObjectArena::Pooled()) GTEST_SKIP() << "the sanitizer build takes blocks from the heap";
    constexpr std::uintptr_t kChunk = 64 * 1024;
    for (size_t i = 0; i < at.size(); ++i)
        EXPECT_LE(at[i] % kChunk + arena.blockSize(), kChunk) << "probe " << i;
}

TEST(ObjectArena, ObjectsLargerThanAChunkGetOneEach) {
    std::vector<std::unique_ptr<HugeArenaProbe>> made;
    for (int i = 0; i < 3; ++i) {
        made.emplace_back(new (ObjectArena::For<HugeArenaProbe>()) HugeArenaProbe());
        made.back()->payload.fill(static_cast<char>(i + 1));
    }
    for (size_t i = 0; i < made.size(); ++i) {
        EXPECT_EQ(made[i]->payload.front(), static_cast<char>(i + 1));
        EXPECT_EQ(made[i]->payload.back(), static_cast<char>(i + 1));
        for (size_t j = 0; j < i; ++j) {
            const std::uintptr_t a = AddressOf(made[i].get()), b = AddressOf(made[j].get());
            EXPECT_TRUE(a >= b + sizeof(HugeArenaProbe) || b >= a + sizeof(HugeArenaProbe))
                << i << " overlaps " << j;
        }
    }
    const void* last = made.back().get();
    made.pop_back();
    std::unique_ptr<HugeArenaProbe> again(new (ObjectArena::For<HugeArenaProbe>()) HugeArenaProbe());
    if (!ObjectArena::Pooled()) GTEST_SKIP() << "the sanitizer build takes blocks from the heap";
    EXPECT_EQ(static_cast<const void*>(again.get()), last);
}

}  // namespace
