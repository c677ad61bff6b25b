// The store controller's tutorial, objective chain and store level: the three tutorial panels,
// the objective bar with its progress, completing the current objective, the level bar that
// experience fills, and hiding the blocker of a bought floor section.

#include "store/controller/gameplay.h"

#include "analytics/log_events.h"
#include "effects/mrs_manager.h"
#include "effects/my_utility.h"
#include "localization/text_format.h"
#include "platform/input/on_screen_joystick.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "shop/shop.h"
#include "state/save_data.h"
#include "state/save_load.h"

#include <cmath>
#include <limits>
#include <utility>

namespace {

constexpr float kTutorialDelay = 0.5f;
constexpr float kObjectiveStartDelay = 0.5f;

// The lower and upper experience of a level: level L spans 40·(L−1)·L to 40·L·(L+1). Counted in
// double so that any saved level gives a finite, ordered range.
std::pair<double, double> LevelRange(int level) {
    const double l = level;
    return {40.0 * (l - 1) * l, 40.0 * l * (l + 1)};
}

}  // namespace

// [SECTION] Tutorial

void QV_Gameplay::ManageTutorials() {
    const SaveData& save = SaveData::Instance();
    if (!save.ProfileCreated) return;
    const int step = save.gameValues.tutorialCount;
    // A counter below 1 (a damaged save) shows nothing at all.
    if (step < 1) return;
    if (step <= 3) {
        if (step - 1 < static_cast<int>(instructionList.size()))
            if (engine::GameObject* panel = instructionList[static_cast<std::size_t>(step - 1)].Get())
                panel->SetActive(true);
        PlaySFX(gameplaySounds.appearSfx, 0.4f, 1.2f);
    } else {
        ManageObjectives();
    }
    if (engine::OnScreenJoystick* stick = simpleJoystick.Get()) stick->GetGameObject().SetActive(step > 2);
}

void QV_Gameplay::TutorialDone() {
    int& step = SaveData::Instance().gameValues.tutorialCount;
    if (step >= 1 && step - 1 < static_cast<int>(instructionList.size()))
        if (engine::GameObject* panel = instructionList[static_cast<std::size_t>(step - 1)].Get())
            panel->SetActive(false);
    if (step < std::numeric_limits<int>::max()) ++step;
    SaveLoad::SaveProgress();
    Invoke(&QV_Gameplay::ManageTutorials, kTutorialDelay);
}

// [SECTION] Objectives

const GameObjectives* QV_Gameplay::CurrentEntry() const {
    const int index = SaveData::Instance().gameValues.objectiveIndex;
    if (index < 0 || index >= static_cast<int>(objectivesList.size())) return nullptr;
    return &objectivesList[static_cast<std::size_t>(index)];
}

ObjectiveType QV_Gameplay::CurrentObjective() const {
    const GameObjectives* objective = CurrentEntry();
    return objective ? objective->objectiveType : ObjectiveType::None;
}

std::string QV_Gameplay::ObjectiveText(const GameObjectives& objective, int done) const {
    std::string text = objective.selectedKey.empty() ? std::string() : GetTranslation(objective.selectedKey);
    if (text.empty()) text = objective._Instrution;
    if (objective.totalObjectives > 0)
        text = TextFormat::Of(text + " {0:D1}/{1:D1}", done, objective.totalObjectives);
    return text;
}

void QV_Gameplay::ShowObjectiveTexts() {
    const GameObjectives* objective = CurrentEntry();
    if (!objective) return;
    if (engine::Text* info = uiElements.objectiveInfo.Get())
        info->text = ObjectiveText(*objective, SaveData::Instance().gameValues.objectivesCount);
    if (engine::Text* heading = uiElements.objectiveHeading.Get())
        heading->text = GetTranslation(objective->_Heading == ObjectiveHeading::Objective ? "Key_Objective"
                                                                                          : "Key_Tutorial");
}

void QV_Gameplay::ManageObjectives() {
    const GameObjectives* objective = CurrentEntry();
    if (!objective) return;
    if (engine::GameObject* bar = uiElements.objectiveBar.Get()) bar->SetActive(true);
    ShowObjectiveTexts();
    MyUtility::Invoke(this, objective->onStart, kObjectiveStartDelay);
    PlaySFX(gameplaySounds.taskSfx, 0.4f, 1.4f);
}

