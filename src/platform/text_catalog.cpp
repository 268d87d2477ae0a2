// Looking texts up, filling their placeholders and choosing their plural forms.
#include "platform/text_catalog.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace zenvi::platform {
namespace {

// The order is part of the text format: count() takes a category's position in this array as the
// index of the form between the '|' marks, so every plural text of the language must list its
// forms in the same order.
constexpr std::array kRussianForms{PluralForm::One, PluralForm::Few, PluralForm::Many};
constexpr std::array kEnglishForms{PluralForm::One, PluralForm::Other};

bool isRussian(std::string_view language) { return language == "ru"; }

// Russian: 1, 21, 101 one; 2–4, 22–24 few; everything else (0, 5–20, 11–14, 25…) many.
PluralForm russianForm(std::uint64_t n) {
    // The last two digits are needed because numbers ending in 11 to 14 break the last-digit rule:
    // 21 is One but 111 is Many, and 122 is Few but 112 is Many.
    const std::uint64_t lastTwo = n % 100;
    const std::uint64_t last = n % 10;
    if (last == 1 && lastTwo != 11) return PluralForm::One;
    if (last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14)) return PluralForm::Few;
    return PluralForm::Many;
}

std::uint64_t magnitude(std::int64_t count) {
    // Subtracts as unsigned because negating the smallest int64 as a signed value would overflow.
    // A count of -5 gives 5, so negative counts take the same form as positive ones.
    return count < 0 ? std::uint64_t(0) - std::uint64_t(count) : std::uint64_t(count);
}

// Calls found(name, start, end) for each {name} of the text, a name of letters, digits and '_'.
template <typename Found>
void eachPlaceholder(std::string_view text, Found found) {
    std::size_t at = 0;
    while ((at = text.find('{', at)) != std::string_view::npos) {
        std::size_t end = at + 1;
        while (end < text.size() && (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '_')) ++end;
        // The last test rejects an empty name, so "{}" stays ordinary text.
        if (end < text.size() && text[end] == '}' && end > at + 1) {
            found(text.substr(at + 1, end - at - 1), at, end + 1);
            at = end + 1;
        } else {
            // Steps over this one brace only, since a real placeholder may begin inside the
            // rejected stretch: in "{a{b}" the first brace fails and {b} is still found.
            ++at;
        }
    }
}

}  // namespace

PluralForm pluralForm(std::string_view language, std::int64_t count) {
    const std::uint64_t n = magnitude(count);
    if (isRussian(language)) return russianForm(n);
    return n == 1 ? PluralForm::One : PluralForm::Other;
}

std::span<const PluralForm> pluralForms(std::string_view language) {
    if (isRussian(language)) return kRussianForms;
    return kEnglishForms;
}

std::string fillPlaceholders(std::string_view pattern, std::initializer_list<TextArg> args) {
    std::string filled;
    filled.reserve(pattern.size() + 16);
    // Everything in the pattern before this offset has already been written or replaced.
    std::size_t copied = 0;
    eachPlaceholder(pattern, [&](std::string_view name, std::size_t start, std::size_t end) {
        const auto arg = std::find_if(args.begin(), args.end(), [&](const TextArg& a) { return a.name == name; });
        // Leaving copied where it is keeps the unmatched placeholder in the next piece. With only
        // b = 5, "{a} of {b}" appends "{a} of " and then "5".
        if (arg == args.end()) return;
        filled.append(pattern.substr(copied, start - copied));
        filled.append(arg->value);
        copied = end;
    });
    filled.append(pattern.substr(copied));
    return filled;
}

std::vector<std::string_view> placeholdersOf(std::string_view text) {
    std::vector<std::string_view> names;
    eachPlaceholder(text, [&](std::string_view name, std::size_t, std::size_t) {
        if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    });
    return names;
}

std::vector<std::string_view> formsOf(std::string_view text) {
    std::vector<std::string_view> forms;
    std::size_t start = 0;
    for (std::size_t bar = text.find('|'); bar != std::string_view::npos; bar = text.find('|', start)) {
        forms.push_back(text.substr(start, bar - start));
        start = bar + 1;
    }
    // Runs even when nothing follows the last '|', so the result holds at least one form, possibly
    // empty. count() relies on that when it subtracts 1 from the size.
    forms.push_back(text.substr(start));
    return forms;
}

void TextCatalog::install(std::string language, std::span<const TextEntry> table) {
    language_ = std::move(language);
    texts_.clear();
    texts_.reserve(table.size());
    // Stores views, not copies, and emplace keeps the first text when an id occurs twice.
    for (const TextEntry& entry : table) texts_.emplace(entry.id, entry.text);
}

std::string_view TextCatalog::text(std::string_view id) const {
    const auto found = texts_.find(id);
    // For an unknown id the result is the caller's own view, valid only as long as the caller's
    // string.
    return found == texts_.end() ? id : found->second;
}

std::string TextCatalog::format(std::string_view id, std::initializer_list<TextArg> args) const {
    return fillPlaceholders(text(id), args);
}

std::string TextCatalog::count(std::string_view id, std::int64_t n, std::initializer_list<TextArg> args) const {
    const std::vector<std::string_view> forms = formsOf(text(id));
    const std::span<const PluralForm> order = pluralForms(language_);
    const PluralForm wanted = pluralForm(language_, n);
    std::size_t index = std::size_t(std::find(order.begin(), order.end(), wanted) - order.begin());
    // A text with too few forms uses its last one: Russian 5 is Many, index 2, but a text with two
    // forms gives index 1.
    index = std::min(index, forms.size() - 1);
    // {n} is filled before the caller's arguments, so an argument also named n finds nothing left
    // to replace. The number keeps its sign.
    std::string filled = fillPlaceholders(forms[index], {{"n", std::to_string(n)}});
    return fillPlaceholders(filled, args);
}

}  // namespace zenvi::platform
