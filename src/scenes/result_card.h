// The result card: a picture of 1080 × 1350 pixels with the finished picture, where it comes from, the time,
// the moves against par with their stars and the game's name, drawn by the game's own renderer into a frame
// of its own (never on the screen) and shared through the share sheet as a screenshot is.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/component.h"
#include "platform/scene_object.h"
#include "platform/text_catalog.h"
#include "platform/texture.h"
#include "platform/widgets.h"
#include "scenes/puzzle_screens.h"
#include "scenes/style.h"

namespace zenvi::scenes {

inline constexpr int kResultCardWidth = 1080;
inline constexpr int kResultCardHeight = 1350;

// On the card's canvas. Share() fills the card in from the puzzle's finish, draws it offscreen at its full
// size while it stays hidden, and hands the picture to the share sheet, all within the press.
class ResultCard final : public platform::ComponentOf<ResultCard> {
  public:
    static constexpr std::string_view kClassName = "ResultCard";
    using ComponentOf::ComponentOf;

    platform::Ref<platform::SceneObject> card;  // always hidden: it is drawn only offscreen
    platform::Ref<platform::Text> finishTime;   // the end menu's time, copied onto the card
    platform::Ref<platform::Text> time;
    platform::Ref<platform::Text> moves;
    std::vector<platform::Ref<platform::SceneObject>> starsEarned;
    std::string fileName = "Zenvi_Puzzles_Result";
    std::string message;       // said with the card, in the player's language
    std::string lastCardPath;  // the card shared last; empty before the first or when it could not be kept

    // Bound to the end menu's "Поделиться результатом".
    void Share();

    void visitFields(platform::FieldVisitor& v) override;

  private:
    void fillIn();
};

struct ResultCardRequest {
    std::shared_ptr<const platform::Texture> picture;  // the finished picture
    std::string where;                                 // the pack and the puzzle, in words
    platform::Vec2 screen;                             // the scene's design screen
};

// The card on a canvas of its own, hidden, bound to the menu's share-result button.
ResultCard& addResultCard(platform::Scene& scene, Style& style, const ResultCardRequest& request,
                          const EndMenuParts& menu);

// The words for where a pack puzzle comes from, its list named as the difficulty switch names it:
// "Набор 3 · лёгкие · уровень 5".
std::string packPuzzleWords(const platform::TextCatalog& texts, int pack, bool hard, int level);

}  // namespace zenvi::scenes
