#pragma once
// Settings that live for one run of the application and are never saved: whether the save
// has been loaded, whether the banner was requested, the remotely configured switches and the
// price factors.

class GameManager {
public:
    bool Initialized = false;
    bool adsInitialized = false;
    bool showAppOpen = false;
    int interstitialDelay = 60;
    float profitMultiplier = 4;
    float profitPercentage = 0.4f;

    /// The single instance, made with the defaults on first use.
    static GameManager& Instance();
    /// Tests only: puts the defaults back.
    static void ResetForTests();
};

/// The first-load guard that the first frames of the run's start-up components begin with:
/// the first of them to run loads the save; the rest skip. Nothing sets the flag back.
void EnsureSaveLoaded();
