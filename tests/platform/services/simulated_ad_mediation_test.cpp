// The simulated ad SDK: scripted and drawn load outcomes per unit, unknown units, the callback
// sequences of a show, and a seeded stream that replays and leaves the game's random numbers be.

#include "platform/services/simulated_ad_mediation.h"
#include "platform/app/random.h"
#include "support/engine_fixture.h"

#include <fmt/format.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using engine::AdFormat;
using engine::AdLoadOutcome;
using engine::AdShowScript;
using engine::SimulatedAdMediation;

// One unit for each of four formats. "TestAds", which some tests load, is left out on purpose to
// serve as an unknown unit.
engine::SimulatedAdsSettings Settings() {
    engine::SimulatedAdsSettings settings;
    settings.units = {{"inter", AdFormat::Interstitial},
                      {"rewarded", AdFormat::Rewarded},
                      {"appopen", AdFormat::AppOpen},
                      {"banner", AdFormat::Banner}};
    settings.networks = {"NetA", "NetB", "NetC"};
    // Every format gets the same revenue range, so a test need not care which one it draws from.
    for (auto& range : settings.revenue) range = {0.001, 0.01};
    return settings;
}

class SimulatedAdMediationTest : public testsupport::EngineTest {
protected:
    // Replaces the simulation with a new one, so a test that calls this in a loop carries no
    // loaded ad and no script from one case to the next. The seed fixes the outcomes that are not
    // scripted.
    void Start(std::uint32_t seed = 7) {
        ads = std::make_unique<SimulatedAdMediation>(Settings(), seed);
        // Callbacks are registered per format. All four formats get the same recorder, so an event
        // is recorded whichever format a unit is loaded under.
        for (AdFormat format :
             {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::AppOpen, AdFormat::Banner})
            ads->SetCallbacks(format, Recorder());
        bool up = false;
        ads->SetUserId("USER_ID");
        ads->Initialize("key", [&] { up = true; });
        // The answer to Initialize comes in a later frame, so frames have to be stepped until it
        // is there.
        ASSERT_TRUE(StepUntil([&] { return up; }, 2));
        events.clear();
    }

    // Turns each callback into one string in events, so a test can compare a whole sequence, order
    // included, with a single equality.
    engine::AdCallbacks Recorder() {
        engine::AdCallbacks c;
        c.loaded = [this](const std::string& unit, const engine::AdInfo&) {
            events.push_back("loaded " + unit);
        };
        c.loadFailed = [this](const std::string& unit, const engine::AdError& e) {
            events.push_back("failed " + unit + " " + e.code);
        };
        c.displayed = [this](const std::string& unit, const engine::AdInfo&) {
            events.push_back("displayed " + unit);
        };
        c.displayFailed = [this](const std::string& unit, const engine::AdError& e, const engine::AdInfo&) {
            events.push_back("displayFailed " + unit + " " + e.code);
        };
        c.hidden = [this](const std::string& unit, const engine::AdInfo&) {
            events.push_back("hidden " + unit);
        };
        c.revenuePaid = [this](const std::string& unit, const engine::AdInfo& info) {
            // fmt writes a double with the fewest digits that identify it, so 0.0025 appears as
            // "0.0025" in the expected strings.
            events.push_back(fmt::format("revenue {} {}", unit, info.revenue));
            // Checked at each payment, so every test that shows an ad also checks that a network
            // is named.
            EXPECT_FALSE(info.networkName.empty());
        };
        c.receivedReward = [this](const std::string& unit, const engine::AdReward& r, const engine::AdInfo&) {
            events.push_back(fmt::format("reward {} {}", unit, r.amount));
        };
        return c;
    }

    // Brings a unit to the ready state and forgets the events of the load. The scripted success
    // takes the place of the random outcome. Any name but "rewarded" is loaded as an interstitial.
    void LoadReady(const std::string& unit) {
        ads->ScriptNextLoad(unit, AdLoadOutcome::Success);
        ads->Load(unit == "rewarded" ? AdFormat::Rewarded : AdFormat::Interstitial, unit);
        ASSERT_TRUE(StepUntil([&] { return ads->IsReady(unit); }, 4));
        events.clear();
    }

    // Null until Start has run.
    std::unique_ptr<SimulatedAdMediation> ads;
    std::vector<std::string> events;
};

