// Asset keys, the recipes they name, and the byte layout of a kept asset.
#include "scenes/asset_recipes.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <cstring>

#include "art/picture.h"

namespace zenvi::scenes {
namespace {

// Turns key strings into textures and clips, and those into bytes and back. The key builders write
// what partsOf splits again, and makeAsset, blankAsset, canStandIn and decodeAsset each choose by
// the first part and read the others as that kind needs. encodeAsset puts a tag in front, and
// decodeAsset takes the bytes only if tag, key and lengths agree. A key or byte run that does not
// parse gives an empty optional, so callers can fall back to making the asset. No state is shared
// between calls.
constexpr std::uint32_t kTextureBytes = 1;
// A clip's tag names its sample format: 2 held floats, so an entry of that tag is never taken as 16-bit.
constexpr std::uint32_t kClipBytes = 3;
// Four colours of four floats each, plus corner radius, gradient, border width, lip height, shadow
// blur and shadow offset: 16 + 6 = 22. A field added to the look has to be added here, in
// numbersOf and in lookOf together, or panels that differ in it would share a key.
constexpr std::size_t kLookNumbers = 22;

// std::bit_cast, which the browser toolchain's library lacks.
template <typename To, typename From>
To bitsAs(From from) {
    // With unequal sizes the copy below would read past the source or leave part of the result
    // unset.
    static_assert(sizeof(To) == sizeof(From));
    To to;
    std::memcpy(&to, &from, sizeof to);
    return to;
}

// The order here is the order of the numbers in a panel key, and lookOf reads them back by
// position, so the two must change together.
std::array<float, kLookNumbers> numbersOf(const art::PanelLook& l) {
    return {l.fill.r,      l.fill.g,   l.fill.b,   l.fill.a,   l.cornerRadius, l.gradient,
            l.borderWidth, l.border.r, l.border.g, l.border.b, l.border.a,     l.lipHeight,
            l.lip.r,       l.lip.g,    l.lip.b,    l.lip.a,    l.shadowBlur,   l.shadowOffset,
            l.shadow.r,    l.shadow.g, l.shadow.b, l.shadow.a};
}

art::PanelLook lookOf(const std::array<float, kLookNumbers>& n) {
    art::PanelLook l;
    l.fill = {n[0], n[1], n[2], n[3]};
    l.cornerRadius = n[4];
    l.gradient = n[5];
    l.borderWidth = n[6];
    l.border = {n[7], n[8], n[9], n[10]};
    l.lipHeight = n[11];
    l.lip = {n[12], n[13], n[14], n[15]};
    l.shadowBlur = n[16];
    l.shadowOffset = n[17];
    l.shadow = {n[18], n[19], n[20], n[21]};
    return l;
}

// Splits "A/B/C" at its first two slashes; the last part keeps any further ones.
struct KeyParts {
    // Views into the key's own text: the key must outlive them.
    std::string_view kind, first, rest;
};
// "picture/640x480/a/b" gives "picture", "640x480" and "a/b". A key with one slash, such as a
// sound's, has an empty rest; one with no slash is refused.
std::optional<KeyParts> partsOf(std::string_view key) {
    const std::size_t a = key.find('/');
    if (a == std::string_view::npos) return std::nullopt;
    const std::string_view tail = key.substr(a + 1);
    const std::size_t b = tail.find('/');
    if (b == std::string_view::npos) return KeyParts{key.substr(0, a), tail, {}};
    return KeyParts{key.substr(0, a), tail.substr(0, b), tail.substr(b + 1)};
}

std::optional<int> numberOf(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be one number: empty text, "12a" and values too large for an int are all
    // refused. A minus sign is accepted, so callers check the range themselves.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<std::pair<int, int>> sizeOf(std::string_view text) {
    // Cut at the first x, so "640x480" gives 640 and 480, while "640x480x2" fails because "480x2"
    // is not a number.
    const std::size_t x = text.find('x');
    if (x == std::string_view::npos) return std::nullopt;
    const auto w = numberOf(text.substr(0, x)), h = numberOf(text.substr(x + 1));
    if (!w || !h) return std::nullopt;
    return std::pair{*w, *h};
}

std::optional<art::SoundId> soundNamed(std::string_view name) {
    for (const art::SoundId id : art::kAllSounds)
        if (art::soundName(id) == name) return id;
    return std::nullopt;
}

// The reverse of panelKey: hexadecimal bit patterns parted by dots, so "3f800000" is 1.0.
std::optional<art::PanelLook> lookFrom(std::string_view text) {
    std::array<float, kLookNumbers> numbers{};
    for (float& n : numbers) {
        std::uint32_t bits = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), bits, 16);
        // Text that runs out before the 22nd number ends here too, as from_chars reports an error
        // on empty input.
        if (error != std::errc{}) return std::nullopt;
        n = bitsAs<float>(bits);
        text.remove_prefix(static_cast<std::size_t>(end - text.data()));
        // The last number has no dot after it, so a missing dot is no error here; two numbers run
        // together overflow or leave too few for the loop.
        if (!text.empty() && text.front() == '.') text.remove_prefix(1);
    }
    // Anything left over means more numbers than a look has.
    if (!text.empty()) return std::nullopt;
    return lookOf(numbers);
}

