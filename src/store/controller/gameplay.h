#pragma once
// The store controller: the one central component of the store scene. It holds the scene's
// references, the HUD and the sounds, owns the controller's mode and three broadcasts, runs the
// scene's start-up sequence and the per-frame aim, and offers the small shared services
// (sounds, translations, money display, prompt bar, catalogue look-ups) the store's parts use.
// Its operations on a topic are defined in that topic's folder (aim in store/aim/, ...).

#include "platform/app/date_time.h"
#include "platform/core/behaviour.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/core/scene_event.h"
#include "platform/core/transform.h"
#include "store/controller/game_states.h"
#include "store/controller/gameplay_groups.h"
#include "store/objectives/game_objectives.h"

#include <glm/vec4.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class AudioClip;
class Collider;
class OnScreenJoystick;
}  // namespace engine

enum class ShelfType;
struct QV_ItemData;
class MRS_Manager;
class QV_CashCounter;
class QV_DeliveryBox;
class QV_ItemBoxSlot;
class QV_ItemsContainer;
class QV_PriceTag;
class QV_RaycastItem;
class QV_ShelfBlock;
class QV_StoreBadge;
class ThirdPersonCamera;

class QV_Gameplay : public engine::Behaviour {
public:
    /// The registered controller: the first one created, or the next one once it is destroyed.
    static QV_Gameplay* Instance();

    // [SECTION] Broadcasts
    /// Remove the empty cartons.
    engine::Event<> onCleanEvent;
    /// Move every price tag to the named layer.
    engine::Event<const std::string&> onTagLayer;
    /// A selling price was saved.
    engine::Event<> onPriceChange;

    // [SECTION] Field groups
    GameplaySounds gameplaySounds;
    SettingsUI settingsUI;
    GameplayUI uiElements;

    // [SECTION] Scene references
    /// Product assets in catalogue order; each names its product template (`itemPrefab`).
    std::vector<QV_ItemData*> itemsList;
    /// Furniture assets, one per kind; each names its furniture template.
    std::vector<QV_ItemData*> containersList;
    std::vector<std::string> customerPrefabs;
    std::vector<engine::Ref<engine::Transform>> checkoutPoints;
    std::vector<engine::Ref<engine::Transform>> itemPoints;
    std::vector<std::string> dollarsList, centsList;
    std::vector<engine::Ref<engine::GameObject>> sectionsList;
    std::vector<engine::Ref<engine::GameObject>> instructionList;
    std::vector<engine::Ref<engine::GameObject>> cashierList;
    std::vector<GameObjectives> objectivesList;
    /// The player's body.
    engine::Ref<engine::Collider> playerCollider;
    engine::Ref<engine::GameObject> creditCard, bankCard;
    /// The carton template of furniture deliveries.
    std::string shelvesBox;
    engine::Ref<engine::Transform> cameraTransform, itemPoint, myPlayer, deliveryPoint, shelfPoint, rackPoint,
        currencyPoint, packagePoint, finalPoint, furniturePoint, leftSpawnPoint, rightSpawnPoint,
        objectiveSpawnPoint;
    engine::Ref<QV_StoreBadge> storeBadge;
    engine::Ref<QV_ItemBoxSlot> itemBoxSlot;
    engine::Ref<MRS_Manager> mRS_Manager;
    engine::Ref<engine::OnScreenJoystick> simpleJoystick;
    engine::Ref<ThirdPersonCamera> _ThirdPersonCamera;
    /// Length of the aim rays and the distance of carried furniture.
    float rayLength = 5;
    /// Aim masks: first ray, long-press pointer ray, both rays while furniture is carried,
    /// second ray.
    std::uint32_t detectionLayer_1 = 0, detectionLayer_2 = 0, detectionLayer_3 = 0, detectionLayer_4 = 0;
    /// Raised by the card keypad with the key pressed.
    engine::SceneEventOf<const std::string&> onDigitalValue;

