// The services tab's cards sit above the banner at the bottom of the screen, so a tap on any
// card's button reaches the button, not the ad.

#include "shop_fixture.h"

#include "platform/ui/rect_transform.h"

namespace {

using testsupport::ShopTest;

class ShopServicesTabTest : public ShopTest {};

TEST_F(ShopServicesTabTest, EveryCardsButtonStandsClearOfTheBanner) {
    StartShop(5);
    StepFrames(2);
    const engine::ScreenRect ad = testsupport::BannerRect();
    for (const char* card : {"GarbageService", "HireCashierEnergy", "HireCashierMoney", "HireCashierVideo",
                             "FreeCurrency", "FreeEnergy"}) {
        SCOPED_TRACE(card);
        engine::GameObject* cardObject = Object(card);
        ASSERT_NE(cardObject, nullptr);
        engine::Transform* found = cardObject->GetTransform().Find("Button");
        ASSERT_NE(found, nullptr);
        engine::GameObject* button = &found->GetGameObject();
        ASSERT_TRUE(button->ActiveInHierarchy());
        const engine::UiRect rect = engine::RectTransform::Of(*button).PixelRect();
        const bool apart = rect.XMax() <= ad.x || rect.XMin() >= ad.x + ad.width || rect.YMax() <= ad.y ||
                           rect.YMin() >= ad.y + ad.height;
        EXPECT_GE(rect.YMin(), 0) << "on the screen";
        EXPECT_TRUE(apart) << "button " << rect.x << "," << rect.y << " " << rect.width << "x" << rect.height
                           << " banner " << ad.x << "," << ad.y << " " << ad.width << "x" << ad.height;
    }
}

}  // namespace