MadeAsset ofTexture(platform::Texture texture) { return {std::make_shared<const platform::Texture>(std::move(texture)), {}}; }

template <typename T>
void put(std::vector<std::uint8_t>& out, const T& value) {
    // The value's bytes are copied as they lie in memory, in the machine's own byte order, which
    // Reader::get expects in turn. T must therefore be a plain type without pointers.
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(&value);
    out.insert(out.end(), bytes, bytes + sizeof(T));
}

// Reads values off the front of a byte span; false once it runs short.
struct Reader {
    // What is still unread. A read that succeeds shortens it from the front; one that fails leaves
    // it and the target untouched.
    std::span<const std::uint8_t> bytes;
    template <typename T>
    bool get(T& value) {
        if (bytes.size() < sizeof(T)) return false;
        // Copied rather than read through a cast pointer, because a value may lie unaligned: a
        // clip's sample count follows a name of any length.
        std::memcpy(&value, bytes.data(), sizeof(T));
        bytes = bytes.subspan(sizeof(T));
        return true;
    }
    bool copy(void* into, std::size_t count) {
        if (bytes.size() < count) return false;
        // An empty texture or clip may give a null pointer, which memcpy must not be handed even
        // for no bytes.
        if (count > 0) std::memcpy(into, bytes.data(), count);
        bytes = bytes.subspan(count);
        return true;
    }
};

// A panel is larger than its key's body by its shadow and lip, so only pictures and icons give a size to check.
std::optional<MadeAsset> decodeTexture(Reader in, std::optional<std::pair<int, int>> size) {
    std::int32_t w = 0, h = 0;
    if (!in.get(w) || !in.get(h) || (size && (w != size->first || h != size->second))) return std::nullopt;
    // The sides are checked before a texture is made from them, as they come from the file and,
    // for a panel, no key size has been compared.
    if (w < 0 || h < 0 || w > 65536 || h > 65536) return std::nullopt;
    platform::Texture texture(w, h);
    const std::size_t count = texture.pixels().size() * sizeof(platform::Pixel);
    // The rest must be exactly the texture's pixels, so a file cut short or with bytes to spare is
    // refused.
    if (in.bytes.size() != count || !in.copy(texture.pixels().data(), count)) return std::nullopt;
    return ofTexture(std::move(texture));
}

