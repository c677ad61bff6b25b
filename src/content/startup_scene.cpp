/*
 * Builds the splash canvas in code, then a QV_Splash component that is given the loading bar's
 * slider to drive. The bar is display-only, and the background, title and bar images let pointers
 * through. The outside services' object is built last, beside the canvas and not under it.
 */
#include "content/startup_scene.h"

#include "content/startup_services.h"
#include "content/ui_effects.h"
#include "platform/ui/ui.h"
#include "state/splash.h"

namespace content {
namespace {

// Makes the rect cover its parent at any size, and returns it so that creating and stretching fit
// in one expression.
engine::RectTransform* Stretch(engine::RectTransform* rect) {
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({0, 0});
    return rect;
}

// The fill sits in its own stretched area inside the bar, and the slider on the bar is pointed at
// it.
engine::Slider* BuildLoadingBar(engine::RectTransform& parent) {
    using namespace engine;
    RectTransform* bar = RectTransform::Create("LoadingBar", parent);
    bar->SetAnchors({0.5f, 0.2f}, {0.5f, 0.2f});
    bar->SetSizeDelta({900, 36});
    auto* back = bar->GetGameObject().AddComponent<Image>();
    back->color = {0.12f, 0.16f, 0.2f, 1};
    back->raycastTarget = false;

    RectTransform* fillArea = Stretch(RectTransform::Create("FillArea", *bar));
    RectTransform* fill = Stretch(RectTransform::Create("Fill", *fillArea));
    auto* fillImage = fill->GetGameObject().AddComponent<Image>();
    fillImage->color = {0.3f, 0.78f, 0.38f, 1};
    fillImage->raycastTarget = false;

    auto* slider = bar->GetGameObject().AddComponent<Slider>();
    slider->SetInteractable(false);
    slider->SetMinValue(0);
    slider->SetMaxValue(1);
    slider->SetFillRect(fill);
    // Set after the range, and without notifying, so building the bar raises no value change.
    slider->SetValueWithoutNotify(0);
    return slider;
}

}  // namespace

void BuildStartupScene() {
    using namespace engine;
    Canvas* canvas = Canvas::Create("SplashCanvas");
    RectTransform& root = canvas->GetRectTransform();

    RectTransform* background = Stretch(RectTransform::Create("Background", root));
    auto* backgroundImage = background->GetGameObject().AddComponent<Image>();
    backgroundImage->color = {0.95f, 0.62f, 0.2f, 1};
    backgroundImage->raycastTarget = false;

    RectTransform* title = RectTransform::Create("Title", root);
    title->SetAnchors({0.5f, 0.6f}, {0.5f, 0.6f});
    title->SetSizeDelta({1400, 220});
    auto* titleText = title->GetGameObject().AddComponent<Text>();
    titleText->text = "<b>BREVANT</b>";
    titleText->fontSize = 160;
    titleText->alignment = TextAnchor::MiddleCenter;
    titleText->color = {1, 1, 1, 1};
    titleText->raycastTarget = false;

    auto* splash = GameObject::Create("Splash")->AddComponent<QV_Splash>();
    splash->loadingSlider = BuildLoadingBar(root);
    // Shares the bar's anchor. The bar reaches 450 to the right of it, so the spinner's centre at
    // 500 lies 50 past the bar's end.
    AddSpinner(root, {0.5f, 0.2f}, {500, 0}, 60);
    splash->splashTime = 6;

    // Runs at each build of this scene, so loading it again makes a second services object.
    BuildServicesObject();
}

}  // namespace content
