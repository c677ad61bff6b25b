/*
 * Attaches effect components to interface objects and fills in their fields from code. The
 * entrance and button helpers work on objects the caller has already built, while the spinner
 * helper builds its own. A button group is linked both ways: the manager lists the buttons, and
 * the buttons' pointer events call back into the manager.
 */
#include "content/ui_effects.h"

#include "content/hud_widgets.h"
#include "effects/btn_anim.h"
#include "effects/rotate_circle.h"
#include "platform/core/engine.h"
#include "platform/ui/ui.h"

namespace content {

using namespace engine;

UIAnimationsManager& AddEntrance(GameObject& panel, ItemList items, const EntranceStyle& style,
                                 ItemList fixedItems) {
    auto* anim = panel.AddComponent<UIAnimationsManager>();
    anim->scaleAbleItems = std::move(items);
    anim->nonScaleAbleItems = std::move(fixedItems);
    anim->scaleTime = style.scaleTime;
    anim->nextScaleDelay = style.nextScaleDelay;
    anim->_easeType = style.ease;
    anim->ignoreTime = style.ignoreTime;
    return *anim;
}

ItemList ChildItems(const Transform& parent) {
    ItemList items;
    for (Transform* child : parent.Children()) items.emplace_back(&child->GetGameObject());
    return items;
}

BtnAnimManager& AddButtonGroup(GameObject& bar, const std::vector<GameObject*>& buttons, AnimType type,
                               float moveDis, float animTime, const std::string& defaultSprite,
                               const std::string& pressedSprite) {
    auto* group = bar.AddComponent<BtnAnimManager>();
    group->animType = type;
    group->moveDis = moveDis;
    group->animTime = animTime;
    const Ref<BtnAnimManager> groupRef(group);
    for (GameObject* button : buttons) {
        auto* anim = button->AddComponent<BtnAnim>();
        anim->btnImg = button->GetComponent<Image>();
        anim->defaultSprite = defaultSprite;
        anim->pressedSprite = pressedSprite;
        // Must follow the image and sprite assignments, because it copies one of the two sprites
        // into the image.
        anim->SetState();
        group->animList.emplace_back(anim);
        auto* trigger = button->GetComponent<EventTrigger>();
        // An existing trigger is reused, so handlers already wired to the button stay in place.
        if (!trigger) trigger = button->AddComponent<EventTrigger>();
        const Ref<BtnAnim> animRef(anim);
        // Pointer-down is not wired here: BtnAnimManager::Start adds it from animList, so the list
        // must be filled before Start runs.
        trigger->GetEntry(EventTriggerType::PointerEnter)
            .AddCall(Ref<Object>(group), [groupRef, animRef](const PointerEventData&) {
                if (BtnAnimManager* g = groupRef.Get()) g->OnHover(animRef.Get());
            });
        trigger->GetEntry(EventTriggerType::PointerExit)
            .AddCall(Ref<Object>(group), [groupRef, animRef](const PointerEventData&) {
                if (BtnAnimManager* g = groupRef.Get()) g->OnExit(animRef.Get());
            });
    }
    return *group;
}

// The tick is a child of the ring and turns with it. For a size of 48 it is 8 wide and 12 high,
// placed 6 below the middle of the ring's top edge.
GameObject& AddSpinner(RectTransform& parent, glm::vec2 anchor, glm::vec2 position, float size) {
    RectTransform* rect = Rect("Spinner", parent, anchor, position, {size, size});
    Panel(*rect, {1, 1, 1, 0.9f}, false)->sprite = "ring";
    // A tick on the ring shows the turn.
    Panel(*Rect("Tick", *rect, {0.5f, 1}, {0, -size / 8}, {size / 6, size / 4}), {0.3f, 0.78f, 0.38f, 1},
          false);
    auto* rotate = rect->GetGameObject().AddComponent<RotateCircle>();
    rotate->_Target = &rect->GetGameObject();
    rotate->rotationSpeed = 180;
    return rect->GetGameObject();
}

}  // namespace content