void QV_Gameplay::ObjectiveDone() {
    GameValues& values = SaveData::Instance().gameValues;
    const GameObjectives* current = CurrentEntry();
    if (!current) return;
    const int index = values.objectiveIndex;
    current->onComplete.Invoke();
    // The event may have moved the chain on or changed the list: the objective is looked up
    // again, and only the one still current counts.
    const GameObjectives* objective = CurrentEntry();
    if (!objective || values.objectiveIndex != index) return;
    if (values.objectivesCount < std::numeric_limits<int>::max()) ++values.objectivesCount;
    if (values.objectivesCount < objective->totalObjectives) {
        // The progress shows in the player's language, as the objective was shown.
        if (engine::Text* info = uiElements.objectiveInfo.Get())
            info->text = ObjectiveText(*objective, values.objectivesCount);
    } else {
        values.objectivesCount = 0;
        ++values.objectiveIndex;
        ManageObjectives();
        if (engine::GameObject* bar = uiElements.objectiveBar.Get()) {
            bar->GetTransform().SetLocalScale(glm::vec3(1.1f));
            if (MRS_Manager* tweens = mRS_Manager.Get())
                tweens->ScaleTo(bar, glm::vec3(1), 0.4f, true, false, engine::EaseType::easeInBack,
                                engine::LoopType::none);
        }
    }
    SaveLoad::SaveProgress();
    if (!CurrentEntry())
        if (engine::GameObject* bar = uiElements.objectiveBar.Get()) bar->SetActive(false);
}

void QV_Gameplay::ObjectiveStatus() {
    NotDetected();
    const ObjectiveType current = CurrentObjective();
    if (current == ObjectiveType::PlaceOrder || current == ObjectiveType::AddToCart ||
        current == ObjectiveType::BuyProduct)
        ObjectiveDone();
}

void QV_Gameplay::ReportObjective(std::initializer_list<ObjectiveType> completedBy) {
    const ObjectiveType current = CurrentObjective();
    for (const ObjectiveType type : completedBy)
        if (current == type) {
            ObjectiveDone();
            return;
        }
}

// [SECTION] Store level

void QV_Gameplay::SetStoreProgress() {
    const SaveData& save = SaveData::Instance();
    const auto [lower, upper] = LevelRange(save.StoreLevel);
    if (engine::Slider* bar = uiElements.levelSlider.Get()) {
        bar->SetMaxValue(static_cast<float>(upper));
        bar->SetMinValue(static_cast<float>(lower));
    }
    if (engine::Text* label = uiElements.storeLevel.Get())
        label->text = TextFormat::Of(GetTranslation("Key_Store_Level_L") + " {0:00}", save.StoreLevel);
}

void QV_Gameplay::UpdateStoreProgress() {
    SaveData& save = SaveData::Instance();
    if (engine::Slider* bar = uiElements.levelSlider.Get()) bar->SetValue(save.gameValues.storeProgress);
    // The level rises on the experience itself, not on the bar: a float bar's maximum may round
    // below the bound it was given.
    if (save.gameValues.storeProgress < LevelRange(save.StoreLevel).second ||
        save.StoreLevel == std::numeric_limits<int>::max())
        return;
    ++save.StoreLevel;
    SaveLoad::SaveProgress();
    SetStoreProgress();
    if (engine::Slider* bar = uiElements.levelSlider.Get()) bar->SetValue(save.gameValues.storeProgress);
    // Offers gated by the level follow it: sections first, then licences.
    if (QV_Shop* shop = QV_Shop::Instance()) {
        shop->UpdateSectionsData();
        shop->UpdateLicenseData();
    }
    const std::string levelEvent = "store_level_updated_" + std::to_string(save.StoreLevel);
    LogEvents::Instance().Event(levelEvent, levelEvent, "completed");
}

void QV_Gameplay::UnlockSection(int _Index) {
    if (_Index < 0 || _Index >= static_cast<int>(sectionsList.size())) return;
    if (engine::GameObject* blocker = sectionsList[static_cast<std::size_t>(_Index)].Get())
        blocker->SetActive(false);
}
