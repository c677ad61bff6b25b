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
#include "store/deliveries/delivery.h"
#include "store/objectives/game_objectives.h"

#include <glm/vec4.hpp>

#include <glm/vec3.hpp>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {
class AudioClip;
class Collider;
class OnScreenJoystick;
}  // namespace engine

enum class ShelfType;
struct ItemContainerData;
struct QV_ItemData;
class MRS_Manager;
class QV_CashCounter;
class QV_Cashier;
class QV_Customer;
class QV_Item;
class QV_DeliveryBox;
class QV_GiftItem;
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
    /// Note and coin templates: template i shows the value at position i of _Dollars or _Cents.
    std::vector<std::string> dollarsList, centsList;
    std::vector<engine::Ref<engine::GameObject>> sectionsList;
    std::vector<engine::Ref<engine::GameObject>> instructionList;
    std::vector<engine::Ref<engine::GameObject>> cashierList;
    std::vector<GameObjectives> objectivesList;
    /// The box around the carried carton: on while a carton is carried, so the carton pushes
    /// what it meets; off while empty-handed.
    engine::Ref<engine::Collider> playerCollider;
    /// The two card templates a customer may pay with.
    std::string creditCard, bankCard;
    /// The carton template of furniture deliveries.
    std::string shelvesBox;
    engine::Ref<engine::Transform> cameraTransform, itemPoint, myPlayer, deliveryPoint, shelfPoint, rackPoint,
        currencyPoint, packagePoint, finalPoint, furniturePoint, leftSpawnPoint, rightSpawnPoint,
        objectiveSpawnPoint;
    /// The cash drawer: notes and coins counted out as change are taken from here.
    engine::Ref<engine::Transform> cashDrawerPoint;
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
    /// The checkout queue, head first.
    std::vector<engine::Ref<QV_Customer>> checkingCustomer;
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

    // [SECTION] Cartons (store/cartons/gameplay_cartons.cpp)
    /// Picks up the aimed carton (a gift carton asks for its offer instead).
    void PickItem();
    /// The open and close buttons; opening a furniture carton unpacks its piece.
    void OpenBox(bool open);
    /// The throw button: throws the carried carton, or bins it when it is empty and the bin
    /// is aimed at.
    void ThrowItem();
    /// Removes every empty carton, then refreshes the money display.
    void CleanStore();
    /// A carton of that product at a pose, laid out and holding `count` products; null (logged,
    /// nothing left behind) when its template or the product's model can't be made.
    QV_DeliveryBox* MakeProductCarton(const QV_ItemData& product, glm::vec3 position, glm::vec3 euler, int count);

    // [SECTION] Arc flights (store/cartons/arc_flight.cpp)
    /// Flies `target` along a lifted curve to a fixed point in about 1/speed seconds of game
    /// time; at arrival runs `endCall` and destroys the target's object when `destroy` is set.
    void MoveToPoint(engine::Ref<engine::Transform> target, glm::vec3 startPos, glm::vec3 endPos, float speed,
                     float height, bool destroy, std::function<void()> endCall = {});
    /// Flies `target` to a moving point; at arrival it becomes that point's child at `yOffset`.
    void MoveToPoint(engine::Ref<engine::Transform> target, float speed, float height, glm::vec3 startPos,
                     glm::vec3 yOffset, engine::Ref<engine::Transform> endPos);
    /// The same flight for a customer's products.
    void MoveCustomerItemToPoint(engine::Ref<engine::Transform> target, float speed, float height,
                                 glm::vec3 startPos, glm::vec3 yOffset,
                                 engine::Ref<engine::Transform> endPos);
    /// The point of the flight curve at t (clamped to 0..1).
    static glm::vec3 Evaluate(float t, float height, glm::vec3 startPos, glm::vec3 endPos);
    /// Ends the flight of that object, if one runs; it stays where it is.
    void StopFlight(const engine::Transform& target);
    bool IsFlying(const engine::Transform& target) const;

    // [SECTION] Stocking (store/stocking/gameplay_stocking.cpp)
    /// The place button: one product from the carried carton onto the aimed block, or the
    /// carried furniture piece onto the floor.
    void PlaceItem();
    /// The storage hint for a carton of that kind.
    std::string InstructionText(ShelfType shelfType) const;

    // [SECTION] Pricing (store/pricing/gameplay_pricing.cpp)
    /// The set-price button: opens the price panel for the aimed block's tag.
    void SetPrice();
    /// Opens the price panel for the product on the tag's block; nothing for an empty block.
    void SetItemPrice(QV_PriceTag& tag);
    /// The panel's feedback on the slider's price, in whole cents as shown: the price, the
    /// profit per unit and the energy the price would cost.
    void OnTagPriceChange();
    /// The step buttons: the price one cent up or down, within the slider's range.
    void ManageItemPrice(bool addPrice);
    /// The confirm button: stores the price, takes its energy and refreshes every tag, then
    /// closes the panel; short of energy it refuses and the panel stays open.
    void SaveItemPrice();

