#include "ads/my_ads_manager.h"

MyAdsManager* MyAdsManager::Instance() { return engine::FindObjectOfType<MyAdsManager>(); }
bool MyAdsManager::IsRewardedAvailable() { return false; }
void MyAdsManager::ShowRewardedVideos() {}
