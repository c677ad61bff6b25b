// The settings panel of the store's HUD and the top-level button that opens it. The panel
// covers the whole screen, so nothing behind it takes a tap while it is open: the sound, music
// and vibration switches (the first two with on and off images), the graphics button with one
// marker per level, the sensitivity slider between its -0.1 and +0.1 buttons, the ten language
// buttons, the four link buttons and the close button.

#include "content/hud_widgets.h"
#include "content/store_scene_parts.h"
#include "platform/core/engine.h"
#include "platform/ui/ui.h"
#include "store/controller/gameplay.h"

#include <array>

namespace content {

using namespace engine;

namespace {

constexpr float kLowestSensitivity = 0.2f;
constexpr float kHighestSensitivity = 2.0f;
constexpr float kSensitivityStep = 0.1f;
constexpr glm::vec4 kOnColour{0.3f, 0.8f, 0.4f, 1};
constexpr glm::vec4 kOffColour{0.8f, 0.3f, 0.3f, 1};

// The language buttons, in the order of the language indices; each shows its language's own name.
constexpr std::array<const char*, 10> kLanguageKeys = {
    "Key_Lang_Chinese", "Key_Lang_English",    "Key_Lang_French",  "Key_Lang_German",  "Key_Lang_Japanese",
    "Key_Lang_Korean",  "Key_Lang_Portuguese", "Key_Lang_Spanish", "Key_Lang_Turkish", "Key_Lang_Vietnamese",
};

// A small image beside a switch's button, shown for one of its two states.
GameObject* StateImage(const std::string& name, RectTransform& parent, glm::vec2 position, glm::vec4 colour) {
    RectTransform* rect = Rect(name, parent, {0.5f, 1}, position, {60, 60});
    Panel(*rect, colour, false);
    return &rect->GetGameObject();
}

Button* SymbolButton(const std::string& name, RectTransform& parent, glm::vec2 position, glm::vec2 size,
                     const char* symbol) {
    Button* button = MakeButton(name, parent, {0.5f, 1}, position, size, nullptr);
    button->GetComponentInChildren<Text>(true)->text = symbol;
    return button;
}

}  // namespace

void BuildSettingsPanel(QV_Gameplay& gameplay, RectTransform& root) {
    SettingsUI& settings = gameplay.settingsUI;
    // The button that opens the panel, at the bottom centre, clear of the bars, the stick and
    // the action buttons; made first, so the open panel lies over it.
    Button* open = MakeButton("SettingsBtn", root, {0.5f, 0}, {0, 60}, {260, 80}, "Key_Settings");
    GameObject* panel =
        HiddenPanel("SettingsPanel", root, {0.5f, 0.5f}, {0, 0}, {1920, 1080}, {0, 0, 0, 0.6f});
    RectTransform* window =
        Rect("SettingsWindow", RectTransform::Of(*panel), {0.5f, 0.5f}, {0, 0}, {1300, 840});
    Panel(*window, {0.1f, 0.12f, 0.16f, 0.97f});
    Translate(*Label("Title", *window, {0.5f, 1}, {0, -50}, {800, 70}, 46), "Key_Settings");
    Button* close = SymbolButton("SettingsCloseBtn", *window, {590, -50}, {84, 84}, "X");
    close->GetComponent<Image>()->color = {0.75f, 0.25f, 0.25f, 1};

    // The three switches.
    Button* sound = MakeButton("SoundBtn", *window, {0.5f, 1}, {-440, -150}, {280, 84}, "Key_Sound");
    settings.soundOn = StateImage("SoundOn", *window, {-250, -150}, kOnColour);
    settings.soundOFF = StateImage("SoundOff", *window, {-250, -150}, kOffColour);
    Button* music = MakeButton("MusicBtn", *window, {0.5f, 1}, {-20, -150}, {280, 84}, "Key_Music");
    settings.musicOn = StateImage("MusicOn", *window, {170, -150}, kOnColour);
    settings.musicOFF = StateImage("MusicOff", *window, {170, -150}, kOffColour);
    Button* vibration =
        MakeButton("VibrationBtn", *window, {0.5f, 1}, {410, -150}, {300, 84}, "Key_Vibration");

    // The graphics level: one slot per level, its marker shown for the current one.
    Button* graphics = MakeButton("GraphicsBtn", *window, {0.5f, 1}, {-300, -260}, {320, 84}, "Key_Graphics");
    for (int i = 0; i < 3; ++i) {
        const float x = 40.0f + 140.0f * static_cast<float>(i);
        RectTransform* slot =
            Rect("GraphicsLevel_" + std::to_string(i + 1), *window, {0.5f, 1}, {x, -260}, {110, 84});
        Panel(*slot, {0.25f, 0.27f, 0.32f, 1}, false);
        RectTransform* marker = Rect("GraphicsMarker", *slot, {0.5f, 0.5f}, {0, 0}, {110, 84});
        Panel(*marker, {1, 0.8f, 0.2f, 1}, false);
        settings.graphicsBtns.push_back(&marker->GetGameObject());
        Label("Level", *slot, {0.5f, 0.5f}, {0, 0}, {110, 84}, 38, std::to_string(i + 1))->color = {1, 1, 1,
                                                                                                    1};
    }

    // The look sensitivity: shown on the slider, changed with the buttons.
    Translate(*Label("SensitivityLabel", *window, {0.5f, 1}, {-440, -370}, {300, 70}, 34), "Key_Sensitivity");
    Button* lower = SymbolButton("SensitivityMinusBtn", *window, {-230, -370}, {100, 70}, "-0.1");
    Slider* slider = MakeSlider("SensitivitySlider", *window, {0.5f, 1}, {90, -370}, {500, 40}, false);
    slider->SetMinValue(kLowestSensitivity);
    slider->SetMaxValue(kHighestSensitivity);
    settings._Slider = slider;
    Button* raise = SymbolButton("SensitivityPlusBtn", *window, {410, -370}, {100, 70}, "+0.1");

    Translate(*Label("LanguageLabel", *window, {0.5f, 1}, {0, -450}, {800, 60}, 34), "Key_Language");
    std::vector<Button*> languages;
    for (int i = 0; i < static_cast<int>(kLanguageKeys.size()); ++i) {
        const glm::vec2 position{-500.0f + 250.0f * static_cast<float>(i % 5),
                                 -525.0f - 95.0f * static_cast<float>(i / 5)};
        languages.push_back(MakeButton("LanguageBtn_" + std::to_string(i), *window, {0.5f, 1}, position,
                                       {230, 80}, kLanguageKeys[static_cast<std::size_t>(i)],
                                       {0.25f, 0.35f, 0.5f, 0.95f}));
    }

    const glm::vec4 linkColour{0.3f, 0.32f, 0.38f, 0.95f};
    Button* privacy = MakeButton("PrivacyPolicyBtn", *window, {0.5f, 1}, {-465, -750}, {290, 80},
                                 "Key_Privacy_Policy", linkColour);
    Button* terms = MakeButton("TermsOfUseBtn", *window, {0.5f, 1}, {-155, -750}, {290, 80},
                               "Key_Terms_Of_Use", linkColour);
    Button* support =
        MakeButton("SupportBtn", *window, {0.5f, 1}, {155, -750}, {290, 80}, "Key_Support", linkColour);
    Button* contact =
        MakeButton("ContactBtn", *window, {0.5f, 1}, {465, -750}, {290, 80}, "Key_Contact", linkColour);

    const Ref<GameObject> panelRef(panel);
    const Ref<Object> target(&gameplay);
    open->onClick.AddCall(target, [panelRef] {
        if (GameObject* p = panelRef.Get()) p->SetActive(true);
    });
    WireClick(*open, gameplay, [](QV_Gameplay& g) { g.OpenSettings(); });
    close->onClick.AddCall(target, [panelRef] {
        if (GameObject* p = panelRef.Get()) p->SetActive(false);
    });
    WireClick(*close, gameplay, [](QV_Gameplay& g) { g.SaveSettings(); });
    WireClick(*sound, gameplay, [](QV_Gameplay& g) { g.AdjustSound(); });
    WireClick(*music, gameplay, [](QV_Gameplay& g) { g.AdjustMusic(); });
    WireClick(*vibration, gameplay, [](QV_Gameplay& g) { g.AdjustVibration(); });
    WireClick(*graphics, gameplay, [](QV_Gameplay& g) { g.AdjustGraphis(); });
    WireClick(*lower, gameplay, [](QV_Gameplay& g) { g.AdjustSensitivity(-kSensitivityStep); });
    WireClick(*raise, gameplay, [](QV_Gameplay& g) { g.AdjustSensitivity(kSensitivityStep); });
    for (int i = 0; i < static_cast<int>(languages.size()); ++i)
        WireClick(*languages[static_cast<std::size_t>(i)], gameplay,
                  [i](QV_Gameplay& g) { g.SwitchLanguage(i); });
    WireClick(*privacy, gameplay, [](QV_Gameplay& g) { g.PrivacyPolicy(); });
    WireClick(*terms, gameplay, [](QV_Gameplay& g) { g.TermsOfUse(); });
    WireClick(*support, gameplay, [](QV_Gameplay& g) { g.Support(); });
    WireClick(*contact, gameplay, [](QV_Gameplay& g) { g.Emial(); });
}

}  // namespace content