private:
    void StorePrice(QV_ItemData& product, float price);
    void ClosePricePanel();

public:
    // [SECTION] Furniture placement (store/furniture/gameplay_furniture.cpp)
    /// The long press on the selected piece.
    void StartAdjustment();
    void StopAdjustment();
    /// Carried furniture follows the aim.
    void SetFurniturePosition();
    /// The rotate buttons: turns the carried piece by 90° times `step`.
    void RotateFurniture(int step);
    /// Snaps an angle to a quarter turn.
    static int ExactAngle(float angle);

    // [SECTION] Tutorial, objectives and store level (store/objectives/gameplay_objectives.cpp)
    /// Shows the current tutorial panel, or the current objective once the tutorial is done.
    void ManageTutorials();
    /// A tutorial panel's button: the next step shows half a second later.
    void TutorialDone();
    /// What completes the current objective; None when the chain is done.
    ObjectiveType CurrentObjective() const;
    /// One completion step of the current objective.
    void ObjectiveDone();
    /// Drops the aim, then completes the current objective when it is an order's.
    void ObjectiveStatus();
    /// Shows the current objective on the objective bar.
    void ManageObjectives();
    /// The level bar's range and the level label for the current level.
    void SetStoreProgress();
    /// Puts the experience on the level bar and raises the level (one at most) when it is full.
    void UpdateStoreProgress();
    /// Hides the blocker of a bought floor section.
    void UnlockSection(int _Index);

    // [SECTION] Store sign (store/daycycle/gameplay_daycycle.cpp)
    /// Shows the sign and opens the store, from the objective that opens it on.
    void OpenStore();
    /// The sign's state: customers come in only while the store is open.
    void StoreStatus(bool value);

    // [SECTION] Customers (store/customers/gameplay_customers.cpp)
    /// The repeating spawn: a customer at an entrance, who comes in with a plan or walks past.
    void SpawnCustomer();
    /// Plans one or two shelf stops for the customer and starts it (out again without one).
    void ManageCustomer(QV_Customer& _Customer);

    // [SECTION] Checkout queue (store/checkout/gameplay_queue.cpp)
    /// Joins the queue: the customer walks to the next free spot.
    void SetCustomerCheckoutPoint(QV_Customer& _Customer);
    /// Moves the queue up after a payment.
    void AlignCustomer();
    /// The head's arrival: its products fly onto the counter slots (once per customer).
    void CustomerCheckout(QV_Customer& _Customer);
    /// A queued customer leaves unpaid or is gone: it leaves the queue, and a head's sale is
    /// cleared, so the queue moves up. Null removes every queued customer found destroyed.
    void RemoveFromQueue(QV_Customer* customer);

    // [SECTION] Checkout (store/checkout/gameplay_checkout.cpp)
    /// The counter's tap: the view moves to the counter and the head's products can be scanned.
    void StartCheckout();
    /// The checkout button: back to walking.
    void LeaveCheckout();
    /// Scans one product of the sale: it flies into the bag and its price joins the total.
    void ItemClicked(QV_Item& _Item);

    // [SECTION] Payment (store/payment/gameplay_payment.cpp)
    /// The sale's last scan: the head offers a card or cash.
    void SetPaymentType();
    /// The offered money was tapped: the payment panel opens.
    void PaymentReceived();
    /// Opens and fills the payment panel for a card (1) or cash (2).
    void PaymentType(int type);
    /// One card keypad key: "0" to "9", "." or "x" (delete).
    void DigitalCurrency(const std::string& c);
    /// One note or coin (index 0 to 4) onto the change tray.
    void CashInDollars(int _Index);
    void CashInCents(int _Index);
    void CashCurrency(float value);
    /// The tray's reset button.
    void ResetCashInput();
    /// Removes every note and coin from the tray.
    void ClearCurrency();
    /// The panel's submit button (also the hired cashier's).
    void SubmitPayment();
    /// Clears the panel's fields after a payment.
    void ResetPaymentValue();
    /// What a customer paying cash hands over for `total` at `multiple` times the total: the
    /// exact total for 1, else whole dollars, never less than the total.
    static float CashOffer(float total, int multiple);

    // [SECTION] Deliveries and gift cartons (store/deliveries/)
    /// Pending order lines, oldest first; the save's deliveryData holds the same lines in the
    /// same order. The head is the line being waited out or delivered.
    std::vector<Delivery> deliveryData;
    /// The gift countdown label; the gift carton is placed where it stands.
    engine::Ref<QV_GiftItem> giftItem;

    /// A paid cart's lines: kept as pending deliveries (in memory and in the save) and waited
    /// out one after the other, their cartons dropped at the delivery spot. The shop takes the
    /// money first and then calls this, which appends every line and completes the order's
    /// objectives before the one save it makes, so each save holds both the money and the lines
    /// or neither. A line without an item or without a pack is skipped (logged). Starts a
    /// delivery run when none is active; otherwise the lines wait their turn.
    void DeliverItemsNow(const std::vector<Delivery>& lines);
    /// Start-up: takes up the saved pending lines and delivers them, the time since the head
    /// line began waiting credited against the waits, line after line. Saved lines of unknown
    /// items or without packs are dropped (logged); an empty, unreadable or future stamp counts
    /// as now (logged and rewritten).
    void CheckDeliveries();
    /// Seconds one carton waits for a pack value (unit price × pack count), rounded to cents
    /// first: 5 up to $8, then 10, 20, 40, 60, 90 up to $13, 130 up to $15, 170 up to $30, and
    /// 300 for $0 or less and above $30.
    static int GetTime(float packValue);
    /// A line's whole wait: its carton wait times its packs (the product saturating).
    static int LineWait(const Delivery& line);
    /// Ends the running wait for its energy price (also the grant of the rewarded speed-up).
    /// False, and nothing charged, when no wait runs or the energy is short.
    bool SpeedupDelivery();
    /// A delivery wait is counting down (the speed-up has something to end).
    bool DeliveryWaitRuns() const;
    /// The energy the speed-up takes is there.
    bool CanPaySpeedup() const;
    /// Offers a gift carton of a random product of an owned licence at the gift label.
    void SpawnGiftBox();
    /// The gift's reward: the tapped gift carton becomes an ordinary saved carton and is picked
    /// up. Nothing when that carton is gone or is not an untaken gift.
    void PickGiftBox(engine::Ref<QV_DeliveryBox> carton);
    /// The gift's countdown ran out: the next gift may come.
    void GiftTimeUp();
    /// The tutorial's first carton: one open carton of the first product at the point, saved,
    /// and the current objective completed.
    void TutorialDelivery(engine::Ref<engine::Transform> spawnPoint);

