#pragma once
// The game's view of the ad-mediation SDK: start-up, per-format load, readiness, show and hide,
// the banner and medium-rectangle placement calls, and the callbacks of each format. Every
// callback arrives on the main thread at the input step of a later frame.

#include <functional>
#include <string>

namespace engine {

enum class AdFormat { Banner, MediumRectangle, Interstitial, Rewarded, AppOpen, RewardedInterstitial };

/// The format's name as the SDK writes it in its ad-info records.
const char* AdFormatName(AdFormat format);

/// The SDK's nine banner positions, numbered 0 to 8.
enum class AdViewPosition {
    TopLeft,
    TopCenter,
    TopRight,
    Centered,
    CenterLeft,
    CenterRight,
    BottomLeft,
    BottomCenter,
    BottomRight
};

/// One impression's description, passed with every callback but load failure.
struct AdInfo {
    std::string adUnitIdentifier;
    std::string adFormat;
    std::string networkName;
    double revenue = 0;  ///< US dollars for this impression
};

/// A failure; `code` is the name of the SDK's error code ("NoFill", "InvalidAdUnitId" ...).
struct AdError {
    std::string code;
    std::string message;
};

struct AdReward {
    std::string label;
    int amount = 0;
};

/// The handlers of one format; an empty one is skipped.
struct AdCallbacks {
    std::function<void(const std::string& unitId, const AdInfo&)> loaded;
    std::function<void(const std::string& unitId, const AdError&)> loadFailed;
    std::function<void(const std::string& unitId, const AdInfo&)> displayed;
    std::function<void(const std::string& unitId, const AdError&, const AdInfo&)> displayFailed;
    std::function<void(const std::string& unitId, const AdInfo&)> hidden;
    std::function<void(const std::string& unitId, const AdInfo&)> clicked;
    std::function<void(const std::string& unitId, const AdInfo&)> revenuePaid;
    std::function<void(const std::string& unitId, const AdReward&, const AdInfo&)> receivedReward;
};

class AdMediation {
public:
    virtual ~AdMediation() = default;

    virtual void SetUserId(const std::string& userId) = 0;
    /// Starts the SDK; `initialized` runs once it is up.
    virtual void Initialize(const std::string& sdkKey, std::function<void()> initialized) = 0;
    virtual bool IsInitialized() const = 0;

    /// Replaces the handlers of one format (so a second subscription cannot double them).
    virtual void SetCallbacks(AdFormat format, AdCallbacks callbacks) = 0;

    /// Full-screen formats.
    virtual void Load(AdFormat format, const std::string& unitId) = 0;
    virtual bool IsReady(const std::string& unitId) const = 0;
    virtual void Show(AdFormat format, const std::string& unitId) = 0;

    /// Banner and medium rectangle: creating one starts its load; show and hide place it.
    virtual void SetBannerWidth(const std::string& unitId, float width) = 0;
    virtual void CreateView(AdFormat format, const std::string& unitId, AdViewPosition position) = 0;
    virtual void SetViewExtraParameter(const std::string& unitId, const std::string& key,
                                       const std::string& value) = 0;
    virtual void ShowView(const std::string& unitId) = 0;
    virtual void HideView(const std::string& unitId) = 0;
};

}  // namespace engine
