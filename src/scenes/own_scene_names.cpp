// Own puzzles' scene names, read back strictly so that no other scene's name passes for one.
#include "scenes/own_scene_names.h"

#include <charconv>

#include "text/text_ids.h"

namespace zenvi::scenes {
namespace {

// The collection's and the crop screen's names begin with it too, so the prefix alone proves
// nothing.
constexpr std::string_view kPrefix = "Own";

}  // namespace

std::string ownGridTitle(const platform::TextCatalog& words, own::OwnGrid grid) {
    const own::OwnGridInfo& info = own::gridInfo(grid);
    // The jigsaw is asked first; the swap flag counts only for the other grids.
    const std::string_view mode = info.jigsaw ? text::OwnGridJigsaw : info.swaps ? text::OwnGridSwap : text::OwnGridRotate;
    return words.format(mode, {{"grid", std::string(info.label)}});
}

std::string ownPuzzleScene(int id) { return std::string(kPrefix) + std::to_string(id); }

std::optional<int> ownPuzzleId(std::string_view sceneName) {
    if (!sceneName.starts_with(kPrefix)) return std::nullopt;
    const std::string_view digits = sceneName.substr(kPrefix.size());
    // Nine digits reach 999999999 at most, which fits a 32-bit int. The digit test also stops
    // "Own-7", whose minus from_chars would accept.
    if (digits.empty() || digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    // Gives each id a single name: "Own0" is read as 0, "Own00" is refused.
    if (digits.size() > 1 && digits.front() == '0') return std::nullopt;
    int id = 0;
    const auto [end, status] = std::from_chars(digits.data(), digits.data() + digits.size(), id);
    if (status != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
    return id;
}

}  // namespace zenvi::scenes