std::optional<MadeAsset> decodeClip(Reader in, std::string_view name) {
    std::int32_t rate = 0;
    std::uint32_t nameBytes = 0;
    std::uint64_t count = 0;
    // The stored length is compared with the key's name before the string is sized by it.
    if (!in.get(rate) || !in.get(nameBytes) || nameBytes != name.size()) return std::nullopt;
    auto clip = std::make_shared<platform::AudioClip>();
    clip->name.resize(nameBytes);
    if (!in.copy(clip->name.data(), nameBytes) || clip->name != name || !in.get(count)) return std::nullopt;
    if (in.bytes.size() != count * sizeof(platform::ClipSample)) return std::nullopt;
    clip->sampleRate = rate;
    clip->samples.resize(count);
    in.copy(clip->samples.data(), in.bytes.size());
    return MadeAsset{{}, std::move(clip)};
}

}  // namespace

std::string pictureKey(std::string_view name, int width, int height) {
    // The name goes last because partsOf leaves further slashes in the last part, so a name may
    // contain them. generalised also looks for a scene's name at the end of a key.
    return "picture/" + std::to_string(width) + "x" + std::to_string(height) + "/" + std::string(name);
}

std::string soundKey(art::SoundId id) { return "sound/" + std::string(art::soundName(id)); }

std::string iconKey(art::Icon icon, int side) {
    // The icon goes in by its enum number, so renumbering the icons changes what an existing key
    // means.
    return "icon/" + std::to_string(static_cast<int>(icon)) + "/" + std::to_string(side);
}

// Looks share a key only when every float has the same bits; 0.0 and -0.0 therefore give different
// keys, "0" and "80000000".
std::string panelKey(int width, int height, const art::PanelLook& look) {
    std::string key = "panel/" + std::to_string(width) + "x" + std::to_string(height) + "/";
    // Eight digits, the dot and the closing zero take 10 of the 16.
    char bits[16];
    for (const float n : numbersOf(look)) {
        std::snprintf(bits, sizeof bits, "%x.", bitsAs<std::uint32_t>(n));
        key += bits;
    }
    // Drops the dot after the last number, which separates nothing.
    key.pop_back();
    return key;
}

std::optional<MadeAsset> makeAsset(std::string_view key) {
    const auto parts = partsOf(key);
    if (!parts) return std::nullopt;
    // Sounds and icons are handled before the size is parsed, since their second part is not a
    // WxH.
    if (parts->kind == "sound") {
        const auto id = soundNamed(parts->first);
        if (!id || !parts->rest.empty()) return std::nullopt;
        return MadeAsset{{}, art::synthesize(*id)};
    }
    if (parts->kind == "icon") {
        const auto icon = numberOf(parts->first), side = numberOf(parts->rest);
        // The number is checked against the icon list before it is cast to the enum.
        if (!icon || !side || *icon < 0 || *icon >= static_cast<int>(art::kAllIcons.size())) return std::nullopt;
        return ofTexture(art::paintIcon(static_cast<art::Icon>(*icon), *side));
    }
    const auto size = sizeOf(parts->first);
    if (!size) return std::nullopt;
    if (parts->kind == "picture") return ofTexture(art::paintPicture(parts->rest, size->first, size->second));
    if (parts->kind == "panel") {
        const auto look = lookFrom(parts->rest);
        if (!look) return std::nullopt;
        return ofTexture(art::paintPanel(size->first, size->second, *look));
    }
    return std::nullopt;
}

