#pragma once
// Shows its object only on one platform: at creation it sets the object active exactly when
// `visiblePlateform` is the platform the build runs on (the one the engine emulates).

#include "ads/ads_types.h"
#include "platform/core/behaviour.h"

class PlateformStatus : public engine::Behaviour {
public:
    PlateformStatus() = default;
    /// The scene's value, given at creation since Awake reads it.
    explicit PlateformStatus(PlateformType visible) : visiblePlateform(visible) {}

    PlateformType visiblePlateform = PlateformType::Android;

protected:
    void Awake() override;
};
