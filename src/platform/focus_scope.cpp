// The focus data of a screen, listed for dumps and template copies.
#include "platform/focus_scope.h"

#include "platform/widgets.h"

namespace zenvi::platform {

FocusScope& FocusScope::startOn(Button& button) {
    mainActions.emplace_back(&button);
    return *this;
}

void FocusScope::visitFields(FieldVisitor& v) {
    v.beginList("mainActions", mainActions.size());
    for (std::size_t i = 0; i < mainActions.size(); ++i) v.field(std::to_string(i), mainActions[i]);
    v.endList();
    v.field("back", back);
    v.beginList("shortcuts", shortcuts.size());
    for (std::size_t i = 0; i < shortcuts.size(); ++i) v.field(std::to_string(i), shortcuts[i].button);
    v.endList();
    v.field("remembered", remembered);
}

}  // namespace zenvi::platform
