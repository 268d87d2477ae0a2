// Builds the statistics screen from the saved state as it is when the scene loads; nothing on it changes
// by itself, so the scene rests until the player acts.
#include "scenes/statistics_scene.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "core/scene_names.h"
#include "menu/screen_orientation.h"
#include "platform/engine.h"
#include "platform/focus_scope.h"
#include "platform/scene.h"
#include "puzzle/time_text.h"
#include "scenes/game_assets.h"
#include "scenes/menu_panels.h"
#include "scenes/menu_screens.h"
#include "scenes/puzzle_scene_parts.h"
#include "scenes/statistics_charts.h"
#include "scenes/statistics_summary.h"
#include "text/language.h"
#include "text/text_ids.h"

namespace zenvi::scenes {
namespace {

using platform::SceneObject;
using platform::Vec2;

// Reads the saved state once into a StatisticsSummary and lays it out as two pages on one canvas:
// a panel of totals and tables, and a pair of bar charts. Both pages are built up front, and the
// switch above them merely toggles which one is active, so changing pages reads and builds
// nothing. buildStatisticsScene sets the order: loader and summary first, then the pages, then the
// switch, which needs both pages to exist. Positions on the canvas are absolute, while those
// inside the totals panel are measured from its centre.
constexpr float kSwitchY = 1650.0f;
constexpr Vec2 kSwitchSize{400.0f, 120.0f};
constexpr Vec2 kPageCentre{540.0f, 820.0f};
constexpr Vec2 kPageSize{984.0f, 1480.0f};
// Eight grid rows at this step run from 268 down to -138, which leaves room for the pack table's
// title at -225. A larger step or another row has to be checked against that.
constexpr float kRowStep = 58.0f;
constexpr float kPackRowStep = 52.0f;

// The rows of the grid table: a grid and its difficulty, or a kind of puzzle by its own name.
struct GridName {
    // The id of the text to show, not the text itself.
    std::string_view id;
    std::string_view grid;  // for the easy and hard rows
};

// Row i is shown beside summary.grids[i], which summarise fills at the numeric value of the
// StatsGrid. The order here must therefore follow that enum, or names and numbers part ways.
constexpr std::array<GridName, progress::kStatsGridCount> kGridNames{{
    {text::StatsGridEasy, "2×2"}, {text::StatsGridEasy, "3×3"}, {text::StatsGridEasy, "6×3"},
    {text::StatsGridHard, "3×3"}, {text::StatsGridHard, "4×4"}, {text::StatsGridHard, "8×4"},
    {text::StatsGridShowcase, ""}, {text::StatsGridJigsaw, ""}}};

// The grid is passed for each row, and is an empty string for the two kinds named without one.
std::string gridName(const platform::TextCatalog& words, const GridName& name) {
    return words.format(name.id, {{"grid", std::string(name.grid)}});
}

std::string ofText(const platform::TextCatalog& words, const progress::SolvedCount& count) {
    return words.format(text::StatsOutOf, {{"solved", std::to_string(count.solved)}, {"total", std::to_string(count.total)}});
}

// A time out of reason from a damaged save shows as none.
std::string timeOrDash(float seconds) {
    // Infinity would pass the comparison with zero, so isfinite has to stop it. Zero is how the
    // summary says there is no time yet.
    return std::isfinite(seconds) && seconds > 0.0f ? puzzle::clockText(seconds) : "—";
}

// One line of text in a box 54 high; the tables and totals are built from these. The width bounds
// the column, and the alignment decides which edge of it the text keeps to.
platform::Text& cell(SceneObject& parent, Style& style, std::string name, Vec2 at, float width,
                     std::string text, platform::Color color,
                     platform::TextAlignment alignment = platform::TextAlignment::Center,
                     TextSize size = TextSize::Caption) {
    platform::Text& label =
        style.label(parent, std::move(name), at, std::move(text), size, color, {width, 54.0f});
    label.alignment = alignment;
    return label;
}

// The four totals, a name on the left and its value on the right.
void addTotals(SceneObject& page, Style& style, const StatisticsSummary& summary) {
    const platform::TextCatalog& words = text::texts(page.scene().engine());
    const std::string streak =
        words.format(text::StatsStreakValue, {{"current", std::to_string(summary.streak.current)},
                                              {"longest", std::to_string(summary.streak.longest)}});
    const std::array<std::pair<std::string_view, std::string>, 4> rows{{
        {text::StatsSolvedPictures, ofText(words, summary.solved)},
        {text::StatsStars, std::to_string(summary.stars)},
        {text::StatsPlayTime, durationText(words, summary.playSeconds)},
        {text::StatsStreak, streak},
    }};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The four rows stand at 660, 588, 516 and 444.
        const float y = 660.0f - static_cast<float>(i) * 72.0f;
        const std::string n = std::to_string(i + 1);
        cell(page, style, "TotalName" + n, {-200.0f, y}, 480.0f, std::string(words.text(rows[i].first)), palette::text,
             platform::TextAlignment::Left, TextSize::Body);
        cell(page, style, "TotalValue" + n, {200.0f, y}, 400.0f, rows[i].second, palette::primaryDark,
             platform::TextAlignment::Right, TextSize::Body);
    }
    // One step of 72 below 660 is the second row, so this has to move if the rows are reordered.
    // The icon spans 416 to 464 and so clears the value column, which ends at 400.
    style.icon(page, "StarsIcon", {440.0f, 660.0f - 72.0f}, Icon::Star, 48.0f);  // beside the stars' count
}

void addGridTable(SceneObject& page, Style& style, const StatisticsSummary& summary) {
    const platform::TextCatalog& words = text::texts(page.scene().engine());
    const auto say = [&words](std::string_view id) { return std::string(words.text(id)); };
    constexpr float kHeadY = 330.0f;
    // The four columns span -440 to -140, -115 to 85, 100 to 270 and 285 to 455. The rows below
    // repeat these centres and widths, so a change to a heading needs the same change there.
    cell(page, style, "HeadGrid", {-290.0f, kHeadY}, 300.0f, say(text::StatsHeadPuzzles), palette::muted,
         platform::TextAlignment::Left);
    cell(page, style, "HeadSolved", {-15.0f, kHeadY}, 200.0f, say(text::StatsHeadSolved), palette::muted);
    cell(page, style, "HeadAverage", {185.0f, kHeadY}, 170.0f, say(text::StatsHeadAverage), palette::muted);
    cell(page, style, "HeadBest", {370.0f, kHeadY}, 170.0f, say(text::StatsHeadBest), palette::muted);
    for (std::size_t i = 0; i < kGridNames.size(); ++i) {
        // Indexes the summary by the row's place in kGridNames, which ties the two orders
        // together.
        const GridSummary& row = summary.grids[i];
        const float y = kHeadY - 62.0f - static_cast<float>(i) * kRowStep;
        const std::string n = std::to_string(i + 1);
        cell(page, style, "Grid" + n, {-290.0f, y}, 300.0f, gridName(words, kGridNames[i]), palette::text,
             platform::TextAlignment::Left);
        cell(page, style, "Solved" + n, {-15.0f, y}, 200.0f, ofText(words, row.solved), palette::text);
        cell(page, style, "Average" + n, {185.0f, y}, 170.0f, timeOrDash(row.averageSeconds), palette::text);
        cell(page, style, "Best" + n, {370.0f, y}, 170.0f, timeOrDash(row.bestSeconds), palette::text);
    }
}

void addPackTable(SceneObject& page, Style& style, const StatisticsSummary& summary) {
    const platform::TextCatalog& words = text::texts(page.scene().engine());
    constexpr float kHeadY = -225.0f;
    cell(page, style, "PacksTitle", {0.0f, kHeadY}, 880.0f, std::string(words.text(text::StatsByPack)), palette::muted);
    for (std::size_t i = 0; i < summary.packs.size(); ++i) {
        // Seven packs to a column, the first seven on the left. Pack 10 has i = 9, so it goes to
        // the right column, third row, at y = -225 - 58 - 2 * 52 = -387. A fifteenth pack would
        // land below the right column's first seven only if this rule changed, since i % 7 starts
        // again at the top.
        const float x = i < 7 ? -230.0f : 230.0f;
        const float y = kHeadY - 58.0f - static_cast<float>(i % 7) * kPackRowStep;
        const std::string n = std::to_string(i + 1);
        // The pack's number is its index plus one, matching how summarise stores pack p at p - 1.
        cell(page, style, "PackName" + n, {x - 90.0f, y}, 220.0f, words.format(text::StatsPack, {{"pack", n}}), palette::text,
             platform::TextAlignment::Left);
        cell(page, style, "PackSolved" + n, {x + 110.0f, y}, 180.0f, ofText(words, summary.packs[i]), palette::text,
             platform::TextAlignment::Right);
    }
}

SceneObject& addTotalsPage(SceneObject& canvas, Style& style, const StatisticsSummary& summary) {
    SceneObject& page = style.panel(canvas, "Totals", kPageCentre, kPageSize).sceneObject();
    addTotals(page, style, summary);
    addGridTable(page, style, summary);
    addPackTable(page, style, summary);
    // The greeting needs both counts at zero, because they come from different places: finishes
    // from the tallies, solved puzzles from their own saved keys. Either one above zero shows that
    // the player has already played.
    if (summary.finishes == 0 && summary.solved.solved == 0)
        cell(page, style, "Welcome", {0.0f, -680.0f}, 900.0f,
             std::string(text::texts(canvas.scene().engine()).text(text::StatsWelcome)), palette::primaryDark);
    return page;
}

std::string dayLabel(const platform::TextCatalog& words, platform::DayNumber day) {
    const platform::CalendarDate date = platform::dateOf(day);
    // Pads to two digits, so 7 becomes "07" and 12 stays as it is.
    const auto two = [](int n) { return (n < 10 ? "0" : "") + std::to_string(n); };
    return words.format(text::StatsDayLabel, {{"day", two(date.day)}, {"month", two(date.month)}});
}

SceneObject& addChartsPage(SceneObject& canvas, Style& style, const StatisticsSummary& summary,
                           platform::DayNumber today) {
    const platform::TextCatalog& words = text::texts(canvas.scene().engine());
    const auto say = [&words](std::string_view id) { return std::string(words.text(id)); };
    // A bare object rather than a panel, since each chart brings its own. The charts are placed in
    // canvas coordinates: 840 to 1540 for the upper one and 90 to 790 for the lower.
    SceneObject& page = canvas.scene().createObject("Charts", &canvas);
    // A copy, because the times may be turned into minutes below while the summary stays in
    // seconds.
    std::vector<float> times = summary.chartBestTimes;
    float longest = 0.0f;
    for (const float t : times) longest = std::max(longest, t);
    // One unit serves the whole chart, chosen by its longest time. A longest time of 180 stays in
    // seconds; 240 switches the chart to minutes, and that bar becomes 4.
    const bool minutes = longest > 180.0f;
    if (minutes)
        for (float& t : times) t /= 60.0f;
    ChartText best;
    best.title = words.format(summary.chartHard ? text::StatsBestChartHard : text::StatsBestChartEasy,
                              {{"pack", std::to_string(summary.chartPack)}});
    best.unit = say(minutes ? text::StatsUnitMinutes : text::StatsUnitSeconds);
    // One text per value, numbered from 1; the chart looks them up by slot index.
    for (std::size_t i = 0; i < times.size(); ++i) best.slotTexts.push_back(std::to_string(i + 1));
    best.empty = say(text::StatsBestChartEmpty);
    addBarChart(page, style, "BestTimes", {540.0f, 1190.0f}, {984.0f, 700.0f}, times, best);

    // The chart takes floats, so the daily counts are converted.
    std::vector<float> days(summary.finishesPerDay.begin(), summary.finishesPerDay.end());
    ChartText perDay;
    perDay.title = say(text::StatsPerDayTitle);
    perDay.unit = say(text::StatsPerDayUnit);
    // The last slot is today and the first the oldest day. With 30 counts, i = 0 gives today - 29
    // and i = 29 gives today.
    for (std::size_t i = 0; i < days.size(); ++i)
        perDay.slotTexts.push_back(dayLabel(words, today - static_cast<platform::DayNumber>(days.size() - 1 - i)));
    // A date is too wide for a single day's slot. Spacing the labels lets each take the width of
    // seven: with 30 days, 810 / 30 * 7 - 4 = 185, so it gets the full 140 that addBarChart
    // allows.
    perDay.labelEvery = 7;
    perDay.empty = say(text::StatsPerDayEmpty);
    addBarChart(page, style, "PerDay", {540.0f, 440.0f}, {984.0f, 700.0f}, days, perDay);
    return page;
}

// The two pages' switch: the chosen page's button raised, the other one glass, as the difficulty switch.
void addPageSwitch(SceneObject& canvas, Style& style, SceneObject& totals, SceneObject& charts,
                   platform::FocusScope& focus) {
    // Each tab is two buttons at the same spot, one raised and one glass, and show keeps exactly
    // one of each pair active. Changing the look of a tab is thus a matter of swapping objects,
    // not restyling.
    const platform::TextCatalog& words = text::texts(canvas.scene().engine());
    const std::string totalsWord(words.text(text::StatsTotalsTab)), chartsWord(words.text(text::StatsChartsTab));
    SceneObject& row = canvas.scene().createObject("Pages", &canvas);
    // The centres are 430 apart and the buttons 400 wide, which leaves a gap of 30.
    const Vec2 left{kMenuScreen.x * 0.5f - 215.0f, kSwitchY}, right{kMenuScreen.x * 0.5f + 215.0f, kSwitchY};
    // Only the object is kept: the raised buttons get no listener, as pressing the tab already
    // shown has nothing to do.
    SceneObject* const totalsOn =
        style.button(row, "TotalsOn", left, kSwitchSize, totalsWord, ButtonKind::Primary).object;
    ButtonParts totalsOff = style.button(row, "TotalsOff", left, kSwitchSize, totalsWord, ButtonKind::Ghost);
    ButtonParts chartsOn = style.button(row, "ChartsOn", right, kSwitchSize, chartsWord, ButtonKind::Primary);
    ButtonParts chartsOff = style.button(row, "ChartsOff", right, kSwitchSize, chartsWord, ButtonKind::Ghost);
    // The listeners keep copies of this after the function returns, so the button parts are
    // captured by value. The two pages are captured by reference, which is sound as long as they
    // live in the same scene as the buttons.
    const auto show = [=, &totals, &charts](bool totalsShown) {
        totals.setActive(totalsShown);
        charts.setActive(!totalsShown);
        totalsOn->setActive(totalsShown);
        totalsOff.object->setActive(!totalsShown);
        chartsOn.object->setActive(!totalsShown);
        chartsOff.object->setActive(totalsShown);
    };
    totalsOff.button->addListener([show] { show(true); });
    chartsOff.button->addListener([show] { show(false); });
    // Until this call both pages and all four buttons are active; it settles the opening state on
    // the totals.
    show(true);
    // The focus starts on the other page's switch and, once it is pressed and hidden, goes to the switch
    // back.
    focus.startOn(*chartsOff.button).startOn(*totalsOff.button);
}

}  // namespace

