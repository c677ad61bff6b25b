// The hired cashier: a hire's end time is kept in the save so a hire goes on across runs; while
// it runs the counter is the cashier's, and each customer who reaches it is scanned and paid by
// the cashier's service with fixed waits of game time.

#include "platform/app/date_time.h"
#include "platform/app/log.h"
#include "platform/core/engine.h"
#include "state/save_data.h"
#include "state/save_load.h"
#include "store/aim/item.h"
#include "store/cashier/cashier.h"
#include "store/controller/gameplay.h"
#include "store/customers/customer.h"
#include "store/payment/currency_click.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

/// The longest hire the shop sells, in seconds: no saved end time may lie further ahead.
constexpr int kLongestHire = 1500;

}  // namespace

bool QV_Gameplay::HireCashier(bool hireCall, int hireTimer) {
    if (!_Cashier) return false;
    GameValues& values = SaveData::Instance().gameValues;
    const engine::DateTime now = engine::DateTime::Now();
    // An empty or unreadable end time counts as now: no hire runs.
    engine::DateTime end = now;
    if (!values.cashierTimer.empty()) {
        if (const std::optional<engine::DateTime> saved = engine::ParseRoundTrip(values.cashierTimer))
            end = *saved;
        else
            engine::Debug::LogWarningf("the cashier's end time '{}' is unreadable: no hire runs",
                                       values.cashierTimer);
    }
    // Instants are compared, so a change of zone or of summer time adds nothing. A clock set
    // back, or an end far ahead, would give a hire of days: it is cut to the longest hire and
    // saved so, and a restart cannot give it back.
    const double secondsLeft = engine::DateTime::SecondsBetween(now, end);
    const int remaining = static_cast<int>(std::trunc(std::clamp(secondsLeft, -1.0, double{kLongestHire})));
    if (secondsLeft > kLongestHire) {
        engine::Debug::LogWarningf("the cashier's end time {} is more than {} s ahead: cut to {} s",
                                   values.cashierTimer, kLongestHire, kLongestHire);
        values.cashierTimer = engine::ToRoundTripString(now.AddSeconds(kLongestHire));
        SaveLoad::SaveProgress();
    }
    if (remaining >= 1) {
        StartCashier(remaining);
        return false;
    }
    if (!hireCall) {
        EndCashierService();
        return false;
    }
    values.cashierHired = true;
    values.cashierTimer = engine::ToRoundTripString(now.AddSeconds(hireTimer));
    SaveLoad::SaveProgress();
    PurchaseSFX();
    for (const engine::Ref<engine::GameObject>& object : cashierList)
        if (engine::GameObject* o = object.Get()) o->SetActive(false);
    if (hireTimer >= 1) StartCashier(hireTimer);
    return true;
}

void QV_Gameplay::StartCashier(int seconds) {
    QV_Cashier* cashier = _Cashier.Get();
    if (!cashier) return;
    // The placard is hidden while a cashier works, a resumed hire too.
    for (const engine::Ref<engine::GameObject>& object : cashierList)
        if (engine::GameObject* o = object.Get()) o->SetActive(false);
    cashier->GetGameObject().SetActive(true);
    cashier->SetTimer(seconds);
    if (QV_Customer* head = QueueHead()) CashierService(*head);
}

void QV_Gameplay::EndCashierService() {
    GameValues& values = SaveData::Instance().gameValues;
    values.cashierHired = false;
    values.cashierTimer.clear();
    SaveLoad::SaveProgress();
    for (const engine::Ref<engine::GameObject>& object : cashierList)
        if (engine::GameObject* o = object.Get()) o->SetActive(true);
}

bool QV_Gameplay::CashierAtCounter() const {
    return SaveData::Instance().gameValues.cashierHired || cashierCustomer_;
}

void QV_Gameplay::CashierService(QV_Customer& _Customer) {
    // Served once, and only at the counter: a head still walking is served when it arrives
    // (its arrival lays its products out and asks again).
    if (cashierCustomer_ || QueueHead() != &_Customer || !_Customer.ProductsLaid()) return;
    cashierCustomer_ = &_Customer;
    for (const engine::Ref<QV_Item>& item : _Customer.ItemsList())
        if (QV_Item* i = item.Get()) i->ManageClickable(Clickable::No);
    cashierService_ = StartRoutine(CashierServiceRoutine(this, &_Customer));
}

void QV_Gameplay::CashierServiceEnded() {
    cashierCustomer_ = nullptr;
    cashierService_ = {};
}

engine::Routine QV_Gameplay::CashierServiceRoutine(QV_Gameplay* self, engine::Ref<QV_Customer> customer) {
    // The customer must still head the queue at each step: one that left or is gone ends it.
    auto stillHead = [self, customer] {
        const QV_Customer* c = customer.Get();
        return c && self->QueueHead() == c;
    };
    const std::vector<engine::Ref<QV_Item>> items = customer->ItemsList();
    co_await engine::WaitForSeconds{static_cast<float>(items.size()) * 0.4f + 0.5f};
    // Only what the player has not scanned yet; scanned products are in the bag or gone.
    for (const engine::Ref<QV_Item>& item : items) {
        if (!stillHead()) {
            self->CashierServiceEnded();
            co_return;
        }
        QV_Item* product = item.Get();
        if (!product || product->IsScanned()) continue;
        self->ItemClicked(*product);
        co_await engine::WaitForSeconds{0.25f};
    }
    co_await engine::WaitForSeconds{1};
    if (!stillHead()) {
        self->CashierServiceEnded();
        co_return;
    }
    QV_Customer* head = customer.Get();
    if (QV_CurrencyClick* click = head->currencyClick.Get()) click->GetGameObject().SetActive(false);
    head->PlayAnimation("Idle");
    if (QV_Cashier* cashier = self->_Cashier.Get()) {
        cashier->PlayeAnimation("Typing");
        co_await engine::WaitForSeconds{2};
        if (QV_Cashier* still = self->_Cashier.Get()) still->PlayeAnimation("Idle");
    }
    if (!stillHead()) {
        self->CashierServiceEnded();
        co_return;
    }
    self->cashierCall = true;
    self->SubmitPayment();
    self->CashierServiceEnded();
}
