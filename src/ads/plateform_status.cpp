/*
 * Compares the running platform with the component's own once, in Awake; a platform other than
 * `Ios` counts as `Android`.
 */
#include "ads/plateform_status.h"

#include "platform/core/game_object.h"
#include "platform/services/services.h"

namespace {

PlateformType RunningPlateform() {
    return engine::Services::Platform() == engine::EmulatedPlatform::Ios ? PlateformType::Ios
                                                                         : PlateformType::Android;
}

}  // namespace

void PlateformStatus::Awake() {
    GetGameObject().SetActive(visiblePlateform == RunningPlateform());
}
