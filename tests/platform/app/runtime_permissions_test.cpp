// The simulated runtime permission: granted a while after a request and remembered across a
// restart through the data folder; one held from the start needs no request.

#include "platform/app/runtime_permissions.h"
#include "support/engine_fixture.h"

namespace {

constexpr const char* kNotifications = "android.permission.POST_NOTIFICATIONS";

class RuntimePermissionsTest : public testsupport::EngineTest {};

TEST_F(RuntimePermissionsTest, GrantedAfterARequestAndRememberedAfterARestart) {
    {
        engine::SimulatedRuntimePermissions permissions(
            {.held = {}, .grantOnRequest = true, .grantSeconds = 1});
        EXPECT_FALSE(permissions.HasPermission(kNotifications));
        permissions.RequestPermission(kNotifications);
        StepSeconds(0.9);
        EXPECT_FALSE(permissions.HasPermission(kNotifications));
        StepSeconds(0.2);
        EXPECT_TRUE(permissions.HasPermission(kNotifications));
    }
    RestartEngine();
    engine::SimulatedRuntimePermissions again({});
    EXPECT_TRUE(again.HasPermission(kNotifications));
}

TEST_F(RuntimePermissionsTest, RefusedRequestOrHeldPermission) {
    engine::SimulatedRuntimePermissions refusing(
        {.held = {"other"}, .grantOnRequest = false, .grantSeconds = 1});
    refusing.RequestPermission(kNotifications);
    StepSeconds(2);
    EXPECT_FALSE(refusing.HasPermission(kNotifications));
    EXPECT_TRUE(refusing.HasPermission("other"));
}

}  // namespace
