#pragma once
// The door or lid shared by the shelf blocks of one furniture piece: it opens while a block is
// aimed at or used and closes a moment after the last holder lets go, by playing its
// animator's open and close states.

#include "platform/animation/animator.h"
#include "platform/core/behaviour.h"

#include <string>

class QV_ContainerAnim : public engine::Behaviour {
public:
    engine::Ref<engine::Animator> myAnimator;
    /// The animator's states that open and close the door.
    std::string openAnim;
    std::string closeAnim;
    /// Seconds of real time between letting go and closing.
    float closeDeay = 0.1f;

    bool IsPlaying() const { return isPlaying; }
    int OpenCountValue() const { return openCount; }
    /// Whether the door is shown open: the last of openAnim and closeAnim played (or that
    /// would have been, without an animator) was openAnim.
    bool IsShownOpen() const { return shownOpen; }

    void OpenCount(int amount) { openCount += amount; }
    void OpenAnim();
    void CloseAnim();

private:
    static engine::Routine CloseCheck(QV_ContainerAnim* self);

    bool isPlaying = false;
    int openCount = 0;
    bool checkPending = false;
    bool shownOpen = false;
};
