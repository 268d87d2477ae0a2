// The game's own language: every text as the game has always said it.
#include "text/tables.h"

namespace zenvi::text {
namespace {

constexpr platform::TextEntry kRussian[] = {
    // ---- The settings panel
    {SettingsTitle, "Настройки"},
    {SettingsSound, "Звук"},
    {SettingsLargerText, "Крупный текст"},
    {SettingsReducedMotion, "Меньше движения"},
    {SettingsHighContrast, "Контрастная рамка"},
    {SettingsOn, "Вкл."},
    {SettingsOff, "Выкл."},
    {SettingsSpokenOn, "{name}: вкл."},
    {SettingsSpokenOff, "{name}: выкл."},
    {SettingsLanguage, "Язык / Language"},
    {LanguageRussian, "Русский"},
    {LanguageEnglish, "English"},
    {SettingsLanguageChosen, "Язык: {language}"},
    {SettingsLanguageNotKept, "Язык выбран, но не сохранён: файл настроек недоступен"},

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

std::span<const platform::TextEntry> russianTexts() { return kRussian; }

}  // namespace zenvi::text
