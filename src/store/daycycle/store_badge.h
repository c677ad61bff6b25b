#pragma once
// The open-or-closed sign of the store. Turning it comes with the day cycle.

#include "platform/core/behaviour.h"

class QV_StoreBadge : public engine::Behaviour {
public:
    /// True while the store is open.
    bool IsStorOpen() const { return storeStatus; }

private:
    bool storeStatus = false;
};
