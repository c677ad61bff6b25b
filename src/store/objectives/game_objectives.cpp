/*
 * Reads the chain through the shared asset loader, handing it the caller's error list.
 */
#include "store/objectives/game_objectives.h"

#include "platform/storage/data_asset.h"

ObjectiveChain* ObjectiveChain::Load(std::vector<std::string>& errors) {
    return engine::DataAssets::Load<ObjectiveChain>(kAssetPath, errors, {.entryKey = "objectiveType"});
}
