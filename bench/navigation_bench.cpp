// The store's navigation mesh: the rebuild at the end of the frame after a furniture piece
// moved, a full rebuild, and one corner path across the store.

#include "content/scenes.h"
#include "platform/core/engine.h"
#include "platform/core/frame_loop.h"
#include "platform/input/pointer_dispatch.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/navigation/navigation_rebuild.h"
#include "store_bench_support.h"

#include "state/game_manager.h"
#include "state/save_data.h"
#include "store/controller/gameplay.h"
#include "store/furniture/items_container.h"

#include <benchmark/benchmark.h>

namespace {

// The store scene loaded headless, with its first frames run and its mesh built.
class StoreScene {
public:
    StoreScene() {
        benchsupport::StartStore();
        engine::NavMesh::Rebuild();
    }
    QV_ItemsContainer* FirstPiece() const {
        for (const auto& ref : QV_Gameplay::Instance()->itemsContainers)
            if (QV_ItemsContainer* piece = ref.Get()) return piece;
        return nullptr;
    }

private:
    engine::ScopedContext context_;
};

}  // namespace

static void BM_NavMeshRebuildAfterFurnitureMoved(benchmark::State& state) {
    StoreScene scene;
    QV_ItemsContainer* piece = scene.FirstPiece();
    if (!piece) {
        state.SkipWithError("no furniture piece in the store");
        return;
    }
    engine::Transform& transform = piece->GetTransform();
    const glm::vec3 home = transform.Position();
    int moves = 0;
    for (auto _ : state) {
        // Half a metre over and back, as a placed piece moves.
        transform.SetPosition(home + glm::vec3((++moves % 2) * 0.5f, 0, 0));
        engine::NavigationRebuild::FurnitureMoved();
        engine::FrameLoop::RunFrame(1.0 / 60.0);
    }
    state.counters["builds"] = engine::NavMesh::BuildCount();
}
BENCHMARK(BM_NavMeshRebuildAfterFurnitureMoved)->Unit(benchmark::kMillisecond);

static void BM_StoreFrameWithoutNavigationChanges(benchmark::State& state) {
    StoreScene scene;
    for (auto _ : state) engine::FrameLoop::RunFrame(1.0 / 60.0);
}
BENCHMARK(BM_StoreFrameWithoutNavigationChanges)->Unit(benchmark::kMillisecond);

static void BM_NavMeshFullRebuild(benchmark::State& state) {
    StoreScene scene;
    for (auto _ : state) engine::NavMesh::Rebuild();
}
BENCHMARK(BM_NavMeshFullRebuild)->Unit(benchmark::kMillisecond);

static void BM_NavMeshPathAcrossTheStore(benchmark::State& state) {
    StoreScene scene;
    const glm::vec3 from = QV_Gameplay::Instance()->leftSpawnPoint.Get()->Position();
    const glm::vec3 to{-5.5f, 0, 12.5f};
    engine::NavMeshPath path;
    for (auto _ : state) {
        engine::NavMesh::CalculatePath(from, to, path);
        benchmark::DoNotOptimize(path.corners.data());
    }
    state.counters["corners"] = static_cast<double>(path.corners.size());
    state.counters["complete"] = path.status == engine::NavMeshPathStatus::Complete;
}
BENCHMARK(BM_NavMeshPathAcrossTheStore)->Unit(benchmark::kMicrosecond);
