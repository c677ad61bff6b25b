// Ray casts against a store-sized scene: 300 box colliders on a grid, 1,000 rays per iteration
// (with the automatic sync before each ray, without it, and with one box moved before each ray,
// as walking customers and carried cartons move between the aim's rays); and one frame of fixed
// steps with 30 falling crates and a trigger.

#include "platform/core/engine.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

std::vector<engine::Transform*> BuildGrid() {
    std::vector<engine::Transform*> boxes;
    for (int i = 0; i < 300; ++i) {
        auto* go = engine::GameObject::Create("box");
        go->GetTransform().SetPosition(
            {static_cast<float>(i % 20) * 2.0f, 0.5f, static_cast<float>(i / 20) * 2.0f});
        go->AddComponent<engine::BoxCollider>()->size = glm::vec3(1.0f);
        if (i % 7 == 0) go->SetLayer(engine::Physics::kIgnoreRaycastLayer);
        boxes.push_back(&go->GetTransform());
    }
    return boxes;
}

// Rays from above the grid, looking down and forward at every part of it.
std::vector<std::pair<glm::vec3, glm::vec3>> MakeRays() {
    std::vector<std::pair<glm::vec3, glm::vec3>> rays;
    for (int i = 0; i < 1000; ++i) {
        const glm::vec3 origin(static_cast<float>(i % 40), 1.7f, static_cast<float>((i / 40) % 30) - 2.0f);
        rays.emplace_back(origin, glm::vec3(0.3f, -0.2f, 1.0f));
    }
    return rays;
}

// 60 crates at rest on the floor, each a body with a box: the cartons of a busy store.
void AddRestingCrates() {
    auto* floor = engine::GameObject::Create("floor");
    floor->GetTransform().SetPosition({20, -0.5f, 15});
    floor->AddComponent<engine::BoxCollider>()->size = {60, 1, 60};
    for (int i = 0; i < 60; ++i) {
        auto* crate = engine::GameObject::Create("crate");
        crate->GetTransform().SetPosition(
            {1.0f + static_cast<float>(i % 20) * 2.0f, 0.3f, 40.0f + static_cast<float>(i / 20) * 2.0f});
        crate->AddComponent<engine::BoxCollider>()->size = glm::vec3(0.6f);
        crate->AddComponent<engine::Rigidbody>();
    }
    for (int i = 0; i < 120; ++i) engine::FrameLoop::RunFrame(1.0 / 50.0);
}

void RunRays(benchmark::State& state, bool autoSync, bool moveOne = false, bool crates = false) {
    engine::ScopedContext context;
    const std::vector<engine::Transform*> boxes = BuildGrid();
    if (crates) AddRestingCrates();
    engine::Physics::SetAutoSyncTransforms(autoSync);
    engine::Physics::SyncTransforms();
    const auto rays = MakeRays();
    int hits = 0;
    std::size_t moved = 0;
    engine::RaycastHit hit;
    for (auto _ : state) {
        for (const auto& [origin, direction] : rays) {
            if (moveOne) {
                // Up and down by a centimetre, a different box each time.
                engine::Transform& box = *boxes[moved++ % boxes.size()];
                glm::vec3 position = box.LocalPosition();
                position.y = position.y == 0.5f ? 0.51f : 0.5f;
                box.SetLocalPosition(position);
            }
            hits += engine::Physics::Raycast(origin, direction, hit, 5.0f);
        }
    }
    benchmark::DoNotOptimize(hits);
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(rays.size()));
}

void BM_1000RaysAgainst300Boxes(benchmark::State& state) {
    RunRays(state, true);
}
BENCHMARK(BM_1000RaysAgainst300Boxes)->Unit(benchmark::kMicrosecond);

void BM_1000RaysAgainst300BoxesWithoutAutoSync(benchmark::State& state) {
    RunRays(state, false);
}
BENCHMARK(BM_1000RaysAgainst300BoxesWithoutAutoSync)->Unit(benchmark::kMicrosecond);

void BM_1000RaysAgainst300BoxesOneMovedBeforeEachRay(benchmark::State& state) {
    RunRays(state, true, true);
}
BENCHMARK(BM_1000RaysAgainst300BoxesOneMovedBeforeEachRay)->Unit(benchmark::kMicrosecond);

void BM_1000RaysAgainst300BoxesAnd60RestingCrates(benchmark::State& state) {
    RunRays(state, true, false, true);
}
BENCHMARK(BM_1000RaysAgainst300BoxesAnd60RestingCrates)->Unit(benchmark::kMicrosecond);

void BM_PhysicsFrameWith300BoxesAnd30Crates(benchmark::State& state) {
    engine::ScopedContext context;
    BuildGrid();
    auto* floor = engine::GameObject::Create("floor");
    floor->GetTransform().SetPosition({20, -0.5f, 15});
    floor->AddComponent<engine::BoxCollider>()->size = {60, 1, 60};
    auto* zone = engine::GameObject::Create("zone");
    zone->GetTransform().SetPosition({10, 1, 10});
    auto* trigger = zone->AddComponent<engine::BoxCollider>();
    trigger->size = glm::vec3(6);
    trigger->isTrigger = true;
    std::vector<engine::Rigidbody*> crates;
    for (int i = 0; i < 30; ++i) {
        auto* crate = engine::GameObject::Create("crate");
        crate->GetTransform().SetPosition(
            {1.0f + static_cast<float>(i % 10) * 2.0f, 3.0f, 1.0f + static_cast<float>(i / 10) * 2.0f});
        crate->AddComponent<engine::BoxCollider>()->size = glm::vec3(0.6f);
        crates.push_back(crate->AddComponent<engine::Rigidbody>());
    }
    // The crates keep falling (they are lifted back now and then), so the step has work to do.
    int frame = 0;
    for (auto _ : state) {
        if (++frame % 120 == 0)
            for (auto* crate : crates)
                crate->GetTransform().SetPosition(crate->GetTransform().Position() + glm::vec3(0, 2, 0));
        engine::FrameLoop::RunFrame(1.0 / 50.0);
    }
}
BENCHMARK(BM_PhysicsFrameWith300BoxesAnd30Crates)->Unit(benchmark::kMicrosecond);

}  // namespace