TEST_F(SimulatedAdMediationTest, LoadOutcomesPerUnit) {
    struct Case {
        const char* unit;
        // Without a value nothing is scripted. The unknown unit needs no script, as it fails under
        // any outcome.
        std::optional<AdLoadOutcome> script;
        const char* expected;
        bool ready;
    };
    const Case cases[] = {
        {"inter", AdLoadOutcome::Success, "loaded inter", true},
        {"inter", AdLoadOutcome::NoFill, "failed inter NoFill", false},
        {"rewarded", AdLoadOutcome::NetworkError, "failed rewarded NetworkError", false},
        {"TestAds", std::nullopt, "failed TestAds InvalidAdUnitId", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        Start();
        if (c.script) ads->ScriptNextLoad(c.unit, *c.script);
        ads->Load(AdFormat::Interstitial, c.unit);
        // Even a scripted success is not ready inside the call, because the answer comes later.
        EXPECT_FALSE(ads->IsReady(c.unit));
        // Long enough for any load to answer, so an answer that came twice would show as well.
        StepSeconds(3.2);
        EXPECT_EQ(events, std::vector<std::string>{c.expected});
        EXPECT_EQ(ads->IsReady(c.unit), c.ready);
    }
}

TEST_F(SimulatedAdMediationTest, LoadOfAUnitAlreadyLoadingOrReadyIsIgnoredWithALine) {
    Start();
    ads->ScriptNextLoad("inter", AdLoadOutcome::Success);
    ads->Load(AdFormat::Interstitial, "inter");
    // Comes while the first load is still out. The third load below comes when the ad is ready,
    // and neither may lead to a callback.
    ads->Load(AdFormat::Interstitial, "inter");
    StepSeconds(3.2);
    ads->Load(AdFormat::Interstitial, "inter");
    // Gives a load that was wrongly started the time to show up in events.
    StepSeconds(3.2);
    EXPECT_EQ(events, std::vector<std::string>{"loaded inter"});
    EXPECT_TRUE(LogContains("load of inter ignored"));
}

TEST_F(SimulatedAdMediationTest, ShowSequences) {
    struct Case {
        const char* name;
        const char* unit;
        // Fields that a case leaves out keep their defaults. The expected lists show them: a
        // reward of 1, given once, before the ad is hidden.
        AdShowScript script;
        // Passed to Close. False means the ad was closed before the reward was earned, so no
        // reward callback follows. For the interstitial it makes no difference.
        bool earned;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"reward then hidden",
         "rewarded",
         {.revenue = 0.0025, .rewardAmount = 5},
         true,
         {"displayed rewarded", "revenue rewarded 0.0025", "reward rewarded 5", "hidden rewarded"}},
        {"hidden then reward",
         "rewarded",
         {.revenue = 0.0025, .rewardBeforeHidden = false},
         true,
         {"displayed rewarded", "revenue rewarded 0.0025", "hidden rewarded", "reward rewarded 1"}},
        {"reward twice",
         "rewarded",
         {.revenue = 0.0025, .rewardCallbacks = 2},
         true,
         {"displayed rewarded", "revenue rewarded 0.0025", "reward rewarded 1", "reward rewarded 1",
          "hidden rewarded"}},
        {"closed early",
         "rewarded",
         {.revenue = 0.0025},
         false,
         {"displayed rewarded", "revenue rewarded 0.0025", "hidden rewarded"}},
        {"display failure",
         "rewarded",
         {.displayFailure = true},
         true,
         {"displayFailed rewarded DisplayFailed"}},
        {"interstitial",
         "inter",
         {.revenue = 0.01},
         true,
         {"displayed inter", "revenue inter 0.01", "hidden inter"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start();
        // Clears the load events, so each expected list starts with the show itself.
        LoadReady(c.unit);
        ads->ScriptNextShow(c.unit, c.script);
        const AdFormat format =
            std::string(c.unit) == "rewarded" ? AdFormat::Rewarded : AdFormat::Interstitial;
        ads->Show(format, c.unit);
        // The show uses up the ready ad at once, before any callback has arrived.
        EXPECT_FALSE(ads->IsReady(c.unit));
        // The callbacks of the show arrive in later frames and must all be in before the ad is
        // closed.
        StepFrames(10);
        // After a display failure no ad is on the screen, and this close must add no event.
        ads->Close(c.earned);
        StepFrames(10);
        EXPECT_EQ(events, c.expected);
        EXPECT_FALSE(ads->Shown().has_value());
    }
}

TEST_F(SimulatedAdMediationTest, ShowWithoutAReadyAdFailsToDisplay) {
    Start();
    // Nothing was loaded. The failure is reported through the displayFailed callback a few frames
    // later.
    ads->Show(AdFormat::Interstitial, "inter");
    StepFrames(10);
    EXPECT_EQ(events, std::vector<std::string>{"displayFailed inter AdNotReady"});
}

TEST_F(SimulatedAdMediationTest, BannerLoadsOnCreationAndPaysWhenShown) {
    Start();
    ads->SetBannerWidth("banner", 325);
    // Creating the view starts the load without a call to Load, so the script must be in place
    // before it.
    ads->ScriptNextLoad("banner", AdLoadOutcome::Success);
    ads->CreateView(AdFormat::Banner, "banner", engine::AdViewPosition::BottomCenter);
    ads->SetViewExtraParameter("banner", "adaptive_banner", "false");
    StepSeconds(3.2);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0], "loaded banner");
    ads->ShowView("banner");
    // The view is already showing, so this second call must not pay again. The two events are the
    // load and one payment.
    ads->ShowView("banner");
    StepFrames(10);
    EXPECT_EQ(events.size(), 2u) << "one impression per show";
    const auto* view = ads->View("banner");
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->showing);
    // The width was set before the view existed and must carry over to it.
    EXPECT_EQ(view->width, 325);
    EXPECT_EQ(view->extraParameters.at("adaptive_banner"), "false");
}