private:
    /// Waits out and delivers `deliveryCount` head lines, then the lines ordered meanwhile.
    static engine::Routine DeliveringItemPackage(QV_Gameplay* self, int deliveryCount);
    /// Offers a gift every 120 seconds of play while none is out.
    static engine::Routine GiftBoxStatus(QV_Gameplay* self);
    void StartDeliveryRun(int deliveryCount);
    /// Drops the head line's next carton where there is room, with its record and one pack less
    /// on the line in one save; `credit` is the catch-up left over for the lines after it.
    /// False when the delivery spot has no room.
    bool DropDeliveryCarton(long long credit);
    /// The panel two levels above the countdown text.
    engine::GameObject* DeliveryTimerPanel() const;
    void ShowDeliveryTimer(bool show);
    void ShowDeliveryMessage(std::string_view key);
    void HideDeliveryBar();

public:
    // [SECTION] Money (store/payment/gameplay_money.cpp)
    /// Rounds to cents, halves away from zero (through double precision).
    static float ParseFloat(float value);
    /// A money sum changed by `change`, to the cent: the addition is done in double precision.
    static float AddMoney(float amount, float change);

    // [SECTION] Settings (store/settings/gameplay_settings.cpp)
    /// Puts the saved settings into effect: the sound sources, the switch images, the graphics
    /// markers and quality level, the music, the slider and the camera's sensitivity. A graphics
    /// level outside 1 to 3 or a sensitivity outside the slider's range is taken into it (and
    /// written back to the record, logged).
    void SettingsAdjustment();
    /// The switches: each flips its setting and puts it into effect at once; the record is
    /// stored when the panel closes.
    void AdjustSound();
    void AdjustMusic();
    /// Vibrates once when the switch turns on.
    void AdjustVibration();
    /// The next graphics level, 3 going back to 1.
    void AdjustGraphis();
    /// The sensitivity buttons: the slider's value moved by `_Val` (within its range) becomes
    /// the sensitivity.
    void AdjustSensitivity(float _Val);
    /// The panel opens: the aim stops, its state kept for the close.
    void OpenSettings();
    /// The panel's close: stores the record, gives the aim back the state it had when the panel
    /// opened and applies the sensitivity to the view.
    void SaveSettings();
    /// Shows every text in that language; the record keeps it with the next save.
    void SwitchLanguage(int languageIndex);
    void PrivacyPolicy();
    void TermsOfUse();
    /// Mail to the support address, with an empty subject and body.
    void Support();
    /// Mail to the contact address, with an empty subject and body.
    void Emial();
    /// Opens "mailto:" + email + "?subject=" + subject + "&body=" + body, both escaped.
    void SendEmail(const std::string& email, std::string_view subject, std::string_view body);
    /// The platform's URL escaping with every blank as "%20" instead of "+".
    static std::string MyEscapeURL(std::string_view url);

