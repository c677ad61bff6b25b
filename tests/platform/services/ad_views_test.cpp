// Banners and medium rectangles: their place on the screen (the nine positions, inside the
// safe area, sized in points), their refresh every 30 s while shown with one impression each,
// the retry of a failed load, and taps on them that reach the ad and not the game under it.

#include "platform/services/ad_views.h"
#include "platform/app/screen.h"
#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/ui/ui.h"
#include "support/ads_fixture.h"

#include <optional>
#include <string>
#include <vector>

namespace {

using engine::AdFormat;
using engine::AdLoadOutcome;
using engine::AdViewPosition;
using engine::AdViews;
using engine::ScreenRect;

// Shared set-up for the ad view tests, on top of the ads fixture that supplies Ads(), the recorded
// events and Count().
class AdViewsTest : public testsupport::AdsTest {
protected:
    /// Creates a view and shows it once its first ad has loaded; forgets the callbacks so far.
    void ShowLoaded(AdFormat format, const std::string& unit, AdViewPosition position) {
        Ads().CreateView(format, unit, position);
        // Simulated time runs for up to 4 s while the load is out. A failed assertion leaves only
        // this helper, and the calling test goes on.
        ASSERT_TRUE(StepUntil([&] { return Ads().IsReady(unit); }, 4));
        Ads().ShowView(unit);
        // The revenue callback of this show is not in the list yet, since it arrives in a later
        // frame. Tests that count impressions therefore still see the first one after this clear.
        events.clear();
    }
};

TEST_F(AdViewsTest, ViewsSitAtTheirPositionInsideTheSafeAreaSizedInPoints) {
    engine::Screen::SetSize(1920, 1080);
    // The safe area runs from x 100 to 1800 and from y 20 to 1060, so its centre is at (950, 540)
    // and not at the screen's (960, 540).
    engine::Screen::SetSafeArea({100, 20, 1700, 1040});  // a notch on the left, a bar below
    EXPECT_FLOAT_EQ(AdViews::PixelsPerPoint(), 2.7f) << "400 points over the reference 1080 units";
    // Which edge of the safe area each position keeps to: -1 low, 0 centred, 1 high.
    struct Case {
        AdViewPosition position;
        int column;
        int row;
    };
    const Case cases[] = {
        {AdViewPosition::TopLeft, -1, 1},     {AdViewPosition::TopCenter, 0, 1},
        {AdViewPosition::TopRight, 1, 1},     {AdViewPosition::Centered, 0, 0},
        {AdViewPosition::CenterLeft, -1, 0},  {AdViewPosition::CenterRight, 1, 0},
        {AdViewPosition::BottomLeft, -1, -1}, {AdViewPosition::BottomCenter, 0, -1},
        {AdViewPosition::BottomRight, 1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.position));
        for (AdFormat format : {AdFormat::Banner, AdFormat::MediumRectangle}) {
            // The view state is filled in by hand, so RectOf is checked without loading or showing
            // an ad.
            engine::SimulatedAdMediation::ViewState view;
            view.format = format;
            view.position = c.position;
            // Only the banner takes this width. The medium rectangle keeps its 300 by 250 points,
            // as the expected sizes below show.
            view.width = 325;
            const ScreenRect r = AdViews::RectOf(view);
            const bool banner = format == AdFormat::Banner;
            EXPECT_FLOAT_EQ(r.width, (banner ? 325 : 300) * 2.7f);
            EXPECT_FLOAT_EQ(r.height, (banner ? 50 : 250) * 2.7f);
            // A banner is 325 * 2.7 = 877.5 pixels wide, so its x is 100 at the left, 922.5 at the
            // right and 511.25 when centred.
            const float expectedX = c.column < 0 ? 100 : c.column > 0 ? 1800 - r.width : 950 - r.width / 2;
            // y grows upwards, so the low row starts at 20. A banner is 135 pixels high and its
            // top row starts at 1060 - 135 = 925.
            const float expectedY = c.row < 0 ? 20 : c.row > 0 ? 1060 - r.height : 540 - r.height / 2;
            EXPECT_FLOAT_EQ(r.x, expectedX);
            EXPECT_FLOAT_EQ(r.y, expectedY);
        }
    }
    // 720 / 400 gives 1.8 pixels per point.
    engine::Screen::SetSize(1280, 720);
    EXPECT_FLOAT_EQ(AdViews::PixelsPerPoint(), 1.8f) << "points scale with the screen as the canvases do";
}

