// The simulated social, attribution and push services: each answers after its real-time delay
// with what its settings give, and nothing is accepted before the social SDK is up.

#include "platform/services/attribution.h"
#include "platform/services/push_messaging.h"
#include "platform/services/social.h"
#include "support/engine_fixture.h"

#include <optional>
#include <string>
#include <vector>

namespace {

class StartupServicesTest : public testsupport::EngineTest {
protected:
    // Filled by the sink in call order. The sink captures the fixture, and the services are locals
    // of the test bodies, so they are gone before this list is.
    std::vector<engine::ServiceCall> calls;
    engine::ServiceCallSink Sink() {
        return [this](const engine::ServiceCall& call) { calls.push_back(call); };
    }
};

TEST_F(StartupServicesTest, SocialStartsAfterItsDelayAndLogsPurchasesOnlyThen) {
    engine::SimulatedSocial social({.startSeconds = 0.3, .startSucceeds = true}, Sink());
    bool done = false;
    social.Initialize([&] { done = true; });
    // Logged while the start is still pending. The count of 2 further down, not 3, shows that this
    // purchase is dropped and not queued for later.
    social.LogPurchase(0.0025f, "USD", {});
    // Just short of the 0.3 second start delay.
    StepSeconds(0.25);
    EXPECT_FALSE(done);
    ASSERT_TRUE(StepUntil([&] { return done; }, 1));
    EXPECT_TRUE(social.IsInitialized());
    social.ActivateApp();
    social.LogPurchase(0.0025f, "USD", {{"NetworkName", std::string("NetA")}});
    // Entry 0 comes from ActivateApp and entry 1 from the second purchase.
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1].kind, "purchase");
    EXPECT_EQ(std::get<float>(calls[1].parameters[0].second), 0.0025f);
    // The caller's own parameters follow two that the service puts first; the amount is at index 0
    // and stays a float.
    EXPECT_EQ(calls[1].parameters[2].first, "NetworkName");
}

TEST_F(StartupServicesTest, AttributionAnswersWithItsCodesInTime) {
    struct Case {
        int initCode;
        int attributionCode;
    };
    // The second pair uses two different codes that are not zero, so swapped or fixed answers
    // would show.
    for (const Case c : {Case{0, 0}, Case{3, 7}}) {
        SCOPED_TRACE(c.initCode);
        engine::SimulatedAttribution attribution({c.initCode, 0.5, c.attributionCode, 1.5}, Sink());
        std::vector<std::pair<std::string, int>> answers;
        engine::AttributionConfig config;
        config.initCallback = [&](int code) { answers.emplace_back("init", code); };
        config.attributionCallback = [&](int code, const engine::AttributionData&) {
            answers.emplace_back("attribution", code);
        };
        attribution.PreInitialize("key");
        attribution.Initialize("key", config, {});
        // Stepping totals 0.45, 0.55 and 1.55 seconds, around the delays of 0.5 and 1.5. Both
        // delays run from Initialize: if the second started at the first answer, it would end at
        // 2.0 and the last check would miss it.
        StepSeconds(0.45);
        EXPECT_TRUE(answers.empty());
        StepSeconds(0.1);
        ASSERT_EQ(answers.size(), 1u);
        StepSeconds(1.0);
        EXPECT_EQ(answers, (std::vector<std::pair<std::string, int>>{{"init", c.initCode},
                                                                     {"attribution", c.attributionCode}}));
    }
}

TEST_F(StartupServicesTest, PushTokenArrivesOnceAfterTheHandlerIsSet) {
    engine::SimulatedPushMessaging push({.tokenSeconds = 1, .token = "t"});
    std::vector<std::string> tokens;
    push.SetTokenReceived([&](const std::string& token) { tokens.push_back(token); });
    // The same handler is set twice on purpose. Both would append to the same list, so a single
    // "t" at the end means one handler ran, once.
    push.SetTokenReceived([&](const std::string& token) { tokens.push_back(token); });
    StepSeconds(0.9);
    EXPECT_TRUE(tokens.empty());
    // Brings the total to 1.9 seconds, past the 1 second delay.
    StepSeconds(1.0);
    EXPECT_EQ(tokens, std::vector<std::string>{"t"});
}

}  // namespace
