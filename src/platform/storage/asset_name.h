#pragma once
// A reference from a data record to an asset of one kind, by the asset's name. Stored as plain
// text in JSON; an empty name is no asset.

#include <string>
#include <type_traits>

namespace engine {

/// The kinds of assets a record can name.
enum class AssetKind { Sprite, Texture, Material, Template, AudioClip };

/// The name of an asset of kind `K`; empty for none.
template <AssetKind K>
struct AssetName {
    static constexpr AssetKind kKind = K;
    std::string name;

    bool operator==(const AssetName&) const = default;
};

template <class T>
struct IsAssetName : std::false_type {};
template <AssetKind K>
struct IsAssetName<AssetName<K>> : std::true_type {};

/// True for every AssetName type.
template <class T>
inline constexpr bool kIsAssetName = IsAssetName<T>::value;

}  // namespace engine
