/*
 * Checks the game's sound set from its name list down to the raw samples. The list must match in
 * content and order, and each named clip must load, have a sensible length, hold finite samples in
 * range and differ from the others. An unknown name must give null and leave a log line.
 */
#include "platform/audio/game_sounds.h"
#include "platform/audio/audio_clips.h"
#include "support/engine_fixture.h"

#include <cmath>

using namespace engine;

namespace {

class GameSoundsTest : public testsupport::EngineTest {};

TEST_F(GameSoundsTest, EverySoundOfTheSceneIsRegisteredAudibleAndDistinct) {
    const std::vector<std::string> expected = {"cashPanelSfx", "cardPanelSfx", "itemScanSfx", "seletionSfx",
                                               "appearSfx",    "errorSfx",     "swishSfx",    "clickSfx",
                                               "taskSfx",      "itemSfx",      "cartSfx",     "centSfx",
                                               "numSfx",       "purchaseSfx",  "bgMusic"};
    EXPECT_EQ(GameSounds::Names(), expected);

    std::vector<std::shared_ptr<const AudioClip>> clips;
    for (const std::string& name : expected) {
        SCOPED_TRACE(name);
        const auto clip = AudioClips::Get(name);
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->Name(), name);
        EXPECT_GT(clip->Length(), 0.03f);
        EXPECT_LT(clip->Length(), name == "bgMusic" ? 12.0f : 1.0f);
        double energy = 0;
        float peak = 0;
        for (float s : clip->Samples()) {
            ASSERT_TRUE(std::isfinite(s));
            energy += double(s) * s;
            peak = std::max(peak, std::abs(s));
        }
        EXPECT_LE(peak, 1.0f);
        // Root mean square over the clip: a silent clip gives 0 and fails. A clip with no samples
        // gives 0/0, a NaN, which fails the comparison too.
        EXPECT_GT(std::sqrt(energy / double(clip->Samples().size())), 0.02) << "audible";
        // Only clips already collected are compared, so each pair is checked once and no clip
        // meets itself.
        for (const auto& other : clips) EXPECT_NE(clip->Samples(), other->Samples()) << other->Name();
        clips.push_back(clip);
    }
    EXPECT_EQ(AudioClips::Get("noSuchSfx"), nullptr);
    EXPECT_TRUE(LogContains("noSuchSfx"));
}

}  // namespace
