// The settings panel's rows and their switches.
#include "scenes/settings_panel.h"

#include "core/saved_keys.h"
#include "core/seeing_options.h"
#include "platform/engine.h"
#include "platform/focus_scope.h"
#include "scenes/menu_panels.h"
#include "text/language.h"
#include "text/text_ids.h"

namespace zenvi::scenes {
namespace {

using platform::SceneObject;
using platform::Vec2;

constexpr Vec2 kPanel{900.0f, 1320.0f};
constexpr float kFirstRowY = 390.0f;
// The four rows stand at 390, 200, 10 and -180. The rule below counts these four steps, so a fifth
// option, at -370, would land on the language name unless that count grows too.
constexpr float kRowStep = 190.0f;
constexpr Vec2 kSwitch{250.0f, 120.0f};
constexpr float kSwitchX = 250.0f;
constexpr float kNameWidth = 430.0f;
// Below the rows, apart from the options by a rule: the language, its name over one button a language.
constexpr float kChoicesRuleY = kFirstRowY - 4.0f * kRowStep + 70.0f;
// The rule lies at 390 - 760 + 70 = -300, so the name comes to -375 and the buttons to -500. Their
// lower edge at -555 stays inside the panel, which ends at -660.
constexpr float kLanguageNameY = kChoicesRuleY - 75.0f;
constexpr float kLanguageButtonsY = kChoicesRuleY - 200.0f;
constexpr Vec2 kLanguageButton{370.0f, 110.0f};
constexpr float kLanguageButtonX = 200.0f;

struct LanguageOption {
    text::Language language;
    const char* object;
    std::string_view name;  // a text id; each language is named in its own words
};

// `refresh` and `chooseLanguage` index this table by the language's numeric value, so its order
// has to follow the enum's.
constexpr LanguageOption kLanguages[] = {
    {text::Language::Russian, "LanguageRussian", text::LanguageRussian},
    {text::Language::English, "LanguageEnglish", text::LanguageEnglish},
};

struct Option {
    const char* object;
    std::string_view key;
    std::string_view name;  // a text id
};

// The empty key marks the row that the sound switch keeps. It stands first, and the first row
// takes the panel's starting focus. `isOn` reads a key it does not compare by name as high
// contrast, so a new option needs its own branch there.
constexpr Option kOptions[] = {
    {"Sound", "", text::SettingsSound},
    {"LargerText", core::keys::kLargerText, text::SettingsLargerText},
    {"ReducedMotion", core::keys::kReducedMotion, text::SettingsReducedMotion},
    {"HighContrast", core::keys::kHighContrast, text::SettingsHighContrast},
};

std::string spokenState(platform::Engine& engine, const std::string& name, bool on) {
    return text::texts(engine).format(on ? text::SettingsSpokenOn : text::SettingsSpokenOff, {{"name", name}});
}

// The language's name in both languages, over a button for each language that names it in its own words.
void addLanguageChoice(SceneObject& panel, Style& style, SettingsRows& settings, const platform::TextCatalog& words) {
    style.label(panel, "LanguageName", {0.0f, kLanguageNameY}, std::string(words.text(text::SettingsLanguage)),
                TextSize::Body, palette::text, {kPanel.x - 2.0f * metrics::panelPadding, 90.0f});
    for (std::size_t i = 0; i < std::size(kLanguages); ++i) {
        const LanguageOption& option = kLanguages[i];
        // The first button goes left and any other right, which places just two: at -200 and 200,
        // each 370 wide, they leave a gap of 30.
        const float x = (i == 0 ? -1.0f : 1.0f) * kLanguageButtonX;
        ButtonParts button = style.button(panel, option.object, {x, kLanguageButtonsY}, kLanguageButton,
                                          std::string(words.text(option.name)), ButtonKind::Secondary);
        // As on the switches: the mark beside the chosen one, so it reads by shape and not by colour.
        button.label->sceneObject().transform().setLocalPosition({34.0f, 0.0f, 0.0f});
        // The label is 240 wide and centred at 34, so it starts at -86; the mark, 52 wide around
        // -130, ends at -104 and stays clear of it.
        button.label->size = {kLanguageButton.x - 130.0f, kLanguageButton.y};
        platform::Image& mark = style.icon(*button.object, "Mark", {-kLanguageButton.x * 0.5f + 55.0f, 0.0f},
                                           Icon::Check, 52.0f, palette::primaryDark);
        settings.languages.push_back({option.language, &mark, button.button});
        button.button->addListener([&settings, language = option.language] { settings.chooseLanguage(language); });
    }
}

}  // namespace

// Reads the state afresh from its owner instead of keeping a copy in the row, so a change made
// elsewhere shows at the next `refresh`.
bool SettingsRows::isOn(const Row& row) {
    if (!row.key.empty()) {
        const core::SeeingOptions options = core::seeingOptions(engine());
        if (row.key == core::keys::kLargerText) return options.largerText;
        if (row.key == core::keys::kReducedMotion) return options.reducedMotion;
        return options.highContrast;
    }
    const sound::CheckAudio* const switchOf = sound.get();
    // The flag is inverted: the row is on while the switch's `sound` is false. Without a switch
    // the row reads as off.
    return switchOf != nullptr && !switchOf->sound;
}

void SettingsRows::toggle(std::size_t index) {
    if (index >= rows.size()) return;
    const Row& row = rows[index];
    // Worked out before anything changes. Only the saved options take this value; the sound switch
    // is pressed and turns itself over.
    const bool on = !isOn(row);
    if (!row.key.empty()) {
        core::chooseSeeingOption(engine(), row.key, on);
    } else if (sound::CheckAudio* const switchOf = sound.get()) {
        switchOf->Sound();
    }
    refresh();
    // The state is read again after the change, so what is spoken is what now holds, not what was
    // asked for.
    engine().services().announcer->announce(spokenState(engine(), row.name, isOn(row)));
}

// Brings the words, marks and spoken names in line with the current state, and changes no option
// itself. A row or button whose widget is gone is skipped.
void SettingsRows::refresh() {
    const platform::TextCatalog& words = text::texts(engine());
    for (const Row& row : rows) {
        const bool on = isOn(row);
        if (platform::Text* const state = row.state.get()) state->text = words.text(on ? text::SettingsOn : text::SettingsOff);
        if (platform::Image* const mark = row.mark.get()) mark->setEnabled(on);
        if (platform::Button* const toggle = row.toggle.get()) toggle->spokenName = spokenState(engine(), row.name, on);
    }
    const text::Language spoken = text::languageOf(engine());
    for (const LanguageButton& choice : languages) {
        const bool chosen = choice.language == spoken;
        if (platform::Image* const mark = choice.mark.get()) mark->setEnabled(chosen);
        if (platform::Button* const button = choice.button.get()) {
            const std::string name(words.text(kLanguages[std::size_t(choice.language)].name));
            // The chosen language is spoken with the "on" wording, the other by its bare name, so
            // a screen reader hears the choice that the mark shows.
            button->spokenName = chosen ? spokenState(engine(), name, true) : name;
        }
    }
}

void SettingsRows::chooseLanguage(text::Language language) {
    platform::Engine& game = engine();
    if (text::languageOf(game) == language) return;
    const bool kept = text::chooseLanguage(game, language);
    // Fetched after the language has changed, so both announcements below are looked up in the new
    // one.
    const platform::TextCatalog& words = text::texts(game);
    game.services().announcer->announce(words.format(text::SettingsLanguageChosen,
                                                     {{"language", std::string(words.text(kLanguages[std::size_t(language)].name))}}));
    if (!kept) game.services().announcer->announce(std::string(words.text(text::SettingsLanguageNotKept)));
    // The new scene is in place by the next frame; its panel opens there with the focus where it was.
    game.loadScene(game.scene().name());
    // Captures the engine and the language but not `this`: this component belongs to the scene
    // being replaced and must not be used by the time the task runs.
    game.mainThread().post([&game, language] {
        for (const auto& root : game.scene().roots()) {
            SettingsRows* const rows = root->getComponentInChildren<SettingsRows>();
            if (rows == nullptr) continue;
            // Activating the panel runs `onEnable`, whose `refresh` sets the marks for the new
            // language.
            rows->sceneObject().setActive(true);
            platform::FocusScope* const scope = rows->sceneObject().getComponent<platform::FocusScope>();
            // The buttons were built anew with the scene, so the one to focus is found by its
            // language, not by an old reference.
            for (const LanguageButton& choice : rows->languages)
                if (choice.language == language && scope != nullptr) scope->remembered = choice.button;
            return;
        }
    });
}

void SettingsRows::visitFields(platform::FieldVisitor& v) { v.field("sound", sound); }

// Builds the panel once, filling `settings.rows` in the order of `kOptions`; the widgets get their
// true states from `refresh` when the panel is enabled.
void addSettingsPanel(SceneObject& screen, SceneObject& panels, Style& style, sound::CheckAudio& soundSwitch,
                      Vec2 gearAt) {
    const platform::TextCatalog& words = text::texts(screen.scene().engine());
    const ModalParts modal = addModal(panels, style, "Settings", kPanel, std::string(words.text(text::SettingsTitle)));
    auto& settings = modal.root->addComponent<SettingsRows>();
    settings.sound = &soundSwitch;
    for (std::size_t i = 0; i < std::size(kOptions); ++i) {
        const Option& option = kOptions[i];
        const float y = kFirstRowY - static_cast<float>(i) * kRowStep;
        // A label is placed by its centre, so half its width is added to the panel's left edge and
        // padding; with left alignment, the names then start on one line.
        platform::Text& name = style.label(*modal.panel, std::string(option.object) + "Name",
                                           {-kPanel.x * 0.5f + metrics::panelPadding + kNameWidth * 0.5f, y},
                                           std::string(words.text(option.name)), TextSize::Body, palette::text,
                                           {kNameWidth, 120.0f});
        name.alignment = platform::TextAlignment::Left;
        // "Off" is only a starting text, replaced when the panel opens.
        ButtonParts toggle = style.button(*modal.panel, option.object, {kSwitchX, y}, kSwitch,
                                          std::string(words.text(text::SettingsOff)),
                                          ButtonKind::Secondary);
        // The label moves right of the mark, so "on" reads by the tick as well as the word.
        toggle.label->sceneObject().transform().setLocalPosition({28.0f, 0.0f, 0.0f});
        // The label's 160 units around 28 begin at -52, just where the mark, 52 wide around -78,
        // ends.
        toggle.label->size = {kSwitch.x - 90.0f, kSwitch.y};
        platform::Image& mark = style.icon(*toggle.object, "Mark", {-78.0f, 0.0f}, Icon::Check, 52.0f,
                                           palette::primaryDark);
        settings.rows.push_back({std::string(option.key), std::string(words.text(option.name)), toggle.label, &mark, toggle.button});
        // Captures the index, not the row: `rows` is still growing, and a reference into it could
        // dangle after the next `push_back`.
        toggle.button->addListener([&settings, i] { settings.toggle(i); });
        if (i == 0) modal.focus->startOn(*toggle.button);
    }
    // The place of the choices that are not on or off (the language), under a rule of its own.
    SceneObject& choices = screen.scene().createObject("Choices", modal.panel);
    choices.transform().setLocalPosition({0.0f, kChoicesRuleY, 0.0f});
    platform::Image& rule = choices.addComponent<platform::Image>();
    rule.size = {kPanel.x - 2.0f * metrics::panelPadding, 4.0f};
    rule.setColor(palette::panelBorder);
    // The rule is only decoration and must not catch pointer hits.
    rule.raycastTarget = false;
    addLanguageChoice(*modal.panel, style, settings, words);

    ButtonParts gear = style.iconButton(screen, "SettingsButton", gearAt, Icon::Gear, ButtonKind::Ghost);
    gear.button->spokenName = std::string(words.text(text::SettingsTitle));
    // The listener outlives this function, so it takes the root's pointer and a copy of the title,
    // not the local `modal` and `gear`.
    SceneObject* const root = modal.root;
    // Said as it opens, before the keys first move the focus inside it.
    gear.button->addListener([root, title = gear.button->spokenName] {
        root->setActive(true);
        root->scene().engine().services().announcer->announce(title);
    });
}

}  // namespace zenvi::scenes
