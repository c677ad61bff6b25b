#include "platform/desktop/scene_snapshot.h"

#include "platform/core/context.h"
#include "platform/core/game_object.h"
#include "platform/render/light.h"
#include "platform/render/line_renderer.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/outline.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"

namespace engine {

SceneSnapshot SceneSnapshot::Collect() {
    SceneSnapshot snapshot;
    for (const auto& object : Ctx().objects) {
        if (object->IsDestroying() || !object->ActiveInHierarchy()) continue;
        for (const auto& component : object->Components()) {
            Component* c = component.get();
            if (c->IsDestroying()) continue;
            if (auto* mesh = dynamic_cast<MeshRenderer*>(c)) {
                if (mesh->Enabled() && mesh->SharedMesh()) snapshot.meshes.push_back(mesh);
            } else if (auto* line = dynamic_cast<LineRenderer*>(c)) {
                if (line->Enabled() && line->PositionCount() >= 2) snapshot.lines.push_back(line);
            } else if (auto* outline = dynamic_cast<Outline*>(c)) {
                if (outline->Enabled()) snapshot.outlines.push_back(outline);
            } else if (auto* light = dynamic_cast<Light*>(c)) {
                if (light->Enabled() && light->type == LightType::Directional && !snapshot.sun)
                    snapshot.sun = light;
            } else if (auto* graphic = dynamic_cast<Graphic*>(c)) {
                const RectTransform* rect = RectTransform::Find(*object);
                if (graphic->Enabled() && rect && !rect->RootCanvas())
                    snapshot.worldGraphics.push_back(graphic);
            }
        }
    }
    return snapshot;
}

}  // namespace engine