    // [SECTION] Run-time state
    int paymentType = 1;
    float totalAmount = 0, givingAmount = 0, changeAmount = 0, receivedAmount = 0;
    /// Seconds of game time since the last interstitial, up to the configured delay.
    float interstitialDelay = 0;
    /// Distance to the latest hit of the aim ray, or rayLength after a miss.
    float forwardDis = 0;
    float tempUnitPrice = 0, tempMaxPrice = 0;
    int deliveryTime = 0;
    int itemsCount = 0;
    int customerCount = 0;
    int speedupEnergy = 0;
    int energyVal = 0;
    int customerIndex = 0;
    std::string preInput;
    bool castRay = true;
    bool detectionInProgress = false;
    bool daySessionEnded = false;
    bool stopGameSpeed = false;
    bool storeOpen = false;
    bool deliveryInProgress = false;
    bool cashierCall = false;
    bool giftBoxAvailable = false;
    engine::Ref<QV_DeliveryBox> deliveryBox;
    engine::Ref<QV_CashCounter> cashCounter;
    engine::Ref<QV_RaycastItem> detectedItem;
    engine::Ref<QV_ShelfBlock> shelfBlock;
    engine::Ref<QV_ItemsContainer> itemContainer;
    engine::Ref<QV_PriceTag> priceTag;
    std::vector<float> _Dollars{1, 5, 10, 20, 50};
    std::vector<float> _Cents{0.01f, 0.05f, 0.1f, 0.25f, 0.5f};
    std::vector<engine::Ref<QV_ItemsContainer>> itemsContainers;
    engine::RoutineHandle adjustmentCoroutine;
    /// Seconds between the last delivery stamp and now.
    double timeDifference = 0;
    engine::DateTime currentTime, startTime;
    GameStates gameState = GameStates::Free;
    /// The spawn interval drawn at start (seconds of game time).
    int spawnInterval = 0;

    // [SECTION] Shared services (store/controller/gameplay_services.cpp)
    void PlaySFX(const std::shared_ptr<const engine::AudioClip>& clip, float vol, float pitch);
    void ClickSFX();
    void AddCutSFX();
    void AppearSFX();
    void ErrorSFX();
    void PurchaseSFX();
    /// The key's text in the current language, or "" without a language manager.
    std::string GetTranslation(std::string_view _Key) const;
    void UpdateCurrency();
    /// Sets the prompt's text and colour and shows or hides the prompt bar.
    void ManageInstruction(const std::string& _Instruction, bool _Show, glm::vec4 _Color);
    /// The product asset with that identifier, or null.
    QV_ItemData* GetItem(int _ID) const;
    /// The furniture asset of that storage kind, or null.
    QV_ItemData* GetContainer(ShelfType _Index) const;
    /// The furniture asset with that identifier, or null.
    QV_ItemData* GetFurniture(int _ID) const;
    /// True when a shelf block of a placed piece holds a product.
    bool ContainerHasItems() const;
    void OfflineTimer();
    void DaySessionEnded(bool isEnded) { daySessionEnded = isEnded; }
    GameStates GameState() const { return gameState; }
    void OnLanguageChange();

    // [SECTION] Aim and tap (store/aim/gameplay_aim.cpp)
    void Raycast();
    void NotDetected();
    void RaycastStatus(bool canCast);

    // [SECTION] Stocking (store/stocking/gameplay_stocking.cpp)
    /// The storage hint for a carton of that kind.
    std::string InstructionText(ShelfType shelfType) const;

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ReplayObjectives();
    /// The first aim target on the object or its parents.
    static QV_RaycastItem* FindTarget(engine::GameObject& hitObject);
    void ActOnTarget(QV_RaycastItem& target);
    void AimAtShelfBlock(QV_RaycastItem& target);
    void SecondRay();

    engine::Subscription languageSubscription_;
    bool languageSubscribed_ = false;
};
