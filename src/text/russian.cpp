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
    {StatsTitle, "Статистика"},
    {StatsTotalsTab, "Итоги"},
    {StatsChartsTab, "Графики"},
    {StatsSolvedPictures, "Собрано картинок"},
    {StatsStars, "Звёзды"},
    {StatsPlayTime, "Время в игре"},
    {StatsStreak, "Дней подряд"},
    {StatsStreakValue, "{current} · рекорд {longest}"},
    {StatsOutOf, "{solved} из {total}"},
    {StatsHeadPuzzles, "Пазлы"},
    {StatsHeadSolved, "Собрано"},
    {StatsHeadAverage, "Среднее"},
    {StatsHeadBest, "Лучшее"},
    {StatsGridEasy, "{grid} лёгкие"},
    {StatsGridHard, "{grid} сложные"},
    {StatsGridShowcase, "Витрина"},
    {StatsGridJigsaw, "Мозаика"},
    {StatsByPack, "По наборам"},
    {StatsPack, "Набор {pack}"},
    {StatsWelcome, "Собери первую картинку — тут будут успехи"},
    {StatsBestChartEasy, "Рекорды: набор {pack}, лёгкие"},
    {StatsBestChartHard, "Рекорды: набор {pack}, сложные"},
    {StatsUnitMinutes, "минуты"},
    {StatsUnitSeconds, "секунды"},
    {StatsBestChartEmpty, "Здесь будут твои рекорды"},
    {StatsPerDayTitle, "Собрано за 30 дней"},
    {StatsPerDayUnit, "картинки"},
    {StatsPerDayEmpty, "Пока пусто — начни сегодня!"},
    {StatsDayLabel, "{day}.{month}"},
    {StatsDurationHours, "{hours} ч {minutes} мин"},
    {StatsDurationMinutes, "{minutes} мин"},
    {StatsDurationSeconds, "{seconds} с"},
    {StatsTickFraction, "{whole},{tenth}"},

    // ---- Own pictures: collection, browser, crop screen and their messages
    {OwnTitle, "Мои картинки"},
    {OwnAdd, "Добавить"},
    {OwnStatus, "Картинок: {count} из {most}"},
    {OwnStatusPaged, "Картинок: {count} из {most} · страница {page} из {pages}"},
    {OwnCollectionFull, "Картинок уже {most} — удалите какую-нибудь, чтобы добавить новую."},
    {OwnDismiss, "Понятно"},
    {OwnEmptyTitle, "Пока здесь пусто"},
    {OwnEmptyHint, "Добавьте фото — игра подскажет,"},
    {OwnEmptyHint2, "какая сетка ему подходит"},
    {OwnDeleteTitle, "Удалить картинку?"},
    {OwnDeleteText, "Её рекорд удалится вместе с ней"},
    {OwnDelete, "Удалить"},
    {OwnKeep, "Оставить"},
    {OwnCardUnreadable, "Картинка не читается"},
    {OwnCardNotSolved, "Ещё не собрана"},
    {OwnCardSolved, "Собрана"},
    {OwnCardBest, "Рекорд {time}"},
    {OwnGridRotate, "Поворот {grid}"},
    {OwnGridSwap, "Обмен {grid}"},
    {OwnGridJigsaw, "Мозаика {grid}"},
    {OwnNoCoins, "Свои картинки монет не приносят"},
    {OwnPictureGone, "Этой картинки больше нет"},
    {OwnBackToList, "К картинкам"},
    {OwnCropTitle, "Кадр"},
    {OwnPlay, "Играть"},
    {OwnNothingWaiting, "Картинка не выбрана"},
    {OwnSuggestion, "Совет: {grid}"},
    {OwnFitGood, "Подходит"},
    {OwnFitFlat, "{n} плитка почти однотонна|{n} плитки почти однотонны|{n} плиток почти однотонны"},
    {OwnFitTurns, "{n} плитка почти одинакова при повороте|{n} плитки почти одинаковы при повороте|{n} плиток почти одинаковы при повороте"},
    {OwnFitAlike, "{n} плитку не отличить от других|{n} плитки не отличить от других|{n} плиток не отличить от других"},
    {OwnFitAdvice, "{problems} — выберите сетку крупнее или другой кадр"},
    {OwnFitNotReady, "Картинка не готова для этой сетки"},
    {OwnStoreNotPrepared, "Картинка не подготовлена для этой сетки."},
    {OwnStoreNoIds, "Картинку не удалось сохранить: номера картинок кончились."},
    {OwnStoreNoRoom, "Картинку не удалось сохранить: на диске нет места или нет доступа."},
    {OwnStoreMissing, "Такой картинки нет в коллекции."},
    {OwnStoreFileGone, "Файл картинки пропал — её можно только удалить."},
    {OwnStoreFileBroken, "Файл картинки повреждён — её можно только удалить."},
    {OwnFolderNoAccess, "Эту папку не открыть: нет доступа"},
    {OwnFolderMissing, "Такой папки нет"},
    {OwnFolderNotFolder, "Это не папка"},
    {OwnFolderUnreadable, "Эту папку не прочитать"},
    {OwnPlacePictures, "Картинки"},
    {OwnPlaceHome, "Домой"},
    {OwnDecodeEmpty, "Файл пуст — в нём нет картинки."},
    {OwnDecodeNotPicture, "Это не картинка: подойдут файлы PNG, JPEG и WebP."},
    {OwnDecodeOtherFormat, "Такие картинки игра не читает: подойдут PNG, JPEG и WebP."},
    {OwnDecodeZeroSize, "У картинки нулевой размер — в ней нечего собирать."},
    {OwnDecodeCutShort, "Файл картинки обрезан — видимо, он скопирован не до конца."},
    {OwnDecodeDamaged, "Файл картинки повреждён — его не прочитать."},
    {OwnDecodeAnimated, "Это анимация — для пазла нужна обычная картинка."},
    {OwnDecodeTooBig, "Картинка слишком большая: можно не больше 50 мегапикселей."},
    {OwnDecodeTooBigSized, "Картинка слишком большая ({width}×{height}): можно не больше 50 мегапикселей."},
    {OwnDecodeNoMemory, "Для этой картинки не хватило памяти."},
    {OwnDecodeNotFound, "Файл не найден: {name}."},
    {OwnDecodeFolder, "Это папка, а не картинка."},
    {OwnDecodeFileTooBig, "Файл слишком большой для картинки: больше 256 МБ."},
    {OwnDecodeNotFile, "Это не файл с картинкой."},
    {OwnDecodeNoAccess, "Файл не открывается: нет доступа к нему."},
    {OwnOfferRefused, "«{name}»: {reason}"},
    {OwnOfferNotPicture, "это не картинка."},
    {OwnRefusedTitle, "Не открылась"},
    {OwnWaitingTitle, "Картинка ждёт"},
    {OwnWaitingText, "Доиграй — картинка откроется, когда вернёшься в меню"},
    {OwnBrowserTitle, "Выбор картинки"},
    {OwnPathTitle, "Путь к картинке"},
    {OwnPathHint, "Папка или файл PNG, JPEG, WebP"},
    {OwnPathOpen, "Открыть"},
    {OwnUp, "Вверх"},
    {OwnTypePath, "Ввести путь"},
    {OwnFolderMark, "Папка"},
    {OwnFolderEmpty, "Здесь нет ни папок, ни картинок"},
    {OwnPageFirst, "{page} · первые {kept}"},

    // ---- Sharing, links and the platform's messages

    // ---- Spoken only (screen readers)
};

}  // namespace

std::span<const platform::TextEntry> russianTexts() { return kRussian; }

}  // namespace zenvi::text
