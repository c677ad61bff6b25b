#pragma once
// The colours the interface draws item icons in, one table by sprite name: a product's own
// colour (milk white, carrots orange...), a furniture piece's model colour. The front end puts
// the icon's glyph over that colour.

#include <glm/vec4.hpp>

#include <string_view>

namespace content {

/// The colour of the icon of that sprite; light grey for a sprite the table does not know.
glm::vec4 IconColour(std::string_view sprite);

}  // namespace content
