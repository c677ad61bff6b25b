#pragma once
// Room for delivered cartons: a carton is dropped only where it overlaps nothing, at the spot it
// was drawn for, else stacked on the cartons lying there, else at the nearest free place (on the
// floor or stacked) in the square around the delivery point. Physics would otherwise throw an
// overlapping carton out of the way, through the walls and out of the store with its stock.

#include <glm/vec3.hpp>

#include <optional>
#include <string_view>

/// The box a carton takes up in its own space: its collider's centre and half size.
struct CartonFootprint {
    glm::vec3 center{0};
    glm::vec3 half{0};
};

/// A carton's place: the position of its origin and its turn about the vertical.
struct CartonPlace {
    glm::vec3 position{0};
    float yaw = 0;
};

/// The box of the carton template's collider, measured once per template; none when the
/// template is unknown or has no box collider on its root.
std::optional<CartonFootprint> CartonFootprintOf(std::string_view boxTemplate);

/// Where a carton of that footprint may be dropped, trying `drawn` first. With `exact`, only
/// `drawn` itself, on the floor or stacked; otherwise also every place of the 2 × 2 m square
/// around `spot`, nearest to `drawn` first. Cartons are stacked up to 1.2 m above the spot.
/// None when there is no room.
std::optional<CartonPlace> FindCartonPlace(const CartonFootprint& footprint, glm::vec3 spot,
                                           CartonPlace drawn, bool exact);
