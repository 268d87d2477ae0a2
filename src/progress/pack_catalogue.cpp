// The catalogue follows from the puzzle-key rule, so the fourteen packs cannot drift apart.
#include "progress/pack_catalogue.h"

#include <array>
#include <cassert>
#include <cstddef>

#include "puzzle/puzzle_key.h"

namespace zenvi::progress {
namespace {

using puzzle::GridFamily;

// Adds to the end in ordinal order from 1, so the order of the calls in buildPack decides the
// order of the families in a list.
void appendFamily(std::vector<std::string>& keys, int pack, GridFamily family) {
    for (int ordinal = 1; ordinal <= puzzle::puzzlesPerPack(family); ++ordinal)
        keys.push_back(puzzle::PuzzleKey{pack, ordinal, family}.text());
}

PackCatalogue buildPack(int pack) {
    PackCatalogue record{static_cast<std::uint8_t>(pack), {}, {}, {}};
    appendFamily(record.EasyMode, pack, GridFamily::X2);
    appendFamily(record.EasyMode, pack, GridFamily::X3);
    appendFamily(record.HardMode, pack, GridFamily::X3H);
    appendFamily(record.HardMode, pack, GridFamily::X4H);
    // EasyMode must be complete before it is copied. FullKeys then holds the easy keys at 0 to 13,
    // the X6 pair at 14 and 15, the hard keys at 16 to 29 and the X8H pair at 30 and 31.
    record.FullKeys = record.EasyMode;
    appendFamily(record.FullKeys, pack, GridFamily::X6);
    record.FullKeys.insert(record.FullKeys.end(), record.HardMode.begin(), record.HardMode.end());
    appendFamily(record.FullKeys, pack, GridFamily::X8H);
    return record;
}

const std::array<PackCatalogue, kPackCount>& catalogue() {
    // Built once, on the first call, and constant from then on, so the pointers that CollInfo
    // takes into its lists stay valid while the program runs.
    static const std::array<PackCatalogue, kPackCount> table = [] {
        std::array<PackCatalogue, kPackCount> packs;
        for (int pack = 1; pack <= kPackCount; ++pack) packs[static_cast<std::size_t>(pack - 1)] = buildPack(pack);
        return packs;
    }();
    return table;
}

// A PackType value as scenes set it: 0..13.
bool isPackType(std::int32_t number) { return number >= 0 && number < kPackCount; }

// Type 0 is pack 1 and type 13 is pack 14. Callers check isPackType first.
const PackCatalogue& packOfType(std::int32_t number) { return packCatalogue(number + 1); }

}  // namespace

const PackCatalogue& packCatalogue(int packNumber) {
    assert(packNumber >= 1 && packNumber <= kPackCount && "a pack number is 1..14");
    // Where asserts are compiled out, at() still throws for a bad number: 0 turns into a huge
    // index.
    return catalogue().at(static_cast<std::size_t>(packNumber - 1));
}

void CollInfo::SetCollection(std::int32_t number) {
    if (!isPackType(number)) return;
    const PackCatalogue& pack = packOfType(number);
    keysCollections = &pack.FullKeys;
    PackID = pack.PackId;
}

// Leaves PackID and keysCollections alone: after SetCollection(2) and SetCollection(4, 1), PackID
// is 3 while keysModeGame is the hard list of pack 5.
void CollInfo::SetCollection(std::int32_t number, std::int32_t mode) {
    if (!isPackType(number)) return;
    const PackCatalogue& pack = packOfType(number);
    if (mode == static_cast<std::int32_t>(ModeGame::EasyGame)) keysModeGame = &pack.EasyMode;
    if (mode == static_cast<std::int32_t>(ModeGame::HardMode)) keysModeGame = &pack.HardMode;
}

}  // namespace zenvi::progress
