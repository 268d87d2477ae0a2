// The game's own language: every text as the game has always said it.
#include "text/tables.h"

namespace zenvi::text {
namespace {

// Pairs text ids with their Russian wording, as UTF-8 literals fixed at compile time. The ids on
// the left are the constants generated from text_ids.def, so a misspelt one fails to compile. A
// name in braces marks a place filled at run time: {name} in SettingsSpokenOn takes a switch's
// label, and the announcement tests hear "Крупный текст: вкл." from it. Word order belongs to the
// text, so a number goes wherever the sentence needs it. Those tests compare several of these
// texts word for word, so a new wording has to be carried over to them.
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
    {PuzzleRotateHowTo, "Нажми на плитку — она повернётся"},
    {PuzzleSwapHowTo, "Нажми — плитка повернётся, удержи — перетащи её"},
    {PuzzlePauseTitle, "Пауза"},
    {PuzzlePauseResume, "Продолжить"},
    {PuzzlePauseRestart, "Заново"},
    {PuzzlePauseToMenu, "В меню"},
    {PuzzleEndTitle, "Собрано!"},
    {PuzzleEndBestLabel, "Рекорд"},
    {PuzzleEndNewBest, "Новый рекорд!"},
    {PuzzleEndMoves, "Ходы: {moves} · минимум {par}"},
    {PuzzleEndNext, "Дальше"},
    {PuzzleEndShareResult, "Поделиться результатом"},
    {PuzzleEndUnfold, "Итоги"},
    {PuzzleAwardWin, "Награда"},
    {PuzzleAwardNoHints, "Без подсказок"},
    {PuzzleAwardQuick, "Быстро"},
    {PuzzleAwardTotal, "Итого"},
    {PuzzleCardTime, "Время {time}"},
    {PuzzleCardMessage, "Мой результат в Zenvi Puzzles"},
    {PuzzleCardEasyLevel, "Набор {pack} · лёгкие · уровень {level}"},
    {PuzzleCardHardLevel, "Набор {pack} · сложные · уровень {level}"},
    {PuzzleCardOwnPicture, "Моя картинка"},

    // ---- The showcase and the jigsaw
    {ShowcaseTitle, "Витрина"},
    {ShowcaseSwipeHint, "Листай картины и выбери одну"},
    {ShowcasePlay, "Играть"},
    {ShowcaseCardEasy, "Лёгкая {number}"},
    {ShowcaseCardHard, "Сложная {number}"},
    {ShowcaseRotateHowTo, "Собери картину — плитки поворачиваются нажатием"},
    {ShowcaseStart, "Начать"},
    {ShowcaseWin, "Победа!"},
    {ShowcasePictureWhole, "Картина собрана!"},
    {ShowcaseCardWhere, "Витрина · {card}"},
    {JigsawHowTo, "Перетащи кусочки на место, нажми — повернёшь"},
    {JigsawBonusPack, "Набор 8 открыт"},
    {JigsawAgain, "Ещё раз"},

    // ---- Statistics

    // ---- Own pictures: collection, browser, crop screen and their messages

    // ---- Sharing, links and the platform's messages

    // ---- Spoken only (screen readers)
    {SpokenTileTurned, "Плитка повернута"},
    {SpokenTileNumberTurned, "Плитка {tile} повернута"},
    {SpokenSolved, "Собрано!"},
    {SpokenSolvedBest, "Собрано!, рекорд"},
    {SpokenSolvedTime, "Собрано! {time}"},
    {SpokenSolvedTimeBest, "Собрано! {time}, рекорд"},
    {SpokenMainMenu, "Главное меню"},
    {SpokenShowcase, "Витрина"},
    {SpokenJigsaw, "Мозаика"},
    {SpokenPack, "Набор {pack}"},
    {SpokenPuzzle, "Пазл {pack}-{level}, {grid}"},
    {SpokenShowcasePuzzle, "Витрина, пазл {card}, {grid}"},
};

}  // namespace

// The array sits in an unnamed namespace, so other files reach it through this function. The span
// copies nothing and points at an array that lives for the whole run, so a caller may keep it. Its
// length comes from the array's type, so an added row is covered with no count to adjust.
std::span<const platform::TextEntry> russianTexts() { return kRussian; }

}  // namespace zenvi::text
