#pragma once
// Everything a game component usually needs from the engine core, in one include.

#include "platform/core/assert.h"
#include "platform/core/behaviour.h"
#include "platform/core/event.h"
#include "platform/core/frame_loop.h"
#include "platform/core/game_object.h"
#include "platform/core/layers.h"
#include "platform/core/objects.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/core/scene_event.h"
#include "platform/core/scene_manager.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
