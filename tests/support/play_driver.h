#pragma once
// Plays the real game headless through a player's input only, for tests: the bot's player
// (src/bot/player.h) does the gestures and store tasks; here each of them turns the player's
// failure "<step>: <what did not happen>" into a test failure and answers false, so a test stops
// with ASSERT_TRUE. The computer's fixture underneath puts the catalogue back after each test.

#include "bot/player.h"
#include "shop/shop_fixture.h"
#include "store/objectives/game_objectives.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class QV_Customer;
class QV_ShelfBlock;

namespace testsupport {

class PlayTest : public ShopTest {
protected:
    // [SECTION] Gestures

    bool Tap(std::string_view step, std::string_view name, std::string_view under = {}, double seconds = 5) {
        return Checked(Driver().Tap(step, name, under, seconds));
    }
    bool WaitOutAd(std::string_view step) { return Checked(Driver().WaitOutAd(step)); }
    bool Play(std::string_view step, const std::string& script, double seconds = 30) {
        return Checked(Driver().Play(step, script, seconds));
    }
    void DragList(const engine::GameObject& row) { Checked(Driver().DragList(row)); }
    bool TurnTo(std::string_view step, glm::vec3 point) { return Checked(Driver().TurnTo(step, point)); }
    bool Walk(std::string_view step, const std::vector<glm::vec2>& path, float within = 0.25f) {
        return Checked(Driver().Walk(step, path, within));
    }
    bool TypeInto(std::string_view step, std::string_view field, const std::string& text) {
        return Checked(Driver().TypeInto(step, field, text));
    }
    bool Await(std::string_view step, std::string_view what, const std::function<bool()>& done,
               double seconds) {
        return Checked(Driver().Await(step, what, done, seconds));
    }
    bool AimAt(std::string_view step, const engine::GameObject& target, const std::function<bool()>& armed) {
        return Checked(Driver().AimAt(step, target, armed));
    }

    // [SECTION] Store tasks

    bool CarryCarton(std::string_view step, QV_DeliveryBox& box) {
        return Checked(Driver().CarryCarton(step, box));
    }
    bool StockCarriedCarton(std::string_view step) { return Checked(Driver().StockCarriedCarton(step)); }
    bool BinCarriedCarton(std::string_view step) { return Checked(Driver().BinCarriedCarton(step)); }
    bool SetPriceOn(std::string_view step, const QV_ShelfBlock& block) {
        return Checked(Driver().SetPriceOn(step, block));
    }
    bool OpenComputer(std::string_view step) { return Checked(Driver().OpenComputer(step)); }
    bool BuyLicence(std::string_view step, int index) { return Checked(Driver().BuyLicence(step, index)); }
    bool OrderPack(std::string_view step, int itemID) { return Checked(Driver().OrderPack(step, itemID)); }
    bool TapSign(std::string_view step) { return Checked(Driver().TapSign(step)); }
    bool StepBehindCounter(std::string_view step) { return Checked(Driver().StepBehindCounter(step)); }
    bool ServeHead(std::string_view step, double seconds = 60) {
        return Checked(Driver().ServeHead(step, seconds));
    }
    bool LeaveCounter(std::string_view step) { return Checked(Driver().LeaveCounter(step)); }

    // [SECTION] A day

    /// The start-up scene, run until the splash has handed over to the store.
    bool StartGame();
    /// Serves whoever lays products out on the counter until the day's report shows (at most
    /// `seconds` of game time).
    bool ServeUntilTheReport(double seconds);
    /// Whether the day's report is up.
    static bool ReportShown();

    // [SECTION] Reading the store

    static QV_DeliveryBox* CarriedCarton() { return bot::Player::CarriedCarton(); }
    static QV_ShelfBlock* FreeBlockFor(int shelfType, int itemID) {
        return bot::Player::FreeBlockFor(shelfType, itemID);
    }
    static QV_ShelfBlock* StockedBlock() { return bot::Player::StockedBlock(); }
    static std::vector<QV_DeliveryBox*> LyingCartons() { return bot::Player::LyingCartons(); }
    static bool AtObjective(ObjectiveType type) { return bot::Player::AtObjective(type); }
    std::vector<glm::vec2> RouteTo(glm::vec2 to) { return Driver().RouteTo(to); }
};

}  // namespace testsupport
