// The texts a player reads, in the language the player chose: a table of texts by stable id, with named
// placeholders ("{time}") and plural forms ("{n} coin|{n} coins") chosen by the language's own rules.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zenvi::platform {

// One text of a language's table; both views point at text that lives as long as the program.
struct TextEntry {
    std::string_view id;
    std::string_view text;
};

// The cardinal plural categories the game's languages use.
enum class PluralForm { One, Few, Many, Other };

// The category of a count in a language ("ru", "en"; any other language counts as English).
PluralForm pluralForm(std::string_view language, std::int64_t count);
// The categories of a language in the order its plural texts list their forms: ru one|few|many, en one|other.
std::span<const PluralForm> pluralForms(std::string_view language);

// A value for a placeholder: {name} in a text becomes value.
struct TextArg {
    std::string_view name;
    std::string value;
};

// Replaces each {name} of the pattern by its argument; a placeholder without one stays as it is, so a
// missing argument shows on screen rather than vanishing.
std::string fillPlaceholders(std::string_view pattern, std::initializer_list<TextArg> args);
// The placeholders' names in a text, each once, in the order they first appear.
std::vector<std::string_view> placeholdersOf(std::string_view text);
// The forms of a plural text, split at '|'; a text without one is its only form.
std::vector<std::string_view> formsOf(std::string_view text);

class TextCatalog {
  public:
    // Speaks `language` from now on; the table's entries must outlive the catalogue.
    void install(std::string language, std::span<const TextEntry> table);
    // The language's code, empty until a table is installed.
    const std::string& language() const { return language_; }
    bool installed() const { return !language_.empty(); }
    // Whether the table has the id.
    bool has(std::string_view id) const { return texts_.contains(id); }

    // The text of an id; an unknown id is shown as itself, so a gap is seen and never crashes.
    std::string_view text(std::string_view id) const;
    // The text with its placeholders filled.
    std::string format(std::string_view id, std::initializer_list<TextArg> args) const;
    // The form of a plural text for the count, with {n} the count and the other placeholders filled.
    std::string count(std::string_view id, std::int64_t n, std::initializer_list<TextArg> args = {}) const;

  private:
    std::string language_;
    std::unordered_map<std::string_view, std::string_view> texts_;
};

}  // namespace zenvi::platform
