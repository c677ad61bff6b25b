#pragma once
// The coins-and-tickets display: coin icons that appear when an addition is shown (each flies
// by its own authored animation and stays until a count-up puts it away), a routine that counts
// a number text up in steps, and three switches, set in the editor while the game runs, that
// each start one addition. It keeps no amount of its own; each addition it shows saves the game.

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

#include <glm/vec3.hpp>

#include <deque>
#include <functional>
#include <vector>

namespace engine {
class AudioSource;
class GameObject;
class Text;
}  // namespace engine

enum class CurrencyType { Coins = 0, SilverTicket = 1, GoldenTicket = 2 };

class CurrencyManager : public engine::Behaviour {
public:
    /// The registered display: the first one created, or none once it is destroyed.
    static CurrencyManager* Instance();

    /// The panel ManageStore shows and hides.
    engine::Ref<engine::GameObject> storePanel;
    /// Enabled only while the save's sound switch is on.
    engine::Ref<engine::AudioSource> coinsSound;
    engine::Ref<engine::AudioSource> goldSound;
    /// The amount of the current or last addition.
    int addAmount = 0;
    /// Counting steps of a count-up.
    int doIterations = 10;
    /// Seconds of real time after each counting step.
    float perIterationDelay = 0.5f;
    /// Seconds of real time before counting starts.
    float startDelay = 0.5f;
    /// Each starts one addition of addAmount on the next frame, coins first, one per frame.
    bool addCoins = false;
    bool addGoldenTickets = false;
    bool addSilverTickets = false;
    /// Coin icons, used in turn.
    std::vector<engine::Ref<engine::GameObject>> coinsAnim;

    /// Shows an addition: for coins the next icon appears (at its local origin when `animPos` is
    /// zero, else at that world position); every kind saves the game and sets the sounds'
    /// switch. `skipDelay` is carried for the caller's count-up and not used here.
    void AddCurrency(int value, CurrencyType currencyType, glm::vec3 animPos, bool skipDelay);
    /// Counts `refTxt` up from `refValue` by addAmount in doIterations steps (each step's share
    /// is the whole quotient; the remainder comes last), then puts the oldest shown icon away
    /// after 1.2 s of real time. The caller starts it on this display.
    static engine::Routine CurrencyAddition(CurrencyManager* self, int refValue,
                                            engine::Ref<engine::Text> refTxt,
                                            engine::Ref<engine::AudioSource> refSound, bool skipDelay);
    /// Shows or hides storePanel, when it is set.
    void ManageStore(bool activeStore);
    /// Saves the game; the amount is kept by whoever owns it.
    void ManageCurrency(CurrencyType currencyType, int currencyAmount);
    /// Run the action when there is one (no advertisement is shown here).
    void CheckRewardedVideo(const std::function<void()>& actionCall);
    void OnRewardedVideoComplete(const std::function<void()>& actionCall);
    /// Waits `delay` seconds of game time, then sets `refObj` active to `setFalse` when it
    /// still exists.
    static engine::Routine ManageObject(engine::Ref<engine::GameObject> refObj, float delay, bool setFalse);

    /// The icon the next coin addition shows.
    int CoinsAnimIndex() const { return coinsAnimIndex; }
    /// Icons shown and not yet put away, oldest first.
    const std::deque<engine::Ref<engine::GameObject>>& AnimQueue() const { return animQueue; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    /// Seconds of real time a shown icon stays after the count-up that puts it away.
    static constexpr float kIconHideDelay = 1.2f;
    /// Shows the next existing coin icon, passing over icons that are gone.
    void ShowNextCoin(glm::vec3 animPos);
    static engine::Routine HideAfterRealtime(engine::Ref<engine::GameObject> icon, float seconds);

    int coinsAnimIndex = 0;
    std::deque<engine::Ref<engine::GameObject>> animQueue;
};
