/*
 * Checks the selection helpers on fixed inputs, then a spawner's timing, texts and player
 * detection in simulated time. Timeline tests advance in frames of one fixed length and measure
 * game time between spawns, so their limits are written in seconds plus a few frames. Several
 * tests call a spawner method directly without activating it; the others need Activate and at
 * least one frame before its state means anything. Random placement is judged by its bounds and by
 * frequencies over many draws.
 */
#include "addon/core/qvControlAIMelee.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "tests/world/SpawnerFixture.h"
#include "world/vGroupAI.h"
#include "world/vManualPosition.h"
#include "world/vObjectPooling.h"
#include "world/vSpawnPicks.h"
#include "world/vSpawnerSettings.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <tuple>

using namespace engine;

namespace {

// Fixed frame length in seconds. Steps and tolerances both use it, so the limits follow if the
// default changes.
constexpr double kFrame = Engine::kDefaultFrameSeconds;

// One row of the pick table: r is the draw handed in, and expected is the index of the chosen
// entry, or -1 for none.
struct DropRateCase {
    const char* name;
    std::vector<int> rates;
    int r;
    int expected;
};

// Carries nothing but a rate, which shows that the pick needs no other member of the entries it is
// given.
struct Rated {
    int dropRate = 0;
};

// Together the rows fix one rule: the largest positive rate not above the draw wins, and ties go
// to the earlier entry. If no rate qualifies, the first positive one is taken, or index 0 when all
// are zero. With 70 and 30, a draw of 85 gives the 70, a draw of 30 gives the 30, and a draw of 29
// reaches neither and falls back to the 70.
TEST(SpawnPicksTest, TheDropRatePickFollowsItsTable) {
    const DropRateCase cases[] = {
        {"30 then 70: a high draw takes the 70", {30, 70}, 99, 1},
        {"30 then 70: a draw of 70 takes the 70", {30, 70}, 70, 1},
        {"30 then 70: a draw of 69 takes the 30", {30, 70}, 69, 0},
        {"30 then 70: a low draw falls back to the first positive", {30, 70}, 0, 0},
        {"70 then 30: a high draw takes the 70", {70, 30}, 85, 0},
        {"70 then 30: a middle draw takes the 30", {70, 30}, 30, 1},
        {"70 then 30: a low draw falls back to the 70, first in the list", {70, 30}, 29, 0},
        {"equal rates go to the earlier entry", {40, 40}, 50, 0},
        {"100 is never matched", {100, 20}, 99, 1},
        {"all zero gives the first", {0, 0, 0}, 50, 0},
        {"the fall-back skips leading zeros", {0, 50}, 10, 1},
        {"an empty list gives nothing", {}, 50, -1},
    };
    for (const DropRateCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Rated> list;
        for (const int rate : c.rates) {
            list.push_back({rate});
        }
        EXPECT_EQ(spawn_picks::PickIndexByDropRate(list, c.r), c.expected);
    }
}

// The second pick must not wrap the cursor back to 0 on the two-entry list, or the three-entry
// list could not carry on at index 2. Wrapping happens against the length of the list in hand.
TEST(SpawnPicksTest, TheInTurnCursorIsSharedAcrossLists) {
    int cursor = 0;
    EXPECT_EQ(spawn_picks::PickIndexInTurn(2, cursor), 0);
    EXPECT_EQ(spawn_picks::PickIndexInTurn(2, cursor), 1);
    EXPECT_EQ(spawn_picks::PickIndexInTurn(3, cursor), 2);  // a three-entry list carries on from the cursor
    EXPECT_EQ(spawn_picks::PickIndexInTurn(3, cursor), 0);
    EXPECT_EQ(spawn_picks::PickIndexInTurn(0, cursor), -1);
}

using vSpawnerSettingsTest = SpawnerFixture;

TEST_F(vSpawnerSettingsTest, ManualPointsFavourTheFirstAndLandAheadOfThePoint) {
    vSpawnerSettings& spawner =
        MakeSpawner({0.0f, 0.0f, 0.0f}, {{10.0f, 0.0f, 10.0f}, {20.0f, 1.0f, 10.0f}, {30.0f, 2.0f, 10.0f}});
    std::array<int, 3> counts{};
    constexpr int kDraws = 4000;
    for (int i = 0; i < kDraws; ++i) {
        // Called without Activate: choosing a place needs only the list of points.
        spawner.NewPosition();
        ++counts[static_cast<std::size_t>(spawner.indexOfDestination)];
        // Read after NewPosition because that call sets the chosen point along with the result; an
        // earlier value would belong to the previous draw.
        const Vector3 point = spawner.startingPosition;
        const Vector3 offset = spawner.objectPosition - point;
        ASSERT_GE(offset.x, 0.0f);
        ASSERT_LE(offset.x, 3.0f);
        ASSERT_GE(offset.z, 0.0f);
        ASSERT_LE(offset.z, 3.0f);
        // The lift is relative to the point, so it is 0.2 m whether the point lies at height 0, 1
        // or 2.
        ASSERT_NEAR(offset.y, 0.2f, 1e-5f);
    }
    // The first of three points gets half the draws and the others share the rest. With 4000 draws
    // the standard deviation is below 0.008, so 0.03 leaves more than three deviations of room.
    EXPECT_NEAR(counts[0] / static_cast<double>(kDraws), 0.5, 0.03);
    EXPECT_NEAR(counts[1] / static_cast<double>(kDraws), 0.25, 0.03);
    EXPECT_NEAR(counts[2] / static_cast<double>(kDraws), 0.25, 0.03);
}

// Adds exact frame stepping and time measurement to the spawner fixture, for tests that compare
// the moment of a spawn with a countdown.
class SpawnerTimelineTest : public SpawnerFixture {
protected:
    // A countdown of n ticks takes n seconds, each tick running in the first frame at or after its second, so
    // up to a frame late.
    static void ExpectCountdown(double measured, double seconds) {
        // For 64 s the window runs from one frame early to 65 frames late: one possible late frame
        // for each tick, and one for the measurement.
        EXPECT_GE(measured, seconds - kFrame);
        EXPECT_LE(measured, seconds + seconds * kFrame + kFrame);
    }

