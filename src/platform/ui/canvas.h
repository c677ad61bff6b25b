#pragma once
// A screen-space overlay canvas: the root of an interface tree, drawn over the 3D view. It
// scales a reference resolution to the screen ("scale with screen size", matching width and
// height by a factor) and places its Transform so that world space is screen pixels: its
// position is the screen's centre and its scale the scale factor.

#include "platform/core/behaviour.h"
#include "platform/ui/layout_field.h"

#include <glm/vec2.hpp>

#include <string>

namespace engine {

class RectTransform;

enum class CanvasScaleMode { ConstantPixelSize, ScaleWithScreenSize };

class Canvas final : public Behaviour {
public:
    Canvas();
    ~Canvas() override;

    /// Creates a root object with a RectTransform and a Canvas.
    static Canvas* Create(std::string name, int sortingOrder = 0);

    /// Canvases with a higher order are drawn over (and hit before) lower ones.
    int sortingOrder = 0;
    LayoutField<CanvasScaleMode> scaleMode{CanvasScaleMode::ScaleWithScreenSize};
    /// The design resolution; landscape 1920 x 1080 unless a scene sets another.
    LayoutField<glm::vec2> referenceResolution{glm::vec2(1920, 1080)};
    /// 0 matches the width, 1 the height, 0.5 a mean of the two (in log space).
    LayoutField<float> matchWidthOrHeight{0.5f};
    /// The scale in ConstantPixelSize mode.
    LayoutField<float> constantScaleFactor{1.0f};

    /// Screen pixels per canvas unit.
    float ScaleFactor() const;
    /// The scale "scale with screen size" gives a screen for a reference resolution and a
    /// width-or-height match (1 when the reference is empty).
    static float ScaleWithScreenSize(glm::vec2 screen, glm::vec2 reference, float matchWidthOrHeight);
    /// The canvas's size in its own units (the screen divided by the scale factor).
    glm::vec2 Size() const;
    /// True when no RectTransform is above it (a nested canvas is laid out as a plain element).
    bool IsRootCanvas() const;
    RectTransform& GetRectTransform() const;

    /// Internal: places the root canvas's Transform on the screen.
    void ApplyToTransform() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    float ComputeScaleFactor() const;

    // The last scale and what it was computed from (it is asked for on every rectangle query).
    struct ScaleInputs {
        int width = 0, height = 0;
        CanvasScaleMode mode = CanvasScaleMode::ScaleWithScreenSize;
        glm::vec2 reference{0};
        float match = 0, constant = 0;
        friend bool operator==(const ScaleInputs&, const ScaleInputs&) = default;
    };
    mutable ScaleInputs scaleInputs_;
    mutable float scale_ = 1;
};

}  // namespace engine