TEST_F(AdViewsTest, AShownBannerRefreshesEveryThirtySecondsWithOneImpressionEach) {
    struct Case {
        const char* name;
        std::vector<AdLoadOutcome> refreshes;
        // The counts leave out the first load, which ShowLoaded clears from the events, but the
        // impressions include the first show.
        int loaded;
        int failed;
        int impressions;
    };
    // In the second case the refreshes load, fail and load again. That makes 2 loads, 1 failure
    // and 1 + 2 = 3 impressions.
    const Case cases[] = {
        {"every refresh loads", {}, 3, 0, 4},
        {"the second refresh finds no ad", {AdLoadOutcome::Success, AdLoadOutcome::NoFill}, 2, 1, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Ads().SetBannerWidth(kBanner, 325);
        ShowLoaded(AdFormat::Banner, kBanner, AdViewPosition::BottomCenter);
        // The outcomes are queued after the first load is in, so they fall to the refreshes, in
        // order.
        for (AdLoadOutcome outcome : c.refreshes) Ads().ScriptNextLoad(kBanner, outcome);
        // 95 s takes in the refreshes due at about 30, 60 and 90 s, with time for the last load to
        // answer, and ends before a fourth.
        StepSeconds(95);
        EXPECT_EQ(Count("loaded"), c.loaded);
        EXPECT_EQ(Count("loadFailed"), c.failed);
        EXPECT_EQ(Count("revenue"), c.impressions) << "the first impression and one per refresh";
        EXPECT_TRUE(AdViews::ScreenRectOf(kBanner)) << "a failed refresh keeps the ad it had";

        Ads().HideView(kBanner);
        EXPECT_FALSE(AdViews::ScreenRectOf(kBanner));
        events.clear();
        // Longer than two refresh intervals, so a refresh that went on while hidden would leave an
        // event.
        StepSeconds(65);
        EXPECT_TRUE(events.empty()) << "a hidden banner does not refresh";
    }
}

TEST_F(AdViewsTest, AFailedViewLoadsAgainByItself) {
    // Creating the view starts its load, so the outcome has to be scripted first.
    Ads().ScriptNextLoad(kMrec, AdLoadOutcome::NetworkError);
    Ads().CreateView(AdFormat::MediumRectangle, kMrec, AdViewPosition::Centered);
    // The request to show is made before there is an ad and stays in force: the later load brings
    // the view up and pays without another ShowView.
    Ads().ShowView(kMrec);
    StepSeconds(3.2);
    EXPECT_EQ(events, std::vector<std::string>{"loadFailed mrec"});
    EXPECT_FALSE(AdViews::ScreenRectOf(kMrec)) << "nothing to show yet";
    // 30 s until the retry, then 3.2 s for its load to answer.
    StepSeconds(30 + 3.2);
    EXPECT_EQ(events, (std::vector<std::string>{"loadFailed mrec", "loaded mrec", "revenue mrec"}));
    EXPECT_TRUE(AdViews::ScreenRectOf(kMrec));
}

TEST_F(AdViewsTest, ATapOnAShownViewReachesTheAdAndNotTheButtonUnderIt) {
    engine::Canvas* canvas = engine::Canvas::Create("HUD");
    engine::RectTransform* cover = engine::RectTransform::Create("Cover", canvas->GetRectTransform());
    // Stretches the button over the whole canvas, so both tap points lie on it.
    cover->SetAnchors({0, 0}, {1, 1});
    cover->GetGameObject().AddComponent<engine::Image>();
    int gameClicks = 0;
    cover->GetGameObject().AddComponent<engine::Button>()->onClick.AddListener([&] { ++gameClicks; });
    ShowLoaded(AdFormat::Banner, kBanner, AdViewPosition::BottomCenter);
    StepFrames(5);
    events.clear();

    const std::optional<ScreenRect> banner = AdViews::ScreenRectOf(kBanner);
    ASSERT_TRUE(banner);
    struct Case {
        const char* name;
        glm::vec2 point;
        // Both click counts are running totals over the cases, so the second case still expects
        // the one ad click of the first.
        int adClicks;
        int gameClicks;
    };
    const Case cases[] = {
        {"on the banner", {banner->x + banner->width / 2, banner->y + banner->height / 2}, 1, 0},
        {"above it", {banner->x + banner->width / 2, banner->y + banner->height + 5}, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Input::QueuePointerDown(c.point);
        StepFrames(1);
        // Checked while the pointer is down: the game sees no pointer in the first case and one in
        // the second.
        EXPECT_EQ(engine::Input::Pointers().empty(), c.gameClicks == 0)
            << "a pointer on the ad is not the game's";
        // A drift of 2 pixels between press and release still counts as a tap, for the ad and for
        // the button.
        engine::Input::QueuePointerMove(c.point + glm::vec2(2, 0));
        StepFrames(1);
        engine::Input::QueuePointerUp(c.point + glm::vec2(2, 0));
        StepFrames(5);
        EXPECT_EQ(Count("clicked banner"), c.adClicks);
        EXPECT_EQ(gameClicks, c.gameClicks);
    }
}

}  // namespace
