#include "content/ui_effects.h"

#include "effects/btn_anim.h"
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
        anim->SetState();
        group->animList.emplace_back(anim);
        auto* trigger = button->GetComponent<EventTrigger>();
        if (!trigger) trigger = button->AddComponent<EventTrigger>();
        const Ref<BtnAnim> animRef(anim);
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

}  // namespace content
