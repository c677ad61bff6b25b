/*
 * Implements the day-level steps of a play test on top of the single gestures and tasks. Both
 * waits report a test failure and return false when time runs out.
 */
#include "support/play_driver.h"

#include "content/scenes.h"
#include "platform/core/scene_manager.h"
#include "shop/shop.h"
#include "store/controller/gameplay.h"
#include "store/daycycle/daily_stats.h"

namespace testsupport {

bool PlayTest::StartGame() {
    if (!engine::SceneManager::LoadSceneNow(content::kStartupScene)) return false;
    return Await(
        "splash", "the store did not load", [] { return QV_Gameplay::Instance() && QV_Shop::Instance(); },
        12);
}

bool PlayTest::ServeUntilTheReport(double seconds) {
    // Dereferenced unchecked, so StartGame must have succeeded first.
    const QV_Gameplay& store = *QV_Gameplay::Instance();
    for (double waited = 0; !ReportShown(); waited += 0.5) {
        if (waited > seconds) {
            ADD_FAILURE() << "serve until the report: no report after " << seconds << " s";
            return false;
        }
        // A waiting customer is served only once items are counted; otherwise time just moves on.
        if (!store.checkingCustomer.empty() && store.itemsCount > 0) {
            if (!ServeHead("serve until the report")) return false;
        } else {
            StepSeconds(0.5);
        }
    }
    return true;
}

bool PlayTest::ReportShown() {
    const QV_DailyStats* day = QV_DailyStats::Instance();
    // Without a daily stats instance the report counts as not shown.
    return day && Active(day->uiElements.dailyStatsPanel);
}

}  // namespace testsupport
