#pragma once
// What a crash may not lose, read from a save record: the money, the stock of each product
// (on the shelves and in the cartons lying in the store) and the deliveries still to come,
// written as one line so two moments compare as text and a difference reads plainly.

#include <string>

class SaveData;

namespace crashtest {

/// Money, stock per product and pending deliveries of the record, as one line.
std::string SnapshotOf(const SaveData& save);
/// The part of the record the game keeps current between saves: the money and the pending
/// deliveries (the stock lives in the scene until a save gathers it).
std::string LiveOf(const SaveData& save);

}  // namespace crashtest