void buildStatisticsScene(platform::Scene& scene, GameAssets& assets) {
    addSceneSettings<menu::OrientationPort>(scene);
    Style& style = assets.style();
    platform::AudioSource& music = addMenuMusic(scene, assets);
    // The loader is given the music source, so the music has to be added first.
    core::PingLoad& loader = addFadeAndLoad(scene, style, music);
    platform::Engine& engine = scene.engine();
    // The day is read once and used for both the counts and their labels. Reading it again for the
    // charts page could shift the labels by a day if midnight fell in between.
    const platform::DayNumber today = engine.services().calendar->today();
    const StatisticsSummary summary = summarise(engine.store(), today);

    SceneObject& canvas = style.canvas(scene, "Canvas", 0);
    addBackdrop(canvas, style);
    const TopBar bar = addTopBar(canvas, style, std::string(text::texts(engine).text(text::StatsTitle)));
    // Leaving goes through the loader made above, which the listener holds by reference.
    bar.back.button->addListener([&loader] { loader.Activate(core::kMenuScene); });
    // The balance has no business here, and the title needs its room.
    if (SceneObject* const balance = bar.coins->sceneObject().parent()) balance->setActive(false);
    auto& focus = canvas.addComponent<platform::FocusScope>();
    // Going back through the focus scope uses the same button as the top bar, so both ways out run
    // the same listener.
    focus.back = bar.back.button;
    SceneObject& totals = addTotalsPage(canvas, style, summary);
    SceneObject& charts = addChartsPage(canvas, style, summary, today);
    // Comes last because it hides one of the finished pages and registers its buttons with the
    // focus scope.
    addPageSwitch(canvas, style, totals, charts, focus);
}

}  // namespace zenvi::scenes
