/*
 * Checks how translated texts reach labels, first on a small hand-made table and then on the
 * shipped one. The fixture builds a manager that reads its table and labels that carry a key and
 * an authored text; stepping a frame starts them, after which a language change rewrites the
 * subscribed labels at once. Stored settings and the manager lookup are shared state, so the order
 * in which a test stores a language, creates objects and steps frames matters.
 */
#include "localization/language_manager.h"
#include "localization/language_text.h"
#include "platform/storage/stored_settings.h"
#include "platform/ui/text.h"
#include "state/save_data.h"
#include "state/save_load.h"
#include "support/game_fixture.h"
#include "support/source_keys.h"

#include <set>

namespace {

// Fills only the English and Japanese columns; the other languages keep their defaults, so tests
// on these rows should switch only between those two.
LanguageConfig Row(std::string key, std::string english, std::string japanese = "") {
    LanguageConfig row;
    row.Keys = std::move(key);
    row.English = std::move(english);
    row.Japanese = std::move(japanese);
    return row;
}

// Owns the table that each manager made here points to, so the table has to outlive those
// managers.
class LanguageManagerTest : public testsupport::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // The rows cover a repeated key, a key that differs only in case, and a key whose texts
        // are empty.
        table_.languages = {Row("Key_Day", "Day", "日"), Row("Key_Day", "Second day", "二"),
                            Row("key_day", "lower"), Row("Key_Empty", "", "")};
    }
    LanguageManager* MakeManager() {
        engine::BuildScope scope;
        auto* m = engine::GameObject::Create("LanguageManager")->AddComponent<LanguageManager>();
        // Set while the build scope is still open, so the manager has its table by the time the
        // scope closes on return.
        m->languageConfigList = &table_;
        return m;
    }
    engine::Text* MakeText(const std::string& key, const std::string& authored) {
        engine::BuildScope scope;
        auto* go = engine::GameObject::Create("label");
        auto* text = go->AddComponent<engine::Text>();
        text->text = authored;
        go->AddComponent<LanguageText>()->selectedKey = key;
        return text;
    }

    LanguageConfigList table_;
};

TEST_F(LanguageManagerTest, SavedLanguageReachesEverySubscribedTextOnTheFirstFrame) {
    // Stored before the manager is created, so the first frame already shows the saved language; 4
    // selects Japanese here, hence the expected "日".
    engine::StoredSettings::Shared().SetString(SaveLoad::saveDataKey, R"({"SelectedLanguage": 4})");
    MakeManager();
    engine::Text* day = MakeText("Key_Day", "authored");
    engine::Text* missing = MakeText("Key_Missing", "authored");
    StepFrames(1);
    EXPECT_EQ(day->text.Get(), "日");
    EXPECT_EQ(missing->text.Get(), "authored");
}

TEST_F(LanguageManagerTest, LookupRules) {
    LanguageManager* m = MakeManager();
    StepFrames(1);
    EXPECT_EQ(m->GetTranslatedString("Key_Day"), "Day") << "the first of two rows wins";
    EXPECT_EQ(m->GetTranslatedString("KEY_DAY"), std::nullopt) << "keys are case-sensitive";
    EXPECT_EQ(m->GetTranslatedString("key_day"), "lower");
    EXPECT_EQ(m->GetTranslatedString("Key_Nothing"), std::nullopt);
    EXPECT_EQ(TranslatedOrEmpty("Key_Nothing"), "");
    // A key found a moment ago now gives nullopt: an index out of range does not fall back to
    // English.
    m->ChangeLanguage(42);
    EXPECT_EQ(m->GetTranslatedString("Key_Day"), std::nullopt) << "a language out of range yields nothing";
}

TEST_F(LanguageManagerTest, AnEmptyTextLeavesALanguageTextAsAuthored) {
    MakeManager();
    engine::Text* empty = MakeText("Key_Empty", "kept");
    StepFrames(1);
    EXPECT_EQ(empty->text.Get(), "kept");
    // An empty translation and an unknown key both give "" here, so this call cannot tell them
    // apart.
    EXPECT_EQ(TranslatedOrEmpty("Key_Empty"), "");
}

