/*
 * Turns a save record into one line of text, so that two moments can be compared as strings.
 * SnapshotOf puts the stock totals between the money and the deliveries, while LiveOf leaves them
 * out; both use the same helpers, so the parts they share are written alike.
 */
#include "crash/save_snapshot.h"

#include "state/save_data.h"

#include <iomanip>
#include <map>
#include <sstream>

namespace crashtest {
namespace {

void PutMoney(std::ostringstream& out, const SaveData& save) {
    // Nine significant digits tell any two floats apart.
    out << "money " << std::setprecision(9) << save.GameCurrency;
}

void PutDeliveries(std::ostringstream& out, const SaveData& save) {
    out << " | deliveries";
    for (const DeliveryData& line : save.deliveryData) out << ' ' << line.itemID << 'x' << line.itemPacks;
}

void PutCounts(std::ostringstream& out, const char* label, const std::map<int, int>& counts) {
    out << " | " << label;
    for (const auto& [itemID, count] : counts) out << ' ' << itemID << ':' << count;
}

}  // namespace

std::string SnapshotOf(const SaveData& save) {
    // Stock is summed by item ID, so moving it between shelves changes nothing: slots of 6 and 3
    // of item 4 read "4:9". The map's sorted keys keep the totals independent of the record's
    // order.
    std::map<int, int> shelves;
    for (const ItemContainerData& piece : save.containerData)
        for (const ContainerSlot& slot : piece.slotsList)
            if (slot.itemsCount != 0) shelves[slot.itemID] += slot.itemsCount;
    std::map<int, int> cartons;
    for (const DeliverBoxData& box : save.deliverBoxData) cartons[box.itemID] += box.itemsCount;
    std::ostringstream out;
    PutMoney(out, save);
    PutCounts(out, "shelves", shelves);
    PutCounts(out, "cartons", cartons);
    PutDeliveries(out, save);
    return out.str();
}

std::string LiveOf(const SaveData& save) {
    std::ostringstream out;
    PutMoney(out, save);
    PutDeliveries(out, save);
    return out.str();
}

}  // namespace crashtest
