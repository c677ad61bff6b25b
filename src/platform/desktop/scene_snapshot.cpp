/*
 * Walks the context's objects once and sorts their live components into lists of raw pointers for
 * the drawer. KindOf names the broad kind of a component from its runtime class and remembers the
 * answer, so the walk pays for the casts only the first time a class turns up. Collect then
 * applies the test of each kind before keeping the pointer; the scene goes on owning the
 * components.
 */
#include "platform/desktop/scene_snapshot.h"

#include "platform/core/context.h"
#include "platform/core/game_object.h"
#include "platform/render/light.h"
#include "platform/render/line_renderer.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/outline.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"

#include <typeindex>
#include <typeinfo>
#include <unordered_map>

namespace engine {
namespace {

// What the drawer takes a component for, by its class.
enum class Kind { Other, Mesh, Line, Outline, Light, Graphic };

// Found once per class (the snapshot runs on the main thread alone): the classes of a scene are
// few, its components many, and most are none of these.
Kind KindOf(const Component& component) {
    static std::unordered_map<std::type_index, Kind> kinds;
    // typeid on the reference gives the component's own class, so a class derived from
    // MeshRenderer gets its own entry, found by the casts below to be Mesh. A class that matches
    // none keeps Other and is not tried again.
    const auto [at, added] = kinds.try_emplace(std::type_index(typeid(component)), Kind::Other);
    if (added) {
        if (dynamic_cast<const MeshRenderer*>(&component))
            at->second = Kind::Mesh;
        else if (dynamic_cast<const LineRenderer*>(&component))
            at->second = Kind::Line;
        else if (dynamic_cast<const Outline*>(&component))
            at->second = Kind::Outline;
        else if (dynamic_cast<const Light*>(&component))
            at->second = Kind::Light;
        else if (dynamic_cast<const Graphic*>(&component))
            at->second = Kind::Graphic;
    }
    return at->second;
}

}  // namespace

SceneSnapshot SceneSnapshot::Collect() {
    SceneSnapshot snapshot;
    for (const auto& object : Ctx().objects) {
        // An inactive or dying object drops out here with all its components.
        if (object->IsDestroying() || !object->ActiveInHierarchy()) continue;
        for (const auto& component : object->Components()) {
            Component* c = component.get();
            if (c->IsDestroying()) continue;
            switch (KindOf(*c)) {
                case Kind::Mesh: {
                    auto* mesh = static_cast<MeshRenderer*>(c);
                    // A mesh is required because ShadowMap::Render dereferences SharedMesh()
                    // without checking it.
                    if (mesh->Enabled() && mesh->SharedMesh()) snapshot.meshes.push_back(mesh);
                    break;
                }
                case Kind::Line: {
                    auto* line = static_cast<LineRenderer*>(c);
                    // Fewer than two positions make no segment to draw.
                    if (line->Enabled() && line->PositionCount() >= 2) snapshot.lines.push_back(line);
                    break;
                }
                case Kind::Outline: {
                    auto* outline = static_cast<Outline*>(c);
                    if (outline->Enabled()) snapshot.outlines.push_back(outline);
                    break;
                }
                case Kind::Light: {
                    auto* light = static_cast<Light*>(c);
                    // The first match in walk order stays the sun; later directional lights are
                    // passed over.
                    if (light->Enabled() && light->type == LightType::Directional && !snapshot.sun)
                        snapshot.sun = light;
                    break;
                }
                case Kind::Graphic: {
                    auto* graphic = static_cast<Graphic*>(c);
                    const RectTransform* rect = RectTransform::Find(*object);
                    // A graphic whose object has no RectTransform is left out, as is one with a
                    // root canvas.
                    if (graphic->Enabled() && rect && !rect->RootCanvas())
                        snapshot.worldGraphics.push_back(graphic);
                    break;
                }
                case Kind::Other:
                    break;
            }
        }
    }
    return snapshot;
}

}  // namespace engine
