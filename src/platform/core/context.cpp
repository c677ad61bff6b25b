#include "platform/core/context.h"

#include "platform/app/log.h"
#include "platform/core/game_object.h"
#include "platform/core/lifecycle.h"

namespace engine {
namespace {
EngineContext* gContext = nullptr;
}

EngineContext::EngineContext() = default;

EngineContext::~EngineContext() {
    // Tear down as an application quits: every behaviour gets OnDisable and OnDestroy while
    // this context is current, then objects are freed.
    EngineContext* previous = SetContext(this);
    scheduler.Clear();
    LifecycleAccess::DestroyScene(*this, true);
    objects.clear();
    scheduler.Clear();
    SetContext(previous == this ? nullptr : previous);
}

EngineContext& Ctx() {
    if (!gContext) {
        // Never crash on a missing context; keep one for the rest of the process.
        Debug::LogError("no engine context is set; starting a default one");
        gContext = new EngineContext();
    }
    return *gContext;
}

bool HasContext() { return gContext != nullptr; }

EngineContext* SetContext(EngineContext* context) {
    EngineContext* previous = gContext;
    gContext = context;
    return previous;
}

ScopedContext::ScopedContext() : context_(std::make_unique<EngineContext>()), previous_(SetContext(context_.get())) {}

ScopedContext::~ScopedContext() {
    context_.reset();
    SetContext(previous_);
}

}  // namespace engine
