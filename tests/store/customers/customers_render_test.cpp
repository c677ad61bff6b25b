// Customers drawn in the store: shoppers standing at the stocked shelves and taking products
// show in the picture where the camera model puts them, in their own colours. The picture is
// kept as customers_at_shelves.png in brevant-render-output under the system's temporary
// folder, for a person to look at.

#include "platform/desktop/render_fixture.h"
#include "store/customers/customer_fixture.h"

#include "content/store_scene_parts.h"
#include "platform/core/time.h"
#include "platform/render/renderer.h"

#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace engine;
using testsupport::Stock;

class CustomersRenderTest : public testsupport::RenderTestOf<testsupport::CustomerTest> {
protected:
    // The large shelf and the vegetable rack full, the store opened by its sign, and the
    // store's own customer templates in use. The repeating spawn is stopped so the test lets
    // customers in when it wants.
    void OpenStockedStore() {
        SaveData& save = SaveData::Instance();
        save.gameValues.objectiveIndex = 9;
        save.gameValues.tutorialCount = 10;
        const std::vector<ContainerSlot> full(4, Stock(99, kShelfProduct));
        save.containerData = {Piece(1, ShelfType::Shelf_Large, {-3.5f, 0, 9}, 90, full),
                              Piece(2, ShelfType::Vegetable_Rack, {1.5f, 0, 9}, 270,
                                    {Stock(99, kRackProduct), Stock(99, kRackProduct)})};
        gameplay = StartStore();
        ASSERT_NE(gameplay, nullptr);
        gameplay->CancelInvoke(&QV_Gameplay::SpawnCustomer);
        ASSERT_EQ(gameplay->customerPrefabs, content::CustomerTemplateNames());
        ASSERT_FALSE(gameplay->storeOpen);
        gameplay->OpenStore();
        ASSERT_TRUE(gameplay->storeOpen);
    }

    // Customers standing at a stop with products in hand or still to take.
    static std::vector<QV_Customer*> TakingProducts() {
        std::vector<QV_Customer*> found;
        for (QV_Customer* c : FindObjectsOfType<QV_Customer>())
            if (!c->IsWalking() && c->grabCount > 0 && !c->InQueue()) found.push_back(c);
        return found;
    }

    glm::ivec2 ScreenOf(glm::vec3 world) const {
        const glm::vec3 p = Camera::Main()->WorldToScreenPoint(world);
        return {int(p.x), int(p.y)};
    }

    // A part of a customer's figure: its drawn centre and its colour.
    struct Part {
        glm::vec3 centre;
        glm::ivec4 colour;
    };
    static Part PartOf(QV_Customer& customer, std::string_view path) {
        Transform* t = customer.GetTransform().Find(path);
        Renderer* renderer = t ? t->GetGameObject().GetComponent<Renderer>() : nullptr;
        if (!renderer) {
            ADD_FAILURE() << customer.GetGameObject().Name() << " has no part " << path;
            return {};
        }
        return {renderer->Bounds().center, glm::ivec4(glm::round(renderer->Material()->Color() * 255.0f))};
    }

    // Lit or in shade, a surface keeps its colour's proportions of red, green and blue.
    static bool SameHue(glm::ivec4 pixel, glm::ivec4 colour) {
        const glm::vec3 a(pixel), b(colour);
        const float sa = a.x + a.y + a.z, sb = b.x + b.y + b.z;
        if (sa < 30 || sb <= 0) return false;
        const glm::vec3 d = glm::abs(a / sa - b / sb);
        return std::max(d.x, std::max(d.y, d.z)) < 0.05f;
    }

    // How many pixels of the 5x5 square around `at` are of the part's colour and were not so
    // without the customers.
    static int NewPixelsOfHue(const Texture2D& with, const Texture2D& without, glm::ivec2 at,
                              glm::ivec4 colour) {
        int count = 0;
        for (int y = at.y - 2; y <= at.y + 2; ++y)
            for (int x = at.x - 2; x <= at.x + 2; ++x) {
                if (x < 0 || y < 0 || x >= with.Width() || y >= with.Height()) continue;
                const glm::ivec4 drawn = Pixel(with, x, y);
                if (SameHue(drawn, colour) && !Near(drawn, Pixel(without, x, y), 6)) ++count;
            }
        return count;
    }
};

TEST_F(CustomersRenderTest, ShoppersTakingProductsAtTheShelvesAreDrawnThereInTheirColours) {
    OpenStockedStore();
    // Four shoppers a moment apart, so they don't walk in one another's steps.
    for (int i = 0; i < 4; ++i) {
        gameplay->SpawnCustomer();
        StepSeconds(1.5);
    }
    ASSERT_EQ(gameplay->customerCount, 4);
    ASSERT_TRUE(StepUntil([] { return TakingProducts().size() >= 2; }, 60))
        << "two customers at the shelves at once";
    // Held still for the pictures: the grab states wait while the view is aimed.
    Time::SetTimeScale(0);
    std::vector<QV_Customer*> shoppers = TakingProducts();
    shoppers.resize(2);
    const glm::vec3 a = shoppers[0]->GetTransform().Position(), b = shoppers[1]->GetTransform().Position();
    // From further back in the store, looking between the two: whoever walks up to the shelves
    // comes from the entrance, behind them in the picture.
    const glm::vec3 between = (a + b) / 2.0f;
    AimAtPoint(between + glm::vec3(0, 1.1f, 0), between + glm::vec3(0, 0, 4.5f));

    const std::shared_ptr<Texture2D> with = DrawFrame();
    const std::string picture = PicturePath("customers_at_shelves.png");
    ASSERT_TRUE(ScreenCapture::CaptureScreenshot(picture));
    RecordProperty("picture", picture);
    struct Seen {
        std::string what;
        glm::ivec2 at;
        glm::ivec4 colour;
    };
    std::vector<Seen> parts;
    for (QV_Customer* shopper : shoppers)
        for (const char* path : {"Body/Torso", "Body/Head"}) {
            const Part part = PartOf(*shopper, path);
            parts.push_back(
                {shopper->GetGameObject().Name() + " " + path, ScreenOf(part.centre), part.colour});
        }
    // The same view with every customer gone: the shelves behind them.
    for (QV_Customer* c : FindObjectsOfType<QV_Customer>()) c->GetGameObject().SetActive(false);
    const std::shared_ptr<Texture2D> without = DrawFrame();
    ASSERT_TRUE(ScreenCapture::CaptureScreenshot(PicturePath("customers_at_shelves_empty.png")));

    for (const Seen& part : parts) {
        SCOPED_TRACE(part.what);
        ASSERT_TRUE(part.at.x >= 0 && part.at.x < kWidth && part.at.y >= 0 && part.at.y < kHeight)
            << part.at.x << ", " << part.at.y;
        EXPECT_GT(NewPixelsOfHue(*with, *without, part.at, part.colour), 5 * 5 / 2);
    }
}

}  // namespace
