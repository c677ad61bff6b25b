// The computer's scroll lists scroll their last row clear of the banner at the bottom of the
// screen, so a tap on that row's cart button reaches the button, not the ad.

#include "shop_fixture.h"

#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"

namespace {

using testsupport::ShopTest;

class ShopListEndsTest : public ShopTest {};

TEST_F(ShopListEndsTest, TheLastRowsCartButtonScrollsClearOfTheBanner) {
    struct Case {
        int tab;
        int itemID;
    };
    const Catalogue& catalogue = Catalogue::Instance();
    const Case cases[] = {{1, catalogue.Products().back()->itemID},
                          {2, catalogue.Furniture().back()->itemID}};
    StartShop(1);
    const engine::ScreenRect ad = testsupport::BannerRect();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.itemID);
        shop->ShowPanel(c.tab);
        StepFrames(1);
        WaitForEntrances();
        QV_OrderSlot* row = nullptr;
        for (QV_OrderSlot* r : engine::FindObjectsOfType<QV_OrderSlot>())
            if (r->itemData && r->itemData->itemID == c.itemID) row = r;
        ASSERT_NE(row, nullptr);
        ASSERT_TRUE(row->cartBtn);
        auto* list = row->GetComponentInParent<engine::ScrollRect>();
        ASSERT_NE(list, nullptr);
        list->SetVerticalNormalizedPosition(0);
        StepFrames(2);
        const engine::UiRect rect = engine::RectTransform::Of(row->cartBtn->GetGameObject()).PixelRect();
        const bool apart = rect.XMax() <= ad.x || rect.XMin() >= ad.x + ad.width || rect.YMax() <= ad.y ||
                           rect.YMin() >= ad.y + ad.height;
        EXPECT_TRUE(apart) << "button " << rect.x << "," << rect.y << " " << rect.width << "x" << rect.height
                           << " banner " << ad.x << "," << ad.y << " " << ad.width << "x" << ad.height;
    }
}

}  // namespace
