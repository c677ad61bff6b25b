// The customer's stops: arriving, taking products, the grab sequence into the bag, and what
// comes after (the next stop, the checkout queue, or out with nothing).

#include "store/customers/customer.h"

#include "platform/app/log.h"
#include "platform/app/random.h"
#include "platform/core/engine.h"
#include "platform/core/method_registry.h"
#include "store/aim/item.h"
#include "store/controller/gameplay.h"
#include "store/daycycle/daily_stats.h"
#include "store/stocking/container_anim.h"
#include "store/stocking/shelf_block.h"

#include <algorithm>
#include <array>

namespace {

// The grab state plays one reach per product taken at a stop (at most 2 blocks × 2 products).
constexpr std::array<const char*, 4> kGrabStates{"SingleGrab", "DoubleGrab", "TrippleGrab", "QuadrupleGrab"};
// Progress per real second: a product reaches the hand after about 1/7 s.
constexpr float kHandSpeed = 7;

// The grab states and the stop's next step reach the customer by name.
const bool kRegistered =
    engine::RegisterMethod<QV_Customer>("GrabItem", &QV_Customer::GrabItem) &&
    engine::RegisterMethod<QV_Customer>("PutItemInBag", &QV_Customer::PutItemInBag) &&
    engine::RegisterMethod<QV_Customer>("CheckForItemsData", &QV_Customer::CheckForItemsData);

}  // namespace

// Stops are served from the back of the list, and the current one stays there until
// DestinationReached removes it.
void QV_Customer::DataAssigned() {
    if (customerData.empty()) return;
    // The action runs much later, so it holds a reference and checks it then instead of relying on
    // a plain pointer.
    const engine::Ref<QV_Customer> self(this);
    SetDestination(customerData.back().shelfPoint.Get(), "Walk", false, false, [self] {
        if (QV_Customer* customer = self.Get()) customer->DestinationReached();
    });
}

// Takes the products out of the shelf's stock at once, before any grab animation plays. The
// animation then only shows what itemsList already holds, with grabCount telling how many reaches
// are still due.
void QV_Customer::DestinationReached() {
    // A stop whose piece is being carried is dropped; the next one is served from here.
    if (!customerData.empty()) {
        const std::vector<engine::Ref<QV_ShelfBlock>>& blocks = customerData.back().shelfBlocks;
        const QV_ShelfBlock* last = blocks.empty() ? nullptr : blocks.back().Get();
        if (!last || last->IsShiting()) customerData.pop_back();
    }
    if (!customerData.empty()) {
        CustomerData& stop = customerData.back();
        int takenHere = 0;
        for (const engine::Ref<QV_ShelfBlock>& ref : stop.shelfBlocks) {
            QV_ShelfBlock* block = ref.Get();
            if (!block) continue;
            std::vector<engine::Ref<QV_Item>>& stock = block->ItemList();
            // Limited by the stock: a draw of 2 from a block holding 1 takes 1, and an empty block
            // gives 0 and is skipped.
            const int take = std::min(engine::Random::Range(1, 3), static_cast<int>(stock.size()));
            if (take < 1) continue;
            for (int i = 0; i < take; ++i) {
                itemsList.push_back(stock.back());
                stock.pop_back();
                ++grabCount;
            }
            takenHere += take;
            block->OnStateChange();
        }
        // Kept beyond the stop itself, so that PutItemInBag can close the same door later. It has
        // to be read before the pop below, which ends the life of stop.
        shelfBlock = stop.shelfBlocks.empty() ? engine::Ref<QV_ShelfBlock>() : stop.shelfBlocks.back();
        ManageAnim(+1, true);
        // With nothing taken no grab will follow, so the +1 is undone here; otherwise the matching
        // -1 comes from PutItemInBag.
        if (takenHere == 0) ManageAnim(-1, false);
        customerData.pop_back();
    }
    // Also reached when no stop was left, so the customer still goes on to queue or leave.
    Invoke("CheckForItemsData", 0);
}

// Chooses the next step in order: play a pending grab, walk to the next stop, or finish with the
// queue or the exit. After a grab starts, PutItemInBag carries the visit on.
void QV_Customer::CheckForItemsData() {
    if (grabCount > 0) {
        // Three products give index 2, "TrippleGrab"; a count above four would use the last state.
        const int state = std::min(grabCount, static_cast<int>(kGrabStates.size()));
        PlayAnimation(kGrabStates[static_cast<std::size_t>(state - 1)]);
        return;
    }
    if (!customerData.empty()) {
        DataAssigned();
        return;
    }
    if (itemsList.empty())
        LeaveWithNothing();
    else
        JoinQueue();
    customerData.clear();
}

