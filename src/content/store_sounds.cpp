// The store's sound sources: the background music, the effects source and the purchase source.

#include "content/store_scene_parts.h"
#include "platform/audio/audio_clips.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "store/controller/gameplay.h"

namespace content {

void BuildStoreSounds(QV_Gameplay& gameplay) {
    using namespace engine;
    Transform* root = &GameObject::Create("Sounds")->GetTransform();
    // Makes one source under the "Sounds" object. A null clip name leaves the source without a
    // clip.
    auto source = [&](const char* name, const char* clip, bool loop) {
        auto* audio = GameObject::Create(name, root)->AddComponent<AudioSource>();
        // Holds for the music too: looping only makes it repeat once something has started it.
        audio->SetPlayOnAwake(false);
        audio->SetLoop(loop);
        if (clip) audio->SetClip(AudioClips::Get(clip));
        return audio;
    };
    GameplaySounds& sounds = gameplay.gameplaySounds;
    sounds.bgMusic = source("BgMusic", "bgMusic", true);
    // Has no clip of its own, unlike the two sources around it.
    sounds.defaultSfx = source("DefaultSfx", nullptr, false);
    sounds.purchaseSfx = source("PurchaseSfx", "purchaseSfx", false);
    // From here on the fields hold clips, not sources. The string is the lookup key, so renaming a
    // field does not affect which clip is fetched, while changing a string does, even where its
    // spelling looks odd.
    sounds.cashPanelSfx = AudioClips::Get("cashPanelSfx");
    sounds.cardPanelSfx = AudioClips::Get("cardPanelSfx");
    sounds.itemScanSfx = AudioClips::Get("itemScanSfx");
    sounds.seletionSfx = AudioClips::Get("seletionSfx");
    sounds.appearSfx = AudioClips::Get("appearSfx");
    sounds.errorSfx = AudioClips::Get("errorSfx");
    sounds.swishSfx = AudioClips::Get("swishSfx");
    sounds.clickSfx = AudioClips::Get("clickSfx");
    sounds.taskSfx = AudioClips::Get("taskSfx");
    sounds.itemSfx = AudioClips::Get("itemSfx");
    sounds.cartSfx = AudioClips::Get("cartSfx");
    sounds.centSfx = AudioClips::Get("centSfx");
    sounds.numSfx = AudioClips::Get("numSfx");
}

}  // namespace content
