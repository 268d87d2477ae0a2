// A strict little JSON reader for tests: parses a whole text into values, or gives nothing if any of it is not JSON.
#pragma once

#include <charconv>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zenvi::testing {

// One value of any kind: type says which field counts, and the others keep their defaults. Since
// boolean starts false and the text and lists start empty, reading a field of the wrong kind gives
// an empty answer, not an error.
struct Json {
    enum class Type { Null, Bool, Number, String, Array, Object };
    Type type = Type::Null;
    bool boolean = false;
    std::string text;  // a string's content, or a number as written
    std::vector<Json> items;
    std::vector<std::pair<std::string, Json>> members;

    // True for a written null and also for the value an absent member gives; has() tells the two
    // apart.
    bool isNull() const { return type == Type::Null; }
    // The member of that name; a null value when there is none.
    const Json& operator[](std::string_view key) const {
        // Being static, it can be returned by reference. It has no members itself, so a chain such
        // as dump["a"]["b"] ends in null when "a" is absent.
        static const Json kMissing;  // immutable: stands for every absent member
        // Members stay in the order written and duplicates are kept, so the first of two equal
        // names wins.
        for (const auto& [name, value] : members)
            if (name == key) return value;
        return kMissing;
    }
    bool has(std::string_view key) const {
        for (const auto& member : members)
            if (member.first == key) return true;
        return false;
    }
    // Unlike a missing name, an index past the end throws std::out_of_range.
    const Json& operator[](std::size_t index) const { return items.at(index); }
    // The number as the float it reads back as.
    float number() const {
        // from_chars leaves value alone when it fails, so empty or non-numeric text reads as 0.
        float value = 0.0f;
        std::from_chars(text.data(), text.data() + text.size(), value);
        return value;
    }
};

