// A one-line text field the keyboard types into while it is shown: Backspace erases, and the keys that type
// characters press nothing meanwhile.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/component.h"
#include "platform/widgets.h"

namespace zenvi::scenes {

// The text after a frame's typing: characters added at the end, each '\b' erasing the last character (a
// whole UTF-8 sequence), control characters and bytes that are not UTF-8 left out, and nothing added past
// `maxBytes`.
std::string afterTyping(std::string text, std::string_view typed, std::size_t maxBytes);

class PathEntry final : public platform::ComponentOf<PathEntry> {
  public:
    static constexpr std::string_view kClassName = "PathEntry";
    using ComponentOf::ComponentOf;

    platform::Ref<platform::Text> field;  // shows the end of the text and a caret
    std::string typed;
    std::size_t maxBytes = 4096;

    void setTyped(std::string text);
    double nextChangeTime() const override { return platform::kNoChangeDue; }
    void visitFields(platform::FieldVisitor& v) override;

  protected:
    void onEnable() override;
    void onDisable() override;
    void onFrame() override;

  private:
    void show();
};

}  // namespace zenvi::scenes
