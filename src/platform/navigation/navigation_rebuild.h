#pragma once
// The request to rebuild the store's navigation mesh after furniture was placed or the room
// was rebuilt: the mesh is rebuilt at the end of the frame (NavMesh), once however many
// requests and changes the frame had.

namespace engine {

class NavigationRebuild {
public:
    /// Furniture was placed, moved or rebuilt: the walkable area may have changed.
    static void FurnitureMoved();
    /// Requests made in this context so far.
    static int RequestCount();
};

}  // namespace engine
