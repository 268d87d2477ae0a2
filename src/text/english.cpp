// English: the same tone as the Russian (friendly, short, "you" to the player), in natural English.
#include "text/tables.h"

namespace zenvi::text {
namespace {

constexpr platform::TextEntry kEnglish[] = {
    // ---- The settings panel
    {SettingsTitle, "Settings"},
    {SettingsSound, "Sound"},
    {SettingsLargerText, "Larger text"},
    {SettingsReducedMotion, "Reduce motion"},
    {SettingsHighContrast, "High-contrast focus"},
    {SettingsOn, "On"},
    {SettingsOff, "Off"},
    {SettingsSpokenOn, "{name}: on"},
    {SettingsSpokenOff, "{name}: off"},
    {SettingsLanguage, "Язык / Language"},
    {LanguageRussian, "Русский"},
    {LanguageEnglish, "English"},
    {SettingsLanguageChosen, "Language: {language}"},
    {SettingsLanguageNotKept, "Language chosen, but not kept: the settings file can't be written"},

    // ---- The main menu

    // ---- Packs, level lists and offers

    // ---- Puzzles, their clock, moves and end menus

    // ---- The showcase and the jigsaw

    // ---- Statistics

    // ---- Own pictures: collection, browser, crop screen and their messages

    // ---- Sharing, links and the platform's messages

    // ---- Spoken only (screen readers)
};

}  // namespace

std::span<const platform::TextEntry> englishTexts() { return kEnglish; }

}  // namespace zenvi::text