    void Step() { Tick(kFrame); }
    // Frames until the spawner counts `count`; the game time then, or -1 after `seconds`.
    double RunUntilSpawned(const vSpawnerSettings& spawner, int count, double seconds) {
        // The deadline is fixed on entry, and a frame always runs before the count is looked at.
        // The comparison is exact, so a count that jumps past the wanted value ends in -1, which
        // callers catch with ASSERT_GT.
        for (double end = Time::time() + seconds; Time::time() < end;) {
            Step();
            if (spawner.spawned == count) {
                return Time::time();
            }
        }
        return -1.0;
    }
};

// The player stays far from the only point, so the outside gate runs: a countdown of 1:05 (one minute, the
// seconds raised to 5) ends 5 + 59 ticks later.
TEST_F(SpawnerTimelineTest, TheDefaultTimelineSpawnsAfter64sAndAgain10FramesAnd64sAfterADeath) {
    MovePlayer({0.0f, 0.0f, 0.0f});
    vSpawnerSettings& spawner = MakeSpawner({150.0f, 0.0f, 150.0f}, {{150.0f, 0.0f, 150.0f}});
    spawner.DisableAIOnRadiusDetection = false;
    Activate(spawner);
    Step();
    const double firstFrame = Time::time();
    // A ControlUpdate of 2 marks a countdown in progress; m and s hold what is left of it.
    EXPECT_EQ(spawner.ControlUpdate, 2);
    EXPECT_EQ(spawner.m, 1);
    EXPECT_EQ(spawner.s, 5);

    const double firstSpawn = RunUntilSpawned(spawner, 1, 70.0);
    ASSERT_GT(firstSpawn, 0.0);
    ExpectCountdown(firstSpawn - firstFrame, 64.0);
    // This wait is counted in frames despite its name, which is why it enters the second
    // measurement as 10 frames and not as 10 s.
    EXPECT_FLOAT_EQ(spawner.respawnTime, 10.0f);
    ASSERT_EQ(LiveEnemies(spawner).size(), 1u);

    Kill(*LiveEnemies(spawner).front());
    Step();
    ASSERT_EQ(spawner.spawned, 0);
    const double death = Time::time();
    const double secondSpawn = RunUntilSpawned(spawner, 1, 70.0);
    ASSERT_GT(secondSpawn, 0.0);
    ExpectCountdown(secondSpawn - death, 10.0 * kFrame + 64.0);
}

TEST_F(SpawnerTimelineTest, TheFirstSpawnComesInTheHundredthFrameWithoutACountdown) {
    vSpawnerSettings& spawner = MakeSpawner({150.0f, 0.0f, 150.0f}, {{150.0f, 0.0f, 150.0f}});
    spawner.DisableAIOnRadiusDetection = false;
    spawner.TimeToFirtSpawn = true;
    Activate(spawner);
    // SecondsFistSpawn keeps its default here and counts frames. Checking all 99 earlier frames
    // proves that the spawn is not early, and the step after the loop that it is not late.
    for (int frame = 1; frame < 100; ++frame) {
        Step();
        ASSERT_EQ(spawner.spawned, 0) << "frame " << frame;
    }
    Step();
    EXPECT_EQ(spawner.spawned, 1);
    EXPECT_FALSE(spawner.TimeToFirtSpawn);
    EXPECT_FALSE(spawner.InitGame);
}

// A countdown begun within the second after the spawning tick gets the full count: the spawning tick's extra
// re-invocation is cancelled, so no second tick chain halves it.
TEST_F(SpawnerTimelineTest, ACountdownStartedRightAfterASpawnRunsOneTickChain) {
    vSpawnerSettings& spawner = MakeSpawner({150.0f, 0.0f, 150.0f}, {{150.0f, 0.0f, 150.0f}});
    spawner.DisableAIOnRadiusDetection = false;
    spawner.minutes = 0;
    spawner.seconds = 6;
    // Removes the frame wait before a refill, so the new countdown begins as close as possible to
    // the spawning tick.
    spawner.SecondsToRespawn = 0.0f;
    Activate(spawner);
    ASSERT_GT(RunUntilSpawned(spawner, 1, 10.0), 0.0);
    Kill(*LiveEnemies(spawner).front());  // dies at once: the refill countdown starts within that second
    Step();
    Step();
    // Measured two frames after the kill, once ControlUpdate confirms that the countdown is
    // running.
    const double start = Time::time();
    ASSERT_EQ(spawner.ControlUpdate, 2);
    const double next = RunUntilSpawned(spawner, 1, 10.0);
    ASSERT_GT(next, 0.0);
    EXPECT_NEAR(next - start, 6.0, 1.0 + kFrame);
    // Two tick chains would use up the six counts in about 3 s. The tolerance above reaches
    // slightly below 5 s, so this line sets the firmer lower limit.
    EXPECT_GT(next - start, 5.0);
}

TEST_F(SpawnerTimelineTest, WavesShowTheirNumberAndEndOnce) {
    vSpawnerSettings& spawner = MakeSpawner({150.0f, 0.0f, 150.0f}, {{150.0f, 0.0f, 150.0f}});
    spawner.DisableAIOnRadiusDetection = false;
    spawner.TypeSpawn = vSpawnerType::WavesSpawner;
    spawner.WavesSpawnerAmount = 3;
    spawner.minutes = 0;
    for (int i = 0; i < 3; ++i) {
        spawner.Waves.emplace_back(i, "Wave", false, 1, group);
    }
    GameObject& waveText = GameObject::Create("WaveText");
    spawner.TextWave = Ref<Text>(&waveText.AddComponent<Text>());
    GameObject& timeText = GameObject::Create("TimeText");
    spawner.TextTime = Ref<Text>(&timeText.AddComponent<Text>());
    int ends = 0;
    spawner.onWaveEnd.AddListener([&ends] { ++ends; });
    Activate(spawner);
    Step();
    // With minutes at 0, only the raised minimum of 5 seconds is left to show.
    EXPECT_EQ(spawner.TextTime->text, "0:05");

    for (int wave = 1; wave <= 3; ++wave) {
        SCOPED_TRACE(wave);
        ASSERT_GT(RunUntilSpawned(spawner, 1, 10.0), 0.0);
        EXPECT_EQ(spawner.TextWave->text, "Wave " + std::to_string(wave));
        // Checked before the kill, because in the third round the end is due only after the last
        // object has died.
        EXPECT_EQ(ends, 0);
        Kill(*LiveEnemies(spawner).front());
        Step();
    }
    // Several countdowns long, so a fourth wave or a repeated end event would show up here.
    RunFor(20.0);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(spawner.ControlWave, 3);
    EXPECT_EQ(spawner.spawned, 0);
}

TEST_F(SpawnerTimelineTest, FarLivingObjectsAreHiddenAndShownAgainButTheDeadAreLeftAlone) {
    vSpawnerSettings& spawner = MakeSpawner({0.0f, 0.0f, 0.0f}, {{0.0f, 0.0f, 0.0f}});
    spawner.GenerateAIOnRadiusAreaSpawner = true;
    spawner.TimeToFirtSpawn = true;
    spawner.SecondsFistSpawn = 1;
    spawner.MaxSpawn = 2;
    MovePlayer({1.0f, 0.0f, 1.0f});
    Activate(spawner);
    ASSERT_GT(RunUntilSpawned(spawner, 2, 2.0), 0.0);
    std::vector<qvControlAIMelee*> enemies = LiveEnemies(spawner);
    ASSERT_EQ(enemies.size(), 2u);
    GameObject& far = enemies[0]->GetGameObject();
    GameObject& dead = enemies[1]->GetGameObject();
    // Both bodies are put at the origin, so the player's z coordinate below is exactly their
    // distance.
    far.GetTransform().SetPosition({0.0f, 0.0f, 0.0f});
    dead.GetTransform().SetPosition({0.0f, 0.0f, 0.0f});
    Kill(*enemies[1]);
    Step();

    // The two distances lie on either side of an 80 m limit. Order matters: the second row proves
    // something only because the first has hidden the object.
    struct Case {
        const char* name;
        float distance;
        bool farActive;
    } const cases[] = {{"81 m away hides", 81.0f, false}, {"79 m away shows", 79.0f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MovePlayer({0.0f, 0.0f, c.distance});
        Step();
        EXPECT_EQ(far.IsActiveSelf(), c.farActive);
        // The whole loop takes two frames, far less than the delay before a dead body is hidden,
        // so going inactive here could only come from the distance rule.
        EXPECT_TRUE(dead.IsActiveSelf());  // dead: left to its own hide routine
    }
}

TEST_F(vSpawnerSettingsTest, CountdownTextReadsMinutesAndPaddedSeconds) {
    vSpawnerSettings& spawner = MakeSpawner({0.0f, 0.0f, 0.0f}, {{0.0f, 0.0f, 0.0f}});
    GameObject& timeText = GameObject::Create("TimeText");
    spawner.TextTime = Ref<Text>(&timeText.AddComponent<Text>());
    // The seconds are padded to two digits and the minutes are not, hence 1:05 and 0:00.
    for (const auto& [m, s, text] :
         {std::tuple{1, 5, "1:05"}, std::tuple{0, 59, "0:59"}, std::tuple{0, 0, "0:00"}, std::tuple{2, 10, "2:10"}}) {
        spawner.WriteTimer(m, s);
        EXPECT_EQ(spawner.TextTime->text, text);
    }
}

TEST_F(vSpawnerSettingsTest, StartRaisesShortCountdowns) {
    struct Case {
        const char* name;
        vGenerationSystem system;
        int expected;
    } const cases[] = {{"new instances", vGenerationSystem::Instantiate_All_Objects, 5},
                       {"a pool", vGenerationSystem::Object_Pooling, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        vSpawnerSettings& spawner = MakeSpawner({150.0f, 0.0f, 150.0f}, {{150.0f, 0.0f, 150.0f}});
        spawner.minutes = 0;
        // Three lies below both minimums, so each row shows its own being applied. The minimum
        // concerns the seconds field alone: a countdown with a whole minute is raised as well.
        spawner.seconds = 3;
        spawner.UsePoolingsystem = c.system;
        Activate(spawner);
        Tick();
        EXPECT_EQ(spawner.seconds, c.expected);
    }
}

TEST_F(vSpawnerSettingsTest, AManualWatcherTellsTheSpawnerWhenThePlayerComesAndGoes) {
    vSpawnerSettings& spawner = MakeSpawner({0.0f, 0.0f, 0.0f}, {{100.0f, 0.0f, 0.0f}});
    int entered = 0;
    int exited = 0;
    spawner.onPlayerEnterRadiusAreaSpawner.AddListener([&entered] { ++entered; });
    spawner.onPlayerExitRadiusAreaSpawner.AddListener([&exited] { ++exited; });
    Activate(spawner);
    Tick();
    // The points start out bare; the spawner attaches the watcher to them once it is running.
    ASSERT_NE(spawner.TransfornManualPositionSpawn[0]->GetGameObject().GetComponent<vManualPosition>(), nullptr);
    EXPECT_FALSE(spawner.PlayerInArea);

    MovePlayer({30.0f, 0.0f, 0.0f});  // 70 m from the point
    Tick();
    EXPECT_TRUE(spawner.PlayerInArea);
    EXPECT_EQ(exited, 1);  // coming in raises the exit event: the watchers' way round
    MovePlayer({-90.0f, 0.0f, 0.0f});
    Tick();
    EXPECT_FALSE(spawner.PlayerInArea);
    // Leaving raises the enter event, the mirror image of coming in. The player is now 190 m from
    // the point.
    EXPECT_EQ(entered, 1);
}

TEST_F(vSpawnerSettingsTest, NoSelectedPlayerIsReportedEachFrameAndChangesNothing) {
    vSpawnerSettings& spawner = MakeSpawner({0.0f, 0.0f, 0.0f}, {});
    Activate(spawner);
    Object::Destroy(Ref<Object>(player.Resolve()));
    Tick();
    // The first frame without a player has already reported it. Clearing the log proves that the
    // next frame reports it again.
    log().Clear();
    Tick();
    EXPECT_TRUE(log().Has(LogLevel::Info, "Spawnholm: Player Tag not found in the scene"));
    EXPECT_TRUE(spawner.PlayerInArea);  // as it was when the player was last seen
}

}  // namespace
