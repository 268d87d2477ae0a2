// CheckCollection: shows a pack's congratulation once, at the first menu start after all 32 puzzles are done.
#pragma once

#include <string_view>

#include "platform/component.h"
#include "platform/scene_object.h"
#include "progress/pack_catalogue.h"

namespace zenvi::progress {

// A pack's collection is complete once this many of its FullKeys exist in the store.
inline constexpr int kCollectionSize = 32;

class CheckCollection final : public platform::ComponentOf<CheckCollection> {
  public:
    static constexpr std::string_view kClassName = "CheckCollection";
    using ComponentOf::ComponentOf;

    PackType Collection = PackType::Pack1;
    platform::Ref<platform::SceneObject> Winner;  // hidden by the scene until the collection completes

    void visitFields(platform::FieldVisitor& v) override;

  protected:
    void onStart() override;
};

}  // namespace zenvi::progress
