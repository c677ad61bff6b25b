#pragma once
// An interface image: a named sprite tinted by a colour, drawn whole or filled in part
// (a progress bar, a radial timer). The front end draws sprites it has no artwork for from
// their colour and a glyph.

#include "platform/ui/graphic.h"

#include <string>

namespace engine {

enum class ImageType { Simple, Sliced, Tiled, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

class Image final : public Graphic {
public:
    /// The sprite's name; empty draws a plain coloured rectangle.
    std::string sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    /// Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial360: 0 bottom, 1 right,
    /// 2 top, 3 left.
    int fillOrigin = 0;
    bool fillClockwise = true;
    /// Fit the sprite inside the rectangle keeping its proportions (needs its size, see
    /// UiSystem::SetSpriteSize).
    bool preserveAspect = false;

    /// The part shown by a Filled image, 0..1.
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);

    /// The sprite's size in pixels when the front end or content told it, else none.
    float PreferredWidth() const override;
    float PreferredHeight() const override;

private:
    float fillAmount_ = 1;
};

}  // namespace engine
