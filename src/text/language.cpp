// Choosing, keeping and applying the game's language.
#include "text/language.h"

#include <algorithm>
#include <cctype>

#include "core/saved_keys.h"
#include "text/tables.h"

namespace zenvi::text {
namespace {

// These numbers are what the store keeps, so changing one would make choices saved earlier read as
// another language or as none.
constexpr int kSavedRussian = 1;
constexpr int kSavedEnglish = 2;

std::string lowered(std::string_view text) {
    std::string low(text);
    // The character is taken as unsigned because std::tolower is undefined for negative values
    // other than EOF, which bytes of non-ASCII text can be.
    std::transform(low.begin(), low.end(), low.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return low;
}

// The language part of a locale or tag: "en_US.UTF-8" and "en-GB" give "en".
std::string languagePart(std::string_view locale) {
    // Without a separator the search gives npos, and substr then keeps the whole text, so a plain
    // "en" passes through.
    const std::size_t end = locale.find_first_of("_-.@");
    return lowered(locale.substr(0, end));
}

// A number other than the two saved ones counts as no choice, which lets texts() fall back to the
// system's languages.
std::optional<Language> savedChoice(platform::Engine& engine) {
    switch (engine.store().getInt(core::keys::kLanguage)) {
        case kSavedRussian: return Language::Russian;
        case kSavedEnglish: return Language::English;
        default: return std::nullopt;
    }
}

}  // namespace

std::string_view codeOf(Language language) { return language == Language::English ? "en" : "ru"; }

std::optional<Language> parseLanguage(std::string_view code) {
    const std::string low = lowered(code);
    if (low == "ru") return Language::Russian;
    if (low == "en") return Language::English;
    return std::nullopt;
}

Language languageOfLocale(std::string_view locale) {
    return languagePart(locale) == "en" ? Language::English : Language::Russian;
}

std::string effectiveLocale(std::optional<std::string> lcAll, std::optional<std::string> lcMessages,
                            std::optional<std::string> lang) {
    // With LC_ALL empty, LC_MESSAGES unset and LANG "en_US.UTF-8", the loop passes the first two
    // and returns LANG. If none has a value, the result is empty, which languageOfLocale reads as
    // Russian.
    for (std::optional<std::string>* value : {&lcAll, &lcMessages, &lang}) {
        if (*value && !(*value)->empty()) return **value;
    }
    return {};
}

Language languageOfSystem(std::span<const std::string> preferred) {
    for (const std::string& tag : preferred) {
        // parseLanguage filters first because languageOfLocale answers Russian for every unknown
        // tag. For "de-DE", "en-GB", "ru" the first is skipped and the second gives English.
        if (parseLanguage(languagePart(tag))) return languageOfLocale(tag);
    }
    return kDefaultLanguage;
}

std::span<const platform::TextEntry> tableOf(Language language) {
    return language == Language::English ? englishTexts() : russianTexts();
}

// The code installed here is the one languageOf parses back, so codeOf and parseLanguage must
// agree.
void speak(platform::TextCatalog& catalogue, Language language) {
    catalogue.install(std::string(codeOf(language)), tableOf(language));
}

// Going through texts() makes sure a catalogue is installed before its language is read.
Language languageOf(platform::Engine& engine) {
    return parseLanguage(texts(engine).language()).value_or(kDefaultLanguage);
}

const platform::TextCatalog& texts(platform::Engine& engine) {
    platform::TextCatalog& catalogue = engine.texts();
    // The language is worked out only while nothing is installed, so a later call never undoes
    // chooseLanguage.
    if (!catalogue.installed()) {
        const std::optional<Language> saved = savedChoice(engine);
        speak(catalogue, saved ? *saved : languageOfSystem(engine.services().systemLanguages));
    }
    return catalogue;
}

// The catalogue is switched before anything is saved, so a failure to keep the choice doesn't stop
// the new language. When the platform supplies keepLanguage, its result is returned and the store
// is not written.
bool chooseLanguage(platform::Engine& engine, Language language) {
    speak(engine.texts(), language);
    const auto& keep = engine.services().keepLanguage;
    if (keep) return keep(codeOf(language));
    engine.store().setInt(core::keys::kLanguage, language == Language::English ? kSavedEnglish : kSavedRussian);
    return true;
}

}  // namespace zenvi::text
