// Sliders: the value stays in the range (whole numbers when asked), changes are announced also
// when code sets the value, and pressing or dragging along the slider moves it.

#include "ui_test_fixture.h"

namespace {

using engine::Slider;

class SliderTest : public testsupport::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // A 400 x 40 bar at (100, 100) with a fill area and a handle area spanning it.
        engine::Image* background = MakeImage("Slider", Root(), {100, 100}, {400, 40});
        slider = background->GetGameObject().AddComponent<Slider>();
        fillArea = Stretched("Fill Area", background->GetRectTransform());
        fill = Stretched("Fill", *fillArea);
        engine::RectTransform* handleArea = Stretched("Handle Slide Area", background->GetRectTransform());
        handle = engine::RectTransform::Create("Handle", *handleArea);
        handle->SetAnchors({0, 0}, {0, 1});
        handle->SetSizeDelta({20, 0});
        handle->GetGameObject().AddComponent<engine::Image>();
        slider->SetFillRect(fill);
        slider->SetHandleRect(handle);
        slider->onValueChanged.AddListener([this](float v) { changes.push_back(v); });
    }
    engine::RectTransform* Stretched(const std::string& name, engine::RectTransform& parent) {
        engine::RectTransform* rect = engine::RectTransform::Create(name, parent);
        rect->SetAnchors({0, 0}, {1, 1});
        rect->SetSizeDelta({0, 0});
        return rect;
    }

    Slider* slider = nullptr;
    engine::RectTransform* fillArea = nullptr;
    engine::RectTransform* fill = nullptr;
    engine::RectTransform* handle = nullptr;
    std::vector<float> changes;
};

struct ValueCase {
    float min, max;
    bool whole;
    float set, expected;
};

TEST_F(SliderTest, ValueIsClampedToTheRangeAndRoundedForWholeNumbers) {
    const ValueCase cases[] = {
        {0, 10, false, 12, 10}, {0, 10, false, -1, 0}, {0, 10, false, 2.5f, 2.5f},    {0, 10, true, 3.6f, 4},
        {1, 3, true, 2.4f, 2},  {1, 3, true, 0, 1},    {0, 4, false, 1.234f, 1.234f}, {-5, 5, false, -7, -5},
    };
    for (const ValueCase& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.min << ".." << c.max << " whole " << c.whole << " set " << c.set);
        slider->SetValueWithoutNotify(0);
        slider->SetWholeNumbers(c.whole);
        slider->SetMinValue(c.min);
        slider->SetMaxValue(c.max);
        slider->SetValue(c.set);
        EXPECT_FLOAT_EQ(slider->Value(), c.expected);
    }
}

TEST_F(SliderTest, ChangesAreAnnouncedAlsoWhenCodeSetsTheValue) {
    slider->SetMaxValue(4);
    slider->SetValue(1.5f);
    slider->SetValue(1.5f);  // no change, no event
    slider->SetValueWithoutNotify(2);
    slider->SetValue(9);     // clamped to 4
    slider->SetMaxValue(3);  // the value follows the range down
    EXPECT_EQ(changes, (std::vector<float>{1.5f, 4, 3}));
    EXPECT_FLOAT_EQ(slider->NormalizedValue(), 1);
}

TEST_F(SliderTest, PressingAndDraggingMoveTheValueAndTheVisuals) {
    slider->SetMaxValue(8);
    Press({200, 120});  // a quarter of the way along
    EXPECT_FLOAT_EQ(slider->Value(), 2);
    EXPECT_FLOAT_EQ(fill->AnchorMax().x, 0.25f);
    EXPECT_NEAR(handle->PixelRect().Center().x, 200, 0.01f);
    Move({400, 300});  // off the bar vertically still follows x
    EXPECT_FLOAT_EQ(slider->Value(), 6);
    Move({900, 120});  // beyond the end
    EXPECT_FLOAT_EQ(slider->Value(), 8);
    Release({900, 120});
    EXPECT_EQ(changes, (std::vector<float>{2, 6, 8}));

    // Grabbing the handle off its centre does not make it jump.
    Press(handle->PixelRect().Center() + glm::vec2(-6, 0));
    EXPECT_FLOAT_EQ(slider->Value(), 8);
    Move(handle->PixelRect().Center() + glm::vec2(-106, 0));
    EXPECT_FLOAT_EQ(slider->Value(), 6);
    Release(handle->PixelRect().Center() + glm::vec2(-6, 0));

    slider->SetInteractable(false);
    Press({150, 120});
    EXPECT_FLOAT_EQ(slider->Value(), 6);
}

}  // namespace
