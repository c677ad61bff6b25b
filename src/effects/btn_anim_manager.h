#pragma once
// A row of buttons behaving as a radio group: pressing one selects it (pressed sprite, shrink
// and an optional shift) and returns the others to normal; hovering a button that is not
// pressed grows it, leaving restores it. The motion eases from the current value each frame
// and snaps to its target after 0.9 of the animation time (game time).

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

#include <glm/vec3.hpp>

#include <vector>

class BtnAnim;

/// How a selected or hovered button moves besides scaling.
enum class AnimType {
    ScaleOnly = 0,
    ScaleMoveLeft = 1,
    ScaleMoveRight = 2,
    ScaleMoveUp = 3,
    ScaleMoveDown = 4
};

class BtnAnimManager : public engine::Behaviour {
public:
    float moveDis = 10;
    float animTime = 1;
    AnimType animType = AnimType::ScaleOnly;
    std::vector<engine::Ref<BtnAnim>> animList;

    /// Selects a button of the group (wired to each button's pointer-down on the first frame).
    void OnSelect(BtnAnim* btnAnim);
    /// Pointer enter and exit of a button.
    void OnHover(BtnAnim* btnAnim);
    void OnExit(BtnAnim* btnAnim);
    /// The button's current world position moved by `moveDis` in the direction of `animType`.
    glm::vec3 GetPosition(const BtnAnim& btnAnim) const;

protected:
    void Start() override;

private:
    /// animIndex 0 normal, 1 hover, 2 pressed.
    static engine::Routine ManageAnim(BtnAnimManager* self, engine::Ref<BtnAnim> btnAnim, float time,
                                      int animIndex);
    void StartAnim(BtnAnim& btnAnim, int animIndex);

    engine::Ref<BtnAnim> preBtn;
};