TEST_F(LanguageManagerTest, ChangingLanguageRefreshesTextsUntilTheyAreDestroyed) {
    LanguageManager* m = MakeManager();
    engine::Text* day = MakeText("Key_Day", "");
    // The label has to start and subscribe before the change below can reach it.
    StepFrames(1);
    m->ChangeLanguage(static_cast<int>(LanguageType::Japanese));
    EXPECT_EQ(day->text.Get(), "日");
    engine::Destroy(&day->GetGameObject());
    // The destroyed label's subscription is expected to be gone once this frame has run.
    StepFrames(1);
    EXPECT_EQ(m->onLanguageChangeEvent.Count(), 0u);
    m->ChangeLanguage(1);  // no subscriber left to touch
}

TEST_F(LanguageManagerTest, ATextStartedWithoutAManagerFollowsOneOnceShownAgain) {
    // A panel kept across loads has its first frame where no manager is.
    engine::Text* notice = MakeText("Key_Day", "authored");
    StepFrames(1);
    EXPECT_EQ(notice->text.Get(), "authored");
    LanguageManager* m = MakeManager();
    StepFrames(1);
    m->ChangeLanguage(static_cast<int>(LanguageType::Japanese));
    EXPECT_EQ(notice->text.Get(), "authored") << "it looks for a manager again only when shown";
    notice->GetGameObject().SetActive(false);
    // Showing the label again makes it look for the manager, and its text is right at once,
    // without another frame.
    notice->GetGameObject().SetActive(true);
    EXPECT_EQ(notice->text.Get(), "日");
    m->ChangeLanguage(static_cast<int>(LanguageType::English));
    EXPECT_EQ(notice->text.Get(), "Day") << "and follows the language from then on";
}

TEST_F(LanguageManagerTest, InstanceFallsBackToTheFirstManagerFoundAndKeepsIt) {
    EXPECT_EQ(LanguageManager::Instance(), nullptr);
    LanguageManager* m = MakeManager();
    EXPECT_EQ(LanguageManager::Instance(), m);
    engine::Destroy(&m->GetGameObject());
    // After this frame the lookup must give null again rather than the destroyed manager.
    StepFrames(1);
    EXPECT_EQ(LanguageManager::Instance(), nullptr);
}

// The shipped table: every key the game's code names, in all ten languages.
class ShippedTranslationsTest : public testsupport::GameTest {};

TEST_F(ShippedTranslationsTest, EveryLanguageHasATextForEveryKeyAndTheCodeUsesOnlyKnownKeys) {
    std::vector<std::string> errors;
    const LanguageConfigList* table = LanguageConfigList::Load(errors);
    ASSERT_NE(table, nullptr) << (errors.empty() ? "" : errors.front());
    std::set<std::string> keys;
    for (const LanguageConfig& row : table->languages) {
        EXPECT_TRUE(keys.insert(row.Keys).second) << "duplicate " << row.Keys;
        for (int i = 0; i < kLanguageCount; ++i) EXPECT_FALSE(row.Text(i)->empty()) << row.Keys << " " << i;
    }
    // Goes one way only: a key in the code must be in the table, but a table row that no code uses
    // passes.
    for (const std::string& key : testsupport::KeysUsedInSources()) EXPECT_TRUE(keys.contains(key)) << key;

    LanguageManager* m = nullptr;
    {
        engine::BuildScope scope;
        m = engine::GameObject::Create("LanguageManager")->AddComponent<LanguageManager>();
        m->languageConfigList = table;
    }
    std::set<std::string> texts;
    for (int i = 0; i < kLanguageCount; ++i) {
        m->ChangeLanguage(i);
        texts.insert(m->GetTranslatedString("Key_Tap_Checkout").value_or(""));
    }
    // The set drops repeats, so two languages sharing a text would leave 9. A failed lookup adds
    // "", which counts as one text, but the loop over the rows above already rejects empty ones.
    EXPECT_EQ(texts.size(), 10u) << "each language reads its own text";
}

}  // namespace
