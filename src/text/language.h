// The languages the game speaks, how the first start chooses one from the system, and how the player's
// choice is kept and applied.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/engine.h"
#include "platform/text_catalog.h"

namespace zenvi::text {

enum class Language { Russian, English };

inline constexpr Language kDefaultLanguage = Language::Russian;

// "ru", "en".
std::string_view codeOf(Language language);
// A language by its code ("ru", "en", any case); nothing for anything else.
std::optional<Language> parseLanguage(std::string_view code);

// The language of one locale name or language tag: English for "en", "en_US.UTF-8", "en-GB"; Russian for
// anything else ("ru_RU.UTF-8", "C", "POSIX", empty).
Language languageOfLocale(std::string_view locale);
// The locale whose messages the desktop shows, by the usual precedence: LC_ALL, else LC_MESSAGES, else LANG
// (an empty value counts as unset).
std::string effectiveLocale(std::optional<std::string> lcAll, std::optional<std::string> lcMessages,
                            std::optional<std::string> lang);
// The first of the system's languages that the game speaks decides; none of them: the default.
Language languageOfSystem(std::span<const std::string> preferred);

// The table of a language.
std::span<const platform::TextEntry> tableOf(Language language);
// Makes the catalogue speak the language.
void speak(platform::TextCatalog& catalogue, Language language);

// The language the engine speaks now.
Language languageOf(platform::Engine& engine);
// The engine's texts; on first use, in the language the player chose before (kept in the saved state),
// else the system's.
const platform::TextCatalog& texts(platform::Engine& engine);
// The player chose a language: speak it and keep it where the platform keeps it. False when keeping failed
// (the language is spoken for this run all the same).
bool chooseLanguage(platform::Engine& engine, Language language);

}  // namespace zenvi::text