std::optional<MadeAsset> blankAsset(std::string_view key, const BlankOfSize& blankOfSize) {
    const auto parts = partsOf(key);
    if (!parts) return std::nullopt;
    if (parts->kind == "sound") {
        if (!soundNamed(parts->first) || !parts->rest.empty()) return std::nullopt;
        auto clip = std::make_shared<platform::AudioClip>();
        // The clip has its name but no samples.
        clip->name = std::string(parts->first);
        return MadeAsset{{}, std::move(clip)};
    }
    if (parts->kind == "icon") {
        const auto side = numberOf(parts->rest);
        if (!numberOf(parts->first) || !side || *side < 0) return std::nullopt;
        return MadeAsset{blankOfSize(*side, *side), {}};
    }
    const auto size = sizeOf(parts->first);
    if (!size || size->first < 0 || size->second < 0) return std::nullopt;
    if (parts->kind == "picture") return MadeAsset{blankOfSize(size->first, size->second), {}};
    if (parts->kind == "panel") {
        const auto look = lookFrom(parts->rest);
        if (!look) return std::nullopt;
        // A body without area gets an empty blank, with no room added for shadow or lip.
        if (size->first < 1 || size->second < 1) return MadeAsset{blankOfSize(0, 0), {}};
        const art::Insets in = art::panelInsets(*look);
        // The blank covers the shadow and lip too: a 100x40 body with insets of 8 left and right,
        // 6 above and 12 below gives 116x58.
        return MadeAsset{blankOfSize(size->first + in.left + in.right, size->second + in.top + in.bottom), {}};
    }
    return std::nullopt;
}

// Judges by the kind alone, except for sounds, which must be known and be music; a size or look
// that does not parse is not noticed here.
bool canStandIn(std::string_view key) {
    const auto parts = partsOf(key);
    if (!parts) return false;
    if (parts->kind == "sound") {
        const auto id = soundNamed(parts->first);
        return id && art::isMusic(*id);
    }
    return parts->kind == "picture" || parts->kind == "icon" || parts->kind == "panel";
}

// A texture is written as tag, width, height and pixels; a clip as tag, rate, name length, name,
// sample count and samples. An asset with neither gives no bytes, which decodeAsset refuses for
// want of a tag. Any change of layout needs the matching change in decodeTexture or decodeClip.
std::vector<std::uint8_t> encodeAsset(const MadeAsset& asset) {
    std::vector<std::uint8_t> out;
    if (asset.texture) {
        const platform::Texture& t = *asset.texture;
        // The 12 bytes are the tag, width and height at four each.
        out.reserve(12 + t.pixels().size() * sizeof(platform::Pixel));
        put(out, kTextureBytes);
        put(out, static_cast<std::int32_t>(t.width()));
        put(out, static_cast<std::int32_t>(t.height()));
        const auto* pixels = reinterpret_cast<const std::uint8_t*>(t.pixels().data());
        out.insert(out.end(), pixels, pixels + t.pixels().size() * sizeof(platform::Pixel));
    } else if (asset.clip) {
        const platform::AudioClip& c = *asset.clip;
        put(out, kClipBytes);
        put(out, static_cast<std::int32_t>(c.sampleRate));
        put(out, static_cast<std::uint32_t>(c.name.size()));
        out.insert(out.end(), c.name.begin(), c.name.end());
        put(out, static_cast<std::uint64_t>(c.samples.size()));
        const auto* samples = reinterpret_cast<const std::uint8_t*>(c.samples.data());
        out.insert(out.end(), samples, samples + c.samples.size() * sizeof(platform::ClipSample));
    }
    return out;
}

std::optional<MadeAsset> decodeAsset(std::string_view key, std::span<const std::uint8_t> bytes) {
    const auto parts = partsOf(key);
    Reader in{bytes};
    std::uint32_t kind = 0;
    if (!parts || !in.get(kind)) return std::nullopt;
    // The tag must fit the key's kind, so bytes of another kind or sample format are refused
    // before their fields are read.
    if (parts->kind == "sound") return kind == kClipBytes ? decodeClip(in, parts->first) : std::nullopt;
    if (kind != kTextureBytes) return std::nullopt;
    if (parts->kind == "icon") {
        const auto side = numberOf(parts->rest);
        if (!side) return std::nullopt;
        // Icons are square, so the key's one side serves as both width and height.
        return decodeTexture(in, std::pair{*side, *side});
    }
    const auto size = sizeOf(parts->first);
    if (!size) return std::nullopt;
    return decodeTexture(in, parts->kind == "panel" ? std::nullopt : size);
}

}  // namespace zenvi::scenes
