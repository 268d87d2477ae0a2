// The settings panel's rows and their switches.
#include "scenes/settings_panel.h"

#include "core/saved_keys.h"
#include "core/seeing_options.h"
#include "platform/engine.h"
#include "scenes/menu_panels.h"
#include "text/language.h"
#include "text/text_ids.h"

namespace zenvi::scenes {
namespace {

using platform::SceneObject;
using platform::Vec2;

constexpr Vec2 kPanel{900.0f, 1120.0f};
constexpr float kFirstRowY = 290.0f;
constexpr float kRowStep = 190.0f;
constexpr Vec2 kSwitch{250.0f, 120.0f};
constexpr float kSwitchX = 250.0f;
constexpr float kNameWidth = 430.0f;
// Below the rows: kept for the language choice, apart from the options by a rule.
constexpr float kChoicesRuleY = kFirstRowY - 4.0f * kRowStep + 70.0f;

struct Option {
    const char* object;
    std::string_view key;
    std::string_view name;  // a text id
};

constexpr Option kOptions[] = {
    {"Sound", "", text::SettingsSound},
    {"LargerText", core::keys::kLargerText, text::SettingsLargerText},
    {"ReducedMotion", core::keys::kReducedMotion, text::SettingsReducedMotion},
    {"HighContrast", core::keys::kHighContrast, text::SettingsHighContrast},
};

std::string spokenState(platform::Engine& engine, const std::string& name, bool on) {
    return text::texts(engine).format(on ? text::SettingsSpokenOn : text::SettingsSpokenOff, {{"name", name}});
}

}  // namespace

bool SettingsRows::isOn(const Row& row) {
    if (!row.key.empty()) {
        const core::SeeingOptions options = core::seeingOptions(engine());
        if (row.key == core::keys::kLargerText) return options.largerText;
        if (row.key == core::keys::kReducedMotion) return options.reducedMotion;
        return options.highContrast;
    }
    const sound::CheckAudio* const switchOf = sound.get();
    return switchOf != nullptr && !switchOf->sound;
}

void SettingsRows::toggle(std::size_t index) {
    if (index >= rows.size()) return;
    const Row& row = rows[index];
    const bool on = !isOn(row);
    if (!row.key.empty()) {
        core::chooseSeeingOption(engine(), row.key, on);
    } else if (sound::CheckAudio* const switchOf = sound.get()) {
        switchOf->Sound();
    }
    refresh();
    engine().services().announcer->announce(spokenState(engine(), row.name, isOn(row)));
}

void SettingsRows::refresh() {
    const platform::TextCatalog& words = text::texts(engine());
    for (const Row& row : rows) {
        const bool on = isOn(row);
        if (platform::Text* const state = row.state.get()) state->text = words.text(on ? text::SettingsOn : text::SettingsOff);
        if (platform::Image* const mark = row.mark.get()) mark->setEnabled(on);
        if (platform::Button* const toggle = row.toggle.get()) toggle->spokenName = spokenState(engine(), row.name, on);
    }
}

void SettingsRows::visitFields(platform::FieldVisitor& v) { v.field("sound", sound); }

void addSettingsPanel(SceneObject& screen, SceneObject& panels, Style& style, sound::CheckAudio& soundSwitch,
                      Vec2 gearAt) {
    const platform::TextCatalog& words = text::texts(screen.scene().engine());
    const ModalParts modal = addModal(panels, style, "Settings", kPanel, std::string(words.text(text::SettingsTitle)));
    auto& settings = modal.root->addComponent<SettingsRows>();
    settings.sound = &soundSwitch;
    for (std::size_t i = 0; i < std::size(kOptions); ++i) {
        const Option& option = kOptions[i];
        const float y = kFirstRowY - static_cast<float>(i) * kRowStep;
        platform::Text& name = style.label(*modal.panel, std::string(option.object) + "Name",
                                           {-kPanel.x * 0.5f + metrics::panelPadding + kNameWidth * 0.5f, y},
                                           std::string(words.text(option.name)), TextSize::Body, palette::text,
                                           {kNameWidth, 120.0f});
        name.alignment = platform::TextAlignment::Left;
        ButtonParts toggle = style.button(*modal.panel, option.object, {kSwitchX, y}, kSwitch,
                                          std::string(words.text(text::SettingsOff)),
                                          ButtonKind::Secondary);
        // The label moves right of the mark, so "on" reads by the tick as well as the word.
        toggle.label->sceneObject().transform().setLocalPosition({28.0f, 0.0f, 0.0f});
        toggle.label->size = {kSwitch.x - 90.0f, kSwitch.y};
        platform::Image& mark = style.icon(*toggle.object, "Mark", {-78.0f, 0.0f}, Icon::Check, 52.0f,
                                           palette::primaryDark);
        settings.rows.push_back({std::string(option.key), std::string(words.text(option.name)), toggle.label, &mark, toggle.button});
        toggle.button->addListener([&settings, i] { settings.toggle(i); });
        if (i == 0) modal.focus->startOn(*toggle.button);
    }
    // The place of the choices that are not on or off (the language), under a rule of its own.
    SceneObject& choices = screen.scene().createObject("Choices", modal.panel);
    choices.transform().setLocalPosition({0.0f, kChoicesRuleY, 0.0f});
    platform::Image& rule = choices.addComponent<platform::Image>();
    rule.size = {kPanel.x - 2.0f * metrics::panelPadding, 4.0f};
    rule.setColor(palette::panelBorder);
    rule.raycastTarget = false;

    ButtonParts gear = style.iconButton(screen, "SettingsButton", gearAt, Icon::Gear, ButtonKind::Ghost);
    gear.button->spokenName = std::string(words.text(text::SettingsTitle));
    SceneObject* const root = modal.root;
    gear.button->addListener([root] { root->setActive(true); });
}

}  // namespace zenvi::scenes