TEST_F(SimulatedAdMediationTest, SinkSeesEachCallAndEachDeliveredCallback) {
    // Declared before the simulation whose sink writes to it, so it outlives that simulation.
    std::vector<engine::ServiceCall> calls;
    // Built directly and not through Start, because it needs a sink. No ad callbacks are set, yet
    // the sink must still see each delivery.
    SimulatedAdMediation reporting(Settings(), 1,
                                   [&](const engine::ServiceCall& call) { calls.push_back(call); });
    reporting.Initialize("key", {});
    StepSeconds(0.6);
    reporting.ScriptNextLoad("inter", AdLoadOutcome::Success);
    // Scripts may be queued before the ad is loaded and wait for the next show. Scripting itself
    // is not reported to the sink.
    reporting.ScriptNextShow("inter", {.revenue = 0.0025});
    reporting.Load(AdFormat::Interstitial, "inter");
    // An unknown unit is reported as load_failed with no "load" line, and its answer comes ahead
    // of the one for the load made before it.
    reporting.Load(AdFormat::Interstitial, "TestAds");
    StepSeconds(3.2);
    reporting.Show(AdFormat::Interstitial, "inter");
    StepFrames(5);
    reporting.Close(true);
    StepFrames(5);
    std::vector<std::string> names;
    for (const auto& call : calls) names.push_back(call.name);
    EXPECT_EQ(names, (std::vector<std::string>{"initialized", "load", "load_failed", "loaded", "show",
                                               "displayed", "revenue_paid", "hidden"}));
    // Index 6 is the revenue_paid entry in the list of names above.
    const auto& paid = calls[6].parameters;
    ASSERT_EQ(paid.size(), 4u);
    EXPECT_EQ(std::get<std::string>(paid[1].second), "INTER");
    // std::get throws if the parameter holds another type, so this checks that the revenue is
    // passed as a double as well as its value.
    EXPECT_EQ(std::get<double>(paid[3].second), 0.0025);
}

TEST_F(SimulatedAdMediationTest, SeededStreamReplaysAndLeavesTheGameRandomAlone) {
    // Plays one game's worth of ads with the given seed and returns all events. Nothing is
    // scripted, so the outcomes and the revenue come from the seeded stream.
    auto run = [&](std::uint32_t seed) {
        Start(seed);
        std::vector<std::string> all;
        for (int i = 0; i < 8; ++i) {
            ads->Load(AdFormat::Interstitial, "inter");
            StepSeconds(3.2);
            // A drawn failure leaves no ad to show, and the round then only adds its failed event.
            if (ads->IsReady("inter")) {
                ads->Show(AdFormat::Interstitial, "inter");
                StepFrames(5);
                ads->Close(true);
                StepFrames(5);
            }
        }
        // Hands the recorded events over without a copy and leaves the fixture's list empty.
        all.swap(events);
        return all;
    };
    engine::Random::InitState(99);
    const float reference = engine::Random::Value();
    // The same seed again, so the next value must equal the reference unless the run below draws
    // from the game's random numbers.
    engine::Random::InitState(99);
    const auto first = run(3);
    EXPECT_EQ(engine::Random::Value(), reference) << "the simulation draws from its own stream";
    EXPECT_EQ(run(3), first);
    EXPECT_NE(run(4), first);
}

}  // namespace