private:
    /// The aim's state when the settings panel opened, and whether it is open.
    bool aimBeforeSettings_ = true;
    bool settingsOpen_ = false;

public:
    // [SECTION] Hired cashier (store/cashier/gameplay_cashier.cpp)
    /// The cashier behind the counter; without one every hire request is ignored.
    engine::Ref<QV_Cashier> _Cashier;

    /// With `hireCall` set, starts a hire of `hireTimer` seconds: the end time is saved and the
    /// cashier serves the counter until then. A running hire is resumed with the time it has
    /// left and never extended; with `hireCall` clear an expired, empty or unreadable end time
    /// ends the hire. A saved end more than the longest hire away is cut to it and saved again.
    /// True only when this call began a new hire, so a caller that charges for a hire charges
    /// only then (also false when there is no cashier).
    bool HireCashier(bool hireCall, int hireTimer);
    /// Ends the hire: the flag and the end time are cleared and saved, the placard shows again.
    void EndCashierService();
    /// The cashier serves that customer: scans its unscanned products and takes the payment.
    /// Only for the queue's head standing at the counter, and only once: a second request
    /// while it is being served is ignored. A begun service ends even if the hire ends first.
    void CashierService(QV_Customer& _Customer);
    /// The counter is the cashier's: a hire runs or the cashier is finishing a customer.
    bool CashierAtCounter() const;

private:
    static engine::Routine CashierServiceRoutine(QV_Gameplay* self, engine::Ref<QV_Customer> customer);
    /// Shows the cashier counting `seconds` down and serves the head if it waits at the counter.
    void StartCashier(int seconds);
    void CashierServiceEnded();

    /// The customer the cashier is serving, if any.
    engine::Ref<QV_Customer> cashierCustomer_;
    engine::RoutineHandle cashierService_;

public:
    // [SECTION] Double speed (store/cashier/gameplay_game_speed.cpp)
    /// Runs the game at twice the rate for 300 real seconds, counted down on the stop button.
    /// Starting again while it runs begins a new full period.
    void DoubleGameSpeed();
    /// Back to the normal rate at once (the stop button, and the countdown's end).
    void StopSpeedTimer();

private:
    static engine::Routine GameSpeedTimer(QV_Gameplay* self);

    /// The one double-speed countdown; null while the game runs at the normal rate.
    engine::RoutineHandle gameSpeedTimer_;

public:
    // [SECTION] Interstitial hook (store/cashier/gameplay_interstitial.cpp)
    /// After a player's action: an interstitial follows a short notice when the objectives are
    /// far enough on, the clock has reached the configured delay and an ad is ready.
    void InterstitialStatus();
    /// Starts the interstitial wait again (an app-open ad has just begun).
    void ResetInterstitialDelay() { interstitialDelay = 0; }

