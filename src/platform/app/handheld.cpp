/*
 * Keeps a count per context that Vibrate raises by one and VibrationCount reads back; no hardware
 * is driven.
 */
#include "platform/app/handheld.h"

#include "platform/core/context.h"

namespace engine {
namespace {

struct HandheldState {
    int vibrations = 0;
};

}  // namespace

void Handheld::Vibrate() {
    ++Ctx().Module<HandheldState>().vibrations;
}

int Handheld::VibrationCount() {
    return Ctx().Module<HandheldState>().vibrations;
}

}  // namespace engine
