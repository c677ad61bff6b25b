#pragma once
// The ad manager's scene choices: test or live unit ids, the source of each format and the
// platform an object is shown on. Stored by name in "ads.json".

#include "platform/storage/enum_names.h"

#include <array>
#include <string_view>

/// `TestAds` replaces every unit id with its placeholder at start-up.
enum class AdsType { TestAds, LiveAds };

/// The source of one format. Only `Mediation` lets a show reach the SDK; only `None` stops a
/// banner hide; every other value is a source other than the mediation SDK.
enum class AdSequence {
    None,
    NetworkA,
    Mediation,
    NetworkB,
    NetworkA_NetworkB,
    NetworkB_NetworkA,
    NetworkA_Mediation,
    Mediation_NetworkA,
    Mediation_NetworkB,
    NetworkA_Mediation_NetworkB,
    NetworkA_NetworkB_Mediation,
    Mediation_NetworkA_NetworkB
};

enum class PlateformType { Android, Ios };

template <>
struct engine::EnumNames<AdsType> {
    static constexpr std::array<std::string_view, 2> kNames{"TestAds", "LiveAds"};
};

template <>
struct engine::EnumNames<AdSequence> {
    static constexpr std::array<std::string_view, 12> kNames{"None",
                                                             "NetworkA",
                                                             "Mediation",
                                                             "NetworkB",
                                                             "NetworkA_NetworkB",
                                                             "NetworkB_NetworkA",
                                                             "NetworkA_Mediation",
                                                             "Mediation_NetworkA",
                                                             "Mediation_NetworkB",
                                                             "NetworkA_Mediation_NetworkB",
                                                             "NetworkA_NetworkB_Mediation",
                                                             "Mediation_NetworkA_NetworkB"};
};

template <>
struct engine::EnumNames<PlateformType> {
    static constexpr std::array<std::string_view, 2> kNames{"Android", "Ios"};
};