private:
    /// The notice for 2 real seconds with aiming off, then the ad.
    static engine::Routine ShowInterstitial(QV_Gameplay* self);

public:
    // [SECTION] World records (store/world/gameplay_world.cpp)
    /// Rebuilds prices, furniture with their stock and cartons from the save record.
    void InitializeValues();
    /// Adds a furniture record for a placed piece (it takes the record's identifier).
    void AddItemContainer(QV_ItemsContainer& itemsContainer, glm::vec3 _Pos, glm::vec3 _Rot);
    /// Adds a furniture record for a new piece of that furniture asset and, when `canSpawn`
    /// is set, spawns the piece from it.
    void AddItemContainer(const QV_ItemData& furniture, glm::vec3 _Pos, glm::vec3 _Rot, bool canSpawn);
    /// Spawns a piece of that furniture asset from a record, with its stock.
    QV_ItemsContainer* SpawnItemContainer(const QV_ItemData& furniture,
                                          const ItemContainerData& containerData);
    void SaveContainerState(int shelfID, const QV_ItemsContainer& _Container);
    void SaveContainerBlockState(int shelfID, int blockIndex, const QV_ShelfBlock& shelfBlock);
    void AddDeliveyBoxes(QV_DeliveryBox& deliveryBox);
    void SaveDeliveryBoxData(QV_DeliveryBox& deliveryBox, bool removeCall);
    void RemoveDeliveryBoxData(int boxID);
    /// Recreates every saved carton.
    void SpawnDeliveyBox();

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
    void LongPressInput();
    void UnpackFurniture(QV_DeliveryBox& box);
    void BinCarton(QV_DeliveryBox& box, QV_RaycastItem& bin);
    void PlaceFurniture();
    static engine::Routine AdjustmentRoutine(QV_Gameplay* self);
    static engine::Routine FlyToPoint(QV_Gameplay* self, engine::Ref<engine::Transform> target,
                                      glm::vec3 startPos, glm::vec3 endPos, float speed, float height,
                                      bool destroy, std::function<void()> endCall);
    static engine::Routine FlyToObject(QV_Gameplay* self, engine::Ref<engine::Transform> target, float speed,
                                       float height, glm::vec3 startPos, glm::vec3 yOffset,
                                       engine::Ref<engine::Transform> endPos);
    void BeginFlight(const engine::Transform& target, engine::Routine routine);
    void EndFlight(engine::ObjectId target);
    void ApplySavedPrices();
    const GameObjectives* CurrentEntry() const;
    /// The objective's text in the current language, with its counter.
    std::string ObjectiveText(const GameObjectives& objective, int done) const;
    void ShowObjectiveTexts();
    /// Completes the current objective when it is of one of these kinds.
    void ReportObjective(std::initializer_list<ObjectiveType> completedBy);
    void SpawnSavedFurniture();
    /// Sends a queued customer to its spot; the head arrives to lay out its products.
    void SendToQueueSpot(QV_Customer& customer, int position);
    /// The first customer of the queue, or null.
    QV_Customer* QueueHead() const;
    /// Ends the head's sale without payment: its counter products, the sums, the offer and
    /// the panels go.
    void ClearSale(QV_Customer* head);
    /// Queued customers destroyed meanwhile leave the queue.
    void DropGoneCustomers();
    /// The amount the player gave: the typed card amount (-1 for none or an unreadable one) or
    /// the counted change.
    float GivenAmount();
    void ShowGivingAmount();
    void CashIn(int index, const std::vector<float>& values, const std::vector<std::string>& templates, bool note);
    /// Puts the player at `refPos`, shows the checkout button while serving, and after `delay`
    /// switches the walking controls.
    static engine::Routine ManageCheckout(QV_Gameplay* self, bool activeControls, float delay,
                                          engine::Ref<engine::Transform> refPos);

    engine::EventSubscription<> languageSubscription_;
    /// The products laid on the counter for the current sale.
    std::vector<engine::Ref<QV_Item>> counterItems_;
    /// The running flight of each flying object.
    std::unordered_map<engine::ObjectId, engine::RoutineHandle> flights_;
};
