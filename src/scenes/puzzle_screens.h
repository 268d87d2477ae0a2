// The screens every puzzle scene shows over its tiles: the help picture, the play bar, the pause card, the end menu.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/animation.h"
#include "platform/math.h"
#include "platform/scene_object.h"
#include "platform/texture.h"
#include "platform/widgets.h"
#include "scenes/style.h"

namespace zenvi::scenes {

// The whole picture and where it lies on the screen when the puzzle is whole, in screen pixels.
struct PictureSpot {
    platform::Vec2 centre;
    platform::Vec2 size;
    std::shared_ptr<const platform::Texture> picture;
};

// The whole picture where the puzzle lies, with one line on how to play below it. The picture's Image sits
// on the returned object itself, where the hint looks for it.
platform::SceneObject& addHelpScreen(platform::SceneObject& canvas, Style& style, const PictureSpot& spot,
                                     std::string howToPlay);

struct PlayBarParts {
    platform::SceneObject* root = nullptr;
    platform::Text* clock = nullptr;
    platform::Text* hintCount = nullptr;
    ButtonParts hint;
    ButtonParts pause;
    ButtonParts back;
};

// The row along the top edge: back, the running clock, the hint (with the hints used) and pause.
PlayBarParts addPlayBar(platform::SceneObject& canvas, Style& style, platform::Vec2 screen);

struct PauseCardParts {
    platform::SceneObject* root = nullptr;  // hidden until the game pauses
    ButtonParts resume;
    ButtonParts restart;  // the same puzzle afresh
    ButtonParts toList;   // back to the list the puzzle was chosen from
};

PauseCardParts addPauseCard(platform::SceneObject& canvas, Style& style, platform::Vec2 screen);

// The award rows of the end menu: the spin shows in them, then the award.
struct AwardParts {
    platform::SceneObject* root = nullptr;
    platform::Text* win = nullptr;
    platform::Text* noHint = nullptr;
    platform::Text* quick = nullptr;
    platform::Text* sum = nullptr;
    platform::Text* balance = nullptr;
    platform::Animator* motion = nullptr;  // takes the spin's and the award's triggers
};

// The moves against par and three stars: an outline each, the earned ones' filled shape over it, hidden
// until earned, so the count reads by shape as well as by colour.
struct MovesParts {
    platform::Text* line = nullptr;
    std::vector<platform::SceneObject*> starsEarned;
};

// The line centred at `line` in a box of `lineBox`, the stars' middle one at `stars`; stars of `starSize`
// pixels, or by the text's size when it is 0.
MovesParts addMovesAndStars(platform::SceneObject& parent, Style& style, platform::Vec2 line, platform::Vec2 stars,
                            platform::Vec2 lineBox, TextSize size = TextSize::Body, float starSize = 0.0f);

struct EndMenuParts {
    platform::SceneObject* root = nullptr;  // hidden until the finish
    platform::Text* time = nullptr;
    platform::Text* best = nullptr;
    platform::SceneObject* newRecord = nullptr;  // hidden unless the time beats the record
    MovesParts moves;                            // filled in at the finish
    AwardParts award;                            // hidden until the finish shows it
    ButtonParts next;
    ButtonParts replay;
    ButtonParts menu;
    ButtonParts saveShot;   // saves a screenshot to share later
    ButtonParts sendShot;   // shares the screenshot saved last
    ButtonParts shareShot;  // takes a screenshot and shares it at once
    ButtonParts shareResult;  // makes the result card and shares it
    platform::Animator* nextMotion = nullptr;  // shows Next once the award is paid
    platform::Animator* touchGuard = nullptr;  // lifts the guard over the menu then
    ButtonParts fold;                          // on the panel: puts it away to show the picture
    platform::SceneObject* folded = nullptr;    // the small row shown instead while the panel is away
    ButtonParts unfold;                        // in that row: brings the panel back
};

// What the end menu holds besides its time, replay and menu.
struct EndMenuRequest {
    const PictureSpot* wholePicture = nullptr;  // for scenes whose grid goes at the finish, shown behind the menu
    bool withAward = true;
    const PictureSpot* thumbnail = nullptr;  // shown small in the award's place when there is no award
    bool withRecord = true;                  // false where the puzzle keeps no best time
    std::string note = {};                   // a line under the thumbnail, saying why there is no award
};

// Laid out for the screen's orientation: one column in portrait, times beside the award in landscape. Its
// controls stay guarded, and Next hidden, until the award's triggers arrive. Without the award (the showcase
// puzzles) there is no award panel, no Next and no guard. The fold button hides the panel and its dim layer, so
// that the finished picture can be looked at and shared; a row along the top edge then brings the panel back.
EndMenuParts addEndMenu(platform::SceneObject& canvas, Style& style, platform::Vec2 screen,
                        const EndMenuRequest& request = {});

}  // namespace zenvi::scenes
