// The menu's pack displays: open-pack content, the lock over a closed pack, packs opened by progress or bonus.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/component.h"
#include "platform/scene_object.h"

namespace zenvi::progress {

// Shows its own scene object only while the pack under PackKey is open; read once, when created.
class CheckPack final : public platform::ComponentOf<CheckPack> {
  public:
    static constexpr std::string_view kClassName = "CheckPack";
    using ComponentOf::ComponentOf;

    std::string PackKey;
    std::int32_t NumberKey = 0;  // the value read under PackKey

    void visitFields(platform::FieldVisitor& v) override;

  protected:
    void onCreate() override;
};

// Shows Lock only while the pack under PackKey is closed; read once, when created.
class CheckPayPack final : public platform::ComponentOf<CheckPayPack> {
  public:
    static constexpr std::string_view kClassName = "CheckPayPack";
    using ComponentOf::ComponentOf;

    std::string PackKey;
    std::int32_t NumberKey = 0;  // the value read under PackKey
    platform::Ref<platform::SceneObject> Lock;

    void visitFields(platform::FieldVisitor& v) override;

  protected:
    void onCreate() override;
};

// Opens the pack PackId for good as soon as any one of its ten keys holds 1, and shows Lock while it stays closed.
class CheckPayPackPlus final : public platform::ComponentOf<CheckPayPackPlus> {
  public:
    static constexpr std::string_view kClassName = "CheckPayPackPlus";
    using ComponentOf::ComponentOf;

    platform::Ref<platform::SceneObject> Lock;
    std::string Id0, Id1, Id2, Id3, Id4, Id5, Id6, Id7, Id8, Id9;  // alternatives: one of them at 1 is enough
    std::string PackId;                                            // the pack key to open

    void visitFields(platform::FieldVisitor& v) override;

  protected:
    void onStart() override;

  private:
    bool anyKeyOpen() const;
};

// Opens pack 8 whenever its scene object starts.
class BonusPack final : public platform::ComponentOf<BonusPack> {
  public:
    static constexpr std::string_view kClassName = "BonusPack";
    using ComponentOf::ComponentOf;

  protected:
    void onStart() override;
};

}  // namespace zenvi::progress
