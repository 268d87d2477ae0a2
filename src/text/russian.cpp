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
    {MenuSoundOn, "Звук включён"},
    {MenuSoundOff, "Звук выключен"},
    {MenuSubtitle, "Собери картинку из плиток"},
    {MenuPlay, "Играть"},
    {MenuShowcase, "Витрина"},
    {MenuJigsaw, "Мозаика"},
    {MenuOwnPictures, "Мои картинки"},
    {MenuStatistics, "Статистика"},
    {MenuNoInternet, "Нет подключения к сети: видео за награду недоступны"},
    {MenuResetOpen, "Сбросить прогресс"},
    {MenuResetTitle, "Начать заново?"},
    {MenuResetWarning, "Монеты, открытые уровни и рекорды будут удалены"},
    {MenuResetConfirm, "Удалить всё"},
    {MenuResetCancel, "Отмена"},
    {MenuShareCaption, "Поделиться"},
    {MenuLinkCaption, "Ссылка"},
    {MenuRateCaption, "Оценить"},
    {MenuMoreGamesCaption, "Ещё игры"},
    {MenuRateTitle, "Нравится игра?"},
    {MenuRateText, "Оцени её в магазине — так о ней узнают другие"},
    {MenuRateNow, "Оценить"},
    {MenuRateLater, "Позже"},
    {MenuRateNever, "Не спрашивать"},
    {MenuSharedText, "Здесь должен быть ваш текст!"},
    {MenuShareAlertTitle, "Alert"},
    {MenuShareAlertDismiss, "OK"},
    {MenuScreenshotSaved, "A new screenshot was saved at {path}"},
    {MenuSaveScreenshotFirst, "Please save a screenshot first."},
    {MenuMakerPresents, "представляет"},
    {MenuTagline, "Пазлы из картинок"},
    {MenuSkipHint, "Коснись экрана, чтобы пропустить"},
    {MenuSaveTitle, "Сохранение"},
    {MenuSaveDismiss, "Понятно"},
    {MenuSaveStrayLog, "Рядом с сохранением лежал чужой журнал. Игра его не тронула и отложила: {path}. Прогресс на месте."},
    {MenuSaveUnreadable, "Файл сохранения не читался, и игра начала новое сохранение. Прежний файл лежит рядом: {path}."},
    {MenuSaveReadOnly, "Файл сохранения или его папка открыты только для чтения. Прогресс этой игры не запишется."},
    {MenuSaveBusy, "Сохранение занято другой копией игры, эта играет без него. Прогресс этой игры не запишется."},
    {MenuSaveNoFile, "Файл сохранения открыть не удалось, игра идёт без него. Прогресс этой игры не запишется."},
    {EngineCheckTitle, "Проверка движка"},
    {EngineCheckPressed, "Нажато: {presses}"},
    {EngineCheckDisabled, "Выключено"},
    // The round buttons' names, said by screen readers
    {IconSound, "Звук"},
    {IconHint, "Подсказка"},
    {IconPause, "Пауза"},
    {IconPlay, "Играть"},
    {IconBack, "Назад"},
    {IconNext, "Дальше"},
    {IconReplay, "Заново"},
    {IconMenu, "В меню"},
    {IconShare, "Поделиться"},
    {IconClose, "Закрыть"},
    {IconSave, "Сохранить"},
    {IconLink, "Ссылка"},
    {IconRate, "Оценить"},
    {IconSettings, "Настройки"},
    // What the keys do on the puzzle screens: the legend and the how-to-play line
    {KeysRotateLegend, "Стрелки — выбрать, Пробел — повернуть, H — подсказка, P — пауза"},
    {KeysRotateLegendPad, "Крестовина — выбрать, A — повернуть, Y — подсказка, Start — пауза"},
    {KeysRotateNoHintLegend, "Стрелки — выбрать, Пробел — повернуть, P — пауза"},
    {KeysRotateNoHintLegendPad, "Крестовина — выбрать, A — повернуть, Start — пауза"},
    {KeysSwapLegend, "Пробел — повернуть, Enter — взять / положить, Esc — назад"},
    {KeysSwapLegendPad, "A — повернуть, X — взять / положить, B — назад"},
    {KeysJigsawLegend, "Tab — деталь, стрелки — двигать, Пробел — повернуть, Enter — положить"},
    {KeysJigsawLegendPad, "LB / RB — деталь, крестовина — двигать, A — повернуть, X — положить"},
    {KeysRotateHowTo, "Стрелки — выбери плитку, Пробел — она повернётся"},
    {KeysRotateHowToPad, "Крестовина — выбери плитку, A — она повернётся"},
    {KeysSwapHowTo, "Пробел — плитка повернётся, Enter — возьми её и положи на другую"},
    {KeysSwapHowToPad, "A — плитка повернётся, X — возьми её и положи на другую"},
    {KeysJigsawHowTo, "Tab — выбери деталь, стрелки — подвинь её домой"},
    {KeysJigsawHowToPad, "LB / RB — выбери деталь, крестовина — подвинь её домой"},

    // ---- Packs, level lists and offers
    {PacksTitle, "Наборы"},
    {PackName, "Набор {pack}"},
    {PackModeEasy, "Плитки только поворачиваются"},
    {PackModeHard, "Плитки ещё и меняются местами"},
    {PackEasyLists, "В наборе: 2×2, 3×3 и большие 6×3"},
    {PackHardLists, "В наборе: 3×3, 4×4 и большие 8×4"},
    {PackDifficultyEasy, "Лёгкие"},
    {PackDifficultyHard, "Сложные"},
    {PackLockedTitle, "Набор закрыт"},
    {PackOfferJigsaw, "Открой его за монеты или собери мозаику в главном меню"},
    {PackOfferBigPuzzles, "Открой его за монеты или пройди большие пазлы прошлого набора"},
    {PackUnlock, "Открыть"},
    {PackCompleteTitle, "Поздравляем!"},
    {PackCompleteText, "Набор {pack} собран целиком: все 32 пазла"},
    {OfferPrice, "Цена"},
    {OfferBalance, "У тебя"},
    {OfferNoCoinsTitle, "Не хватает монет"},
    {OfferNoCoinsHint, "Собирай пазлы — за каждый дают монеты"},
    {LevelUnlockTitle, "Открыть уровень"},
    {LevelBigTitle, "Большой пазл"},
    {LevelVideoPrice, "Открой за видео"},
    {LevelUnlock, "Открыть"},
    {LevelWatchVideo, "Смотреть видео"},
    {LevelPriceVideo, "видео"},
    {VideoTitle, "Реклама"},
    {VideoCountdown, "Награда через {seconds}"},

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
