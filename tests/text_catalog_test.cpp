// The catalogue of texts: both languages give every id a text with the same placeholders and the right
// number of plural forms; the plural rules and placeholder filling; and how a language is chosen and kept.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/saved_keys.h"
#include "platform/engine.h"
#include "platform/memory_store.h"
#include "platform/text_catalog.h"
#include "text/language.h"
#include "text/tables.h"

namespace zenvi::text {
namespace {

using platform::PluralForm;
using platform::TextEntry;

// Collects the names over all plural forms of a text. Being a set, it ignores order and
// repetition, so a translation may move a placeholder or use it twice. The names are views into
// the given text, which must outlive them.
std::set<std::string_view> placeholderSet(std::string_view text) {
    std::set<std::string_view> names;
    for (std::string_view form : platform::formsOf(text)) {
        for (std::string_view name : platform::placeholdersOf(form)) names.insert(name);
    }
    return names;
}

// An id that is not in the table gives an empty view, the same as an entry with an empty text.
std::string_view find(std::span<const TextEntry> table, std::string_view id) {
    const auto found = std::find_if(table.begin(), table.end(), [&](const TextEntry& e) { return e.id == id; });
    return found == table.end() ? std::string_view{} : found->text;
}

TEST(TextCatalogue, EveryIdHasOneTextInEachLanguageAndNoTableHasStrays) {
    // A set drops duplicates, so it comes out smaller than the list if an id is listed twice.
    const std::set<std::string_view> ids(std::begin(kAllTextIds), std::end(kAllTextIds));
    EXPECT_EQ(ids.size(), std::size(kAllTextIds)) << "an id is listed twice";
    for (const Language language : {Language::Russian, Language::English}) {
        // A multiset keeps duplicates, so the count of exactly one per id below catches both a
        // missing text (0) and a doubled one (2). The loop catches the opposite mistake, a text
        // whose id is not in the list.
        std::multiset<std::string_view> seen;
        for (const TextEntry& entry : tableOf(language)) {
            seen.insert(entry.id);
            EXPECT_TRUE(ids.contains(entry.id)) << codeOf(language) << ": " << entry.id << " is not an id";
            EXPECT_FALSE(entry.text.empty()) << codeOf(language) << ": " << entry.id;
        }
        for (std::string_view id : ids) EXPECT_EQ(seen.count(id), 1u) << codeOf(language) << ": " << id;
    }
}

TEST(TextCatalogue, BothLanguagesAgreeOnPlaceholdersAndPluralForms) {
    // Walking the Russian table alone is enough, because the test above requires both tables to
    // hold the same ids.
    for (const TextEntry& russian : russianTexts()) {
        const std::string_view english = find(englishTexts(), russian.id);
        EXPECT_EQ(placeholderSet(russian.text), placeholderSet(english)) << russian.id;
        // A bar in either language makes the text a plural one. If only one side were split into
        // forms, the other would have a single form and fail its count below.
        const bool plural = russian.text.find('|') != std::string_view::npos ||
                            english.find('|') != std::string_view::npos;
        if (!plural) continue;
        EXPECT_EQ(platform::formsOf(russian.text).size(), platform::pluralForms("ru").size()) << russian.id;
        EXPECT_EQ(platform::formsOf(english).size(), platform::pluralForms("en").size()) << russian.id;
    }
}

// Russian goes by the last digits: 1, 21 and 101 take One, and 2, 22 and 1002 take Few. Endings
// from 11 to 14 are the exception, so 11, 12, 14, 111 and 112 take Many. English has One for 1
// alone. The sign is ignored, so -1 counts as 1 in both.
TEST(TextCatalogue, PluralRulesOfEachLanguage) {
    struct Case {
        std::int64_t n;
        PluralForm russian;
        PluralForm english;
    };
    const Case cases[] = {
        {0, PluralForm::Many, PluralForm::Other},   {1, PluralForm::One, PluralForm::One},
        {2, PluralForm::Few, PluralForm::Other},    {4, PluralForm::Few, PluralForm::Other},
        {5, PluralForm::Many, PluralForm::Other},   {11, PluralForm::Many, PluralForm::Other},
        {12, PluralForm::Many, PluralForm::Other},  {14, PluralForm::Many, PluralForm::Other},
        {21, PluralForm::One, PluralForm::Other},   {22, PluralForm::Few, PluralForm::Other},
        {25, PluralForm::Many, PluralForm::Other},  {101, PluralForm::One, PluralForm::Other},
        {111, PluralForm::Many, PluralForm::Other}, {112, PluralForm::Many, PluralForm::Other},
        {1002, PluralForm::Few, PluralForm::Other}, {-1, PluralForm::One, PluralForm::One},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(platform::pluralForm("ru", c.n), c.russian) << c.n;
        EXPECT_EQ(platform::pluralForm("en", c.n), c.english) << c.n;
    }
}

TEST(TextCatalogue, CountsAndPlaceholdersAreFilled) {
    constexpr TextEntry kRussian[] = {{"Coins", "{n} монета|{n} монеты|{n} монет"}, {"Won", "{who}: {time}, {time}"}};
    constexpr TextEntry kEnglish[] = {{"Coins", "{n} coin|{n} coins"}};
    platform::TextCatalog catalogue;
    catalogue.install("ru", kRussian);
    // The number picks the form and also fills {n}: 1 takes the first form, 3 the second and 15
    // the third.
    EXPECT_EQ(catalogue.count("Coins", 1), "1 монета");
    EXPECT_EQ(catalogue.count("Coins", 3), "3 монеты");
    EXPECT_EQ(catalogue.count("Coins", 15), "15 монет");
    // Each occurrence of a given name is filled, here both {time}, while a name without a value
    // stays in the text as written.
    EXPECT_EQ(catalogue.format("Won", {{"time", "0:25"}}), "{who}: 0:25, 0:25");
    // An unknown id comes back as its own text, so a gap shows on screen as the id and not as a
    // blank.
    EXPECT_EQ(catalogue.text("Missing"), "Missing");
    // Installing a table replaces the earlier one and does not merge with it: "Won" exists only in
    // the Russian entries and is gone afterwards.
    catalogue.install("en", kEnglish);
    EXPECT_EQ(catalogue.count("Coins", 1), "1 coin");
    EXPECT_EQ(catalogue.count("Coins", 21), "21 coins");
    EXPECT_FALSE(catalogue.has("Won"));
    // Only a well-formed name with a value is replaced. The lone braces, the unclosed {x and the
    // empty {} are copied through as they are.
    EXPECT_EQ(platform::fillPlaceholders("{ } {x {} {a}", {{"a", "1"}}), "{ } {x {} 1");
}

// The first setting that is present and not empty decides, in the order lcAll, lcMessages, lang.
// An empty string counts as unset, so {"", "", "en_US.UTF-8"} gives English. Only the language
// part matters, in either letter case, and anything that is neither Russian nor English falls back
// to Russian.
TEST(LanguageChoice, LocaleTable) {
    struct Case {
        std::optional<std::string> lcAll, lcMessages, lang;
        Language expected;
    };
    const Case cases[] = {
        {std::nullopt, std::nullopt, std::nullopt, Language::Russian},
        {std::nullopt, std::nullopt, "C", Language::Russian},
        {std::nullopt, std::nullopt, "POSIX", Language::Russian},
        {std::nullopt, std::nullopt, "C.UTF-8", Language::Russian},
        {std::nullopt, std::nullopt, "ru_RU.UTF-8", Language::Russian},
        {std::nullopt, std::nullopt, "en_US.UTF-8", Language::English},
        {std::nullopt, std::nullopt, "en_GB", Language::English},
        {std::nullopt, std::nullopt, "de_DE.UTF-8", Language::Russian},
        {std::nullopt, "en_US.UTF-8", "ru_RU.UTF-8", Language::English},
        {"ru_RU.UTF-8", "en_US.UTF-8", "en_US.UTF-8", Language::Russian},
        {"", "", "en_US.UTF-8", Language::English},
        {"EN_us", std::nullopt, std::nullopt, Language::English},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(languageOfLocale(effectiveLocale(c.lcAll, c.lcMessages, c.lang)), c.expected)
            << c.lcAll.value_or("-") << " " << c.lcMessages.value_or("-") << " " << c.lang.value_or("-");
    }
    using Tags = std::vector<std::string>;
    // The system's list is in order of preference, and the first language the game speaks wins. In
    // {"de-DE", "en-GB", "ru"} German is passed over and English is taken, although Russian is
    // also there. A list with no match, or an empty one, gives Russian.
    EXPECT_EQ(languageOfSystem(Tags{"en-US", "en"}), Language::English);
    EXPECT_EQ(languageOfSystem(Tags{"de-DE", "en-GB", "ru"}), Language::English);
    EXPECT_EQ(languageOfSystem(Tags{"ru-RU", "en"}), Language::Russian);
    EXPECT_EQ(languageOfSystem(Tags{"fr-FR"}), Language::Russian);
    EXPECT_EQ(languageOfSystem(Tags{}), Language::Russian);
    // Only the short code is accepted, in either case; a full language name is no match.
    EXPECT_EQ(parseLanguage("EN"), Language::English);
    EXPECT_EQ(parseLanguage("english"), std::nullopt);
}

// A player's choice outlives the run: the next engine on the same save speaks it, whatever the system says.
TEST(LanguageChoice, KeptInTheSaveUnlessThePlatformKeepsIt) {
    // Stands for the save on disk between runs. Each engine gets its own copy, so changes reach it
    // only when the first engine's store is copied back at the end of its block.
    auto shared = std::make_shared<platform::MemoryStore>();
    auto engineOn = [&](std::vector<std::string> system) {
        platform::EngineSetup setup;
        setup.store = std::make_unique<platform::MemoryStore>(*shared);
        setup.services.systemLanguages = std::move(system);
        return std::make_unique<platform::Engine>(std::move(setup));
    };
    {
        auto first = engineOn({"ru_RU.UTF-8"});
        EXPECT_EQ(texts(*first).text(SettingsTitle), "Настройки");
        EXPECT_TRUE(chooseLanguage(*first, Language::English));
        EXPECT_EQ(texts(*first).text(SettingsTitle), "Settings");
        *shared = dynamic_cast<platform::MemoryStore&>(first->store());
    }
    // The Russian system is the telling case, since it would give Russian if the kept choice were
    // ignored.
    EXPECT_EQ(languageOf(*engineOn({"ru_RU.UTF-8"})), Language::English);
    EXPECT_EQ(languageOf(*engineOn({"en_US.UTF-8"})), Language::English);

    platform::EngineSetup setup;
    // Declared before the engine because the hook writes to it by reference, so it must outlive
    // the engine.
    std::string kept;
    setup.services.keepLanguage = [&](std::string_view code) {
        kept = code;
        // The hook reports that it could not keep the choice. That answer is what chooseLanguage
        // returns, yet the running engine still switches to English. The store stays without the
        // language key, because a platform that has this hook is the one in charge of keeping the
        // choice.
        return false;
    };
    platform::Engine desktop(std::move(setup));
    EXPECT_FALSE(chooseLanguage(desktop, Language::English));
    EXPECT_EQ(kept, "en");
    EXPECT_EQ(languageOf(desktop), Language::English);
    EXPECT_FALSE(desktop.store().hasKey(core::keys::kLanguage));
}

}  // namespace
}  // namespace zenvi::text
