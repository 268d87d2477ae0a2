// Builds JSON text piece by piece: commas and escapes are placed by the writer, never by hand.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zenvi::app {

// Values are written in order; inside an object each value follows its key(). The caller keeps
// begin and end calls paired.
class JsonWriter {
public:
    enum class Layout { Inline, ItemPerLine };

    void beginObject(Layout layout = Layout::Inline) { open('{', layout); }
    void endObject() { close('}'); }
    void beginArray(Layout layout = Layout::Inline) { open('[', layout); }
    void endArray() { close(']'); }
    void key(std::string_view name);

    void string(std::string_view text);
    void boolean(bool value);
    // The shortest text that reads back as the same float; NaN and infinities become null.
    void number(float value);
    void integer(std::int64_t value);
    void null();

    const std::string& text() const { return out_; }

private:
    struct Open {
        Layout layout;
        bool empty = true;
    };
    void beforeValue();
    void open(char bracket, Layout layout);
    void close(char bracket);

    std::string out_;
    std::vector<Open> open_;
    bool afterKey_ = false;
};

// The text as a quoted JSON string: quotes, backslashes and control characters escaped, UTF-8 kept as it
// is, and bytes that are not UTF-8 replaced by U+FFFD so the result is always valid JSON.
void appendJsonString(std::string& out, std::string_view text);

}  // namespace zenvi::app
