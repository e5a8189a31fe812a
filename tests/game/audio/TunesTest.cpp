// The two tunes the game plays exist in the content, render, and loop with no silence at
// the seam or anywhere else: the music never drops out between its beats.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/testing/SceneHarness.h"
#include "game/scenes/ServicesBuilder.h"

namespace {

// The longest stretch of the loop, played round and round, whose short-window level stays
// under the threshold, in seconds.
float LongestQuietStretch(const engine::AudioClip& clip, float threshold) {
    const std::vector<float>& s = clip.samples();
    const size_t window = static_cast<size_t>(clip.frequency() / 100);  // 10 ms
    const size_t windows = s.size() / window;
    size_t longest = 0;
    size_t run = 0;
    // Twice round, so a quiet stretch across the seam is measured whole.
    for (size_t w = 0; w < 2 * windows; ++w) {
        float peak = 0.f;
        const size_t from = (w % windows) * window;
        for (size_t i = from; i < from + window; ++i) peak = std::max(peak, std::fabs(s[i]));
        run = peak < threshold ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return static_cast<float>(std::min(longest, windows) * window) / static_cast<float>(clip.frequency());
}

TEST(Tunes, TheMenuAndBattleTunesRenderAndLoopWithoutAGap) {
    engine::testing::SceneHarness h;
    for (const char* name : {ServicesBuilder::kMenuTune, ServicesBuilder::kBattleTune}) {
        SCOPED_TRACE(name);
        std::string error;
        EXPECT_TRUE(engine::SoundLibrary::CheckMusic(name, error)) << error;
        const auto clip = engine::SoundLibrary::Music(name);
        ASSERT_TRUE(clip);
        EXPECT_GE(clip->length(), 8.f) << "long enough not to wear out";
        EXPECT_GT(clip->Rms(), 0.05f);
        EXPECT_LT(LongestQuietStretch(*clip, 0.02f), 0.15f);
    }
    EXPECT_EQ(h.logs().lines().size(), 0u);
}

}  // namespace
