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
    {PlatformShareTitle, "Поделиться"},
    {PlatformShareDismiss, "Хорошо"},
    {PlatformShareOpenFolder, "Открыть папку"},
    {PlatformShareCaptureFailed, "Не удалось сохранить снимок экрана."},
    {PlatformShareTextCopied, "Текст скопирован в буфер обмена: его можно вставить куда угодно."},
    {PlatformShareLinkCopied, "Ссылка скопирована в буфер обмена: её можно вставить куда угодно."},
    {PlatformSharePictureFailed, "Не удалось поделиться картинкой."},
    {PlatformSharePictureSaved, "Картинка сохранена в файле {path}.\nСообщение к ней скопировано в буфер обмена."},
    {PlatformSharePictureDownloaded, "Картинка скачана в файл {name}.\nСообщение к ней скопировано в буфер обмена."},
    {PlatformNotOpenedTitle, "Не открылось"},
    {PlatformLinkNotOpened, "Ссылка не открылась. Она скопирована в буфер обмена: вставьте её в адресную строку браузера.\n{link}"},
    {PlatformFolderNotOpened, "Папку открыть не получилось. Она здесь:\n{folder}"},
    {PlatformPictureRefusedTitle, "Картинка не добавлена"},
    {PlatformPictureRefusedDismiss, "Понятно"},
    {PlatformPictureNotAPicture, "Это не картинка"},
    {PlatformPictureNoPixels, "В этой картинке нет ни одной точки"},
    {PlatformPictureTooLarge, "Картинка слишком большая: больше 50 мегапикселей"},
    {PlatformPictureUnreadable, "Эту картинку не получается прочитать"},
    {PlatformPageCanvasLabel, "Zenvi Puzzles — игра"},
    {PlatformPageTurnHint, "↻ Поверните телефон"},

    // ---- Spoken only (screen readers)
};

}  // namespace

std::span<const platform::TextEntry> russianTexts() { return kRussian; }

}  // namespace zenvi::text