namespace json_detail {

class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    std::optional<Json> document() {
        Json value;
        // A failure anywhere below comes back as false, and the partly filled value is dropped
        // here.
        if (!read(value, 0)) return std::nullopt;
        skipSpace();
        // Only white space may follow the value: "1 2" stops at the 2 and is refused.
        if (at_ != text_.size()) return std::nullopt;
        return value;
    }

private:
    void skipSpace() {
        while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\n' || text_[at_] == '\r' || text_[at_] == '\t'))
            ++at_;
    }
    // Skips white space first, and keeps that skip even when the character is not c.
    bool eat(char c) {
        skipSpace();
        if (at_ < text_.size() && text_[at_] == c) return ++at_, true;
        return false;
    }
    // Doesn't look at what follows the word: "nullx" passes here and fails at the x, where a
    // comma, a closing bracket or the end is due.
    bool word(std::string_view w) {
        if (text_.substr(at_, w.size()) != w) return false;
        at_ += w.size();
        return true;
    }
    bool read(Json& out, int depth) {
        // The outermost value has depth 0 and each container reads its contents one deeper, so a
        // value inside 65 nested arrays is refused. This bounds the recursion.
        if (depth > 64) return false;
        skipSpace();
        if (at_ >= text_.size()) return false;
        const char c = text_[at_];
        if (c == '{') return readObject(out, depth);
        if (c == '[') return readArray(out, depth);
        if (c == '"') return out.type = Json::Type::String, readString(out.text);
        if (word("null")) return out.type = Json::Type::Null, true;
        if (word("true")) return out.type = Json::Type::Bool, out.boolean = true, true;
        if (word("false")) return out.type = Json::Type::Bool, out.boolean = false, true;
        return readNumber(out);
    }
    bool readObject(Json& out, int depth) {
        out.type = Json::Type::Object;
        // Steps over the brace that read() saw but left in place.
        ++at_;
        // The empty object is settled here because the loop below demands a member. That is also
        // why a comma before the closing brace is refused.
        if (eat('}')) return true;
        do {
            std::string key;
            skipSpace();
            // readString skips its first character unseen, so the quote must be checked before the
            // call.
            if (at_ >= text_.size() || text_[at_] != '"' || !readString(key) || !eat(':')) return false;
            Json value;
            if (!read(value, depth + 1)) return false;
            out.members.emplace_back(std::move(key), std::move(value));
        } while (eat(','));
        return eat('}');
    }
    bool readArray(Json& out, int depth) {
        out.type = Json::Type::Array;
        ++at_;
        if (eat(']')) return true;
        do {
            Json value;
            // After a trailing comma, as in "[1,]", read() meets the bracket, finds no value there
            // and fails.
            if (!read(value, depth + 1)) return false;
            out.items.push_back(std::move(value));
        } while (eat(','));
        return eat(']');
    }
    // Writes one to three bytes, enough for four hex digits. For example 0xE9 becomes C3 A9, and
    // 0x20AC becomes E2 82 AC.
    static void appendUtf8(std::string& out, unsigned code) {
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }
    bool readEscape(std::string& out) {
        if (at_ >= text_.size()) return false;
        const char e = text_[at_++];
        // The two strings run in step: 'n' is at index 5 of simple, and index 5 of meaning is the
        // line feed.
        const std::string_view simple = "\"\\/bfnrt", meaning = "\"\\/\b\f\n\r\t";
        if (const auto i = simple.find(e); i != std::string_view::npos) return out += meaning[i], true;
        unsigned code = 0;
        if (e != 'u' || at_ + 4 > text_.size()) return false;
        const auto [end, status] = std::from_chars(text_.data() + at_, text_.data() + at_ + 4, code, 16);
        // from_chars stops at the first character that is no hex digit, so "12g4" would pass as
        // 0x12 without the check on end. Surrogate halves are refused, paired or not, as they have
        // no UTF-8 form of their own.
        if (status != std::errc{} || end != text_.data() + at_ + 4 || (code >= 0xD800 && code <= 0xDFFF)) return false;
        at_ += 4;
        appendUtf8(out, code);
        return true;
    }
    bool readString(std::string& out) {
        ++at_;
        while (at_ < text_.size()) {
            // Unsigned, so that UTF-8 bytes from 0x80 up don't turn negative and fall under the
            // control character test below.
            const auto c = static_cast<unsigned char>(text_[at_++]);
            if (c == '"') return true;
            if (c < 0x20) return false;
            if (c != '\\') {
                out += static_cast<char>(c);
            } else if (!readEscape(out)) {
                return false;
            }
        }
        return false;
    }
    // -? (0 | [1-9][0-9]*) (. [0-9]+)? ([eE] [+-]? [0-9]+)?
    bool readNumber(Json& out) {
        const std::size_t start = at_;
        // Moves at_ past a run of digits and returns how many there were, so zero means a required
        // digit is missing.
        const auto digits = [&] {
            const std::size_t from = at_;
            while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9') ++at_;
            return at_ - from;
        };
        if (at_ < text_.size() && text_[at_] == '-') ++at_;
        const std::size_t intStart = at_;
        const std::size_t intDigits = digits();
        // "0" and "-0" pass, while "-" and "01" don't.
        if (intDigits == 0 || (intDigits > 1 && text_[intStart] == '0')) return false;
        // The comma operator steps over the point before the digits are counted, so "1." is
        // refused.
        if (at_ < text_.size() && text_[at_] == '.' && (++at_, digits() == 0)) return false;
        if (at_ < text_.size() && (text_[at_] == 'e' || text_[at_] == 'E')) {
            ++at_;
            if (at_ < text_.size() && (text_[at_] == '+' || text_[at_] == '-')) ++at_;
            if (digits() == 0) return false;
        }
        out.type = Json::Type::Number;
        // Kept as written, sign and exponent included, so "1.50" stays "1.50"; number() converts
        // it on demand.
        out.text = std::string(text_.substr(start, at_ - start));
        return true;
    }

    // Only a view: the text must last as long as the reader. The values copy what they need and
    // can outlive it.
    std::string_view text_;
    std::size_t at_ = 0;
};

}  // namespace json_detail

inline std::optional<Json> parseJson(std::string_view text) { return json_detail::Reader(text).document(); }

// The object of a scene dump at that path, or null.
inline const Json* objectAt(const Json& dump, std::string_view path) {
    // A dump without "objects" gives an empty list, and so null. The pointer returned points into
    // dump and holds only while dump lives unchanged.
    for (const Json& object : dump["objects"].items)
        if (object["path"].text == path) return &object;
    return nullptr;
}

// Whether the dump has that object, active in the hierarchy.
inline bool shown(const Json& dump, std::string_view path) {
    const Json* const object = objectAt(dump, path);
    // A member that is absent or not a boolean counts as inactive, because boolean defaults to
    // false.
    return object != nullptr && (*object)["activeInHierarchy"].boolean;
}

}  // namespace zenvi::testing
