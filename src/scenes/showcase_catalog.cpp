/*
 * Looks a showcase up by its scene name in kShowcases and derives from the entry its grid, its
 * title and its record keys; an unknown name gives no entry.
 */
#include "scenes/showcase_catalog.h"

#include "text/text_ids.h"

namespace zenvi::scenes {

std::optional<ShowcaseEntry> showcaseEntry(std::string_view scene) {
    for (const ShowcaseEntry& entry : kShowcases)
        if (entry.scene == scene) return entry;
    return std::nullopt;
}

puzzle::GridSize gridOf(ShowcaseKind kind) {
    const bool small = kind == ShowcaseKind::Turn3x3 || kind == ShowcaseKind::Swap3x3;
    return small ? puzzle::GridSize{3, 3} : puzzle::GridSize{4, 4};
}

bool swaps(ShowcaseKind kind) { return kind == ShowcaseKind::Swap3x3 || kind == ShowcaseKind::Swap4x4; }

std::string showcaseCardTitle(const platform::TextCatalog& texts, const ShowcaseEntry& entry) {
    const bool hard = swaps(entry.kind);
    // The picker numbers the hard cards 7 to 12, but their titles start again at 1: card 8 becomes
    // 8 - 6 = 2, while easy card 3 stays 3.
    const int number = hard ? entry.cardNumber - 6 : entry.cardNumber;
    return texts.format(hard ? text::ShowcaseCardHard : text::ShowcaseCardEasy,
                        {{"number", std::to_string(number)}});
}

std::string showcaseRecordKey(std::string_view scene) { return "S" + std::string(scene); }

std::string showcaseRecordFlag(std::string_view scene) { return showcaseRecordKey(scene) + "#"; }

}  // namespace zenvi::scenes