// itemIndex runs on over the whole visit, as itemsList keeps the products of earlier stops too.
// Each reach hides the product before it and moves the next one to the hand.
void QV_Customer::GrabItem() {
    const int count = static_cast<int>(itemsList.size());
    // A reach beyond the products taken (a state longer than the stop's count) does nothing.
    if (itemIndex < 0 || itemIndex >= count) return;
    if (itemIndex > 0) ShowItem(itemIndex - 1, false);
    if (QV_Item* item = itemsList[static_cast<std::size_t>(itemIndex)].Get())
        MoveItem(&item->GetTransform(), handPos, kHandSpeed);
    ++itemIndex;
}

void QV_Customer::PutItemInBag() {
    if (grabCount <= 0) return;
    ShowItem(itemIndex - 1, false);
    // Compares the old count, then lowers it: from 3, the first two calls return at 3 and 2, and
    // the third sees 1 and goes on. Only the last product of a stop starts the next step.
    if (grabCount-- >= 2) return;
    grabCount = 0;
    if (customerData.empty()) {
        JoinQueue();
        customerData.clear();
    } else {
        DataAssigned();
    }
    // Still closes the door just used: DataAssigned only starts the walk, and shelfBlock is
    // replaced on arrival.
    ManageAnim(-1, false);
}

// The door's count changes before its animation is asked for. Each +1 needs one -1 later; blocks
// without a door are skipped.
void QV_Customer::ManageAnim(int _Value, bool isOpen) {
    QV_ShelfBlock* block = shelfBlock.Get();
    if (!block) return;
    QV_ContainerAnim* door = block->containerAnim.Get();
    if (!door) return;
    door->OpenCount(_Value);
    if (isOpen)
        door->OpenAnim();
    else
        door->CloseAnim();
}

void QV_Customer::MoveItem(engine::Ref<engine::Transform> _Item, engine::Ref<engine::Transform> targetPos,
                           float _Speed) {
    if (!_Item || !targetPos) return;
    StartRoutine(MoveItemRoutine(std::move(_Item), std::move(targetPos), _Speed));
}

engine::Routine QV_Customer::MoveItemRoutine(engine::Ref<engine::Transform> item,
                                             engine::Ref<engine::Transform> target, float speed) {
    float t = 0;
    while (true) {
        // Looked up anew each frame, since the product or the hand may be gone after the wait.
        engine::Transform* moving = item.Get();
        engine::Transform* hand = target.Get();
        if (!moving || !hand) co_return;
        if (t >= 1) {
            moving->SetParent(hand, true);
            // glm's constructor takes w first, so this is no rotation relative to the hand.
            moving->SetLocalRotation(glm::quat(1, 0, 0, 0));
            co_return;
        }
        t += engine::Time::UnscaledDeltaTime() * speed;
        // Blends from the present position, not from the start, so the product closes in faster
        // than t alone suggests. At t = 1 it is exactly at the hand, and the next pass attaches
        // it.
        moving->SetPosition(glm::mix(moving->Position(), hand->Position(), std::min(t, 1.0f)));
        co_await engine::NextFrame{};
    }
}

void QV_Customer::OnNoPath() {
    // Comes first so that a failed walk to the exit ends in removal; the branches below could
    // otherwise send the customer to the same exit again.
    if (isFinalPosition) {
        QV_CharacterBehaviour::OnNoPath();
        return;
    }
    // A queued customer that can't reach its spot leaves the queue, and the store.
    if (inQueue_) {
        QV_Gameplay* gameplay = QV_Gameplay::Instance();
        if (!gameplay) return;
        gameplay->RemoveFromQueue(this);
        SetDestination(gameplay->finalPoint.Get(), "Walk", true, true, {});
        return;
    }
    // The stop can't be reached: it is dropped, and the customer goes on as after an empty stop.
    if (!customerData.empty()) customerData.pop_back();
    // Each failed stop shortens the list, so repeated failures end in the queue or at the exit.
    CheckForItemsData();
}

void QV_Customer::JoinQueue() {
    if (inQueue_) return;
    // Set before the controller is called, so a walk begun there already counts as a queue walk in
    // OnNoPath.
    inQueue_ = true;
    if (QV_Gameplay* gameplay = QV_Gameplay::Instance()) gameplay->SetCustomerCheckoutPoint(*this);
}

void QV_Customer::LeaveWithNothing() {
    QV_Gameplay* gameplay = QV_Gameplay::Instance();
    if (gameplay) {
        SetDestination(gameplay->finalPoint.Get(), "Walk", true, true, {});
        --gameplay->customerCount;
    }
    if (QV_DailyStats* stats = QV_DailyStats::Instance()) ++stats->productsNotFound;
}

void QV_Customer::ShowItem(int index, bool show) {
    // PutItemInBag passes -1 when no product has been grabbed yet, so an index out of range is
    // simply ignored.
    if (index < 0 || index >= static_cast<int>(itemsList.size())) return;
    if (QV_Item* item = itemsList[static_cast<std::size_t>(index)].Get())
        item->GetGameObject().SetActive(show);
}
