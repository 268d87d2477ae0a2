// Builds a showcase scene: the tiles (turned, or turned and swapped), the help with its start button, the
// play bar, the finish clip, the end menu with the best time, and the scene's music and sounds.
#include "scenes/showcase_scene.h"

#include <string>
#include <vector>

#include "menu/pause_game.h"
#include "menu/screen_orientation.h"
#include "platform/animation.h"
#include "platform/audio_source.h"
#include "platform/engine.h"
#include "platform/scene.h"
#include "puzzle/long_press_drag.h"
#include "puzzle/showcase_controller.h"
#include "puzzle/showcase_intro.h"
#include "puzzle/slot_trigger.h"
#include "puzzle/time_record.h"
#include "scenes/cursor_layer.h"
#include "scenes/game_assets.h"
#include "scenes/prepare_next.h"
#include "scenes/puzzle_scene_parts.h"
#include "scenes/result_card.h"
#include "scenes/rotate_board.h"
#include "scenes/showcase_finish.h"
#include "scenes/stats_watch.h"
#include "scenes/swap_board.h"
#include "text/language.h"
#include "text/text_ids.h"

namespace zenvi::scenes {
namespace {

using platform::SceneObject;
using platform::Vec2;
using Tiles = std::vector<platform::Ref<SceneObject>>;

constexpr Vec2 kScreen{1080.0f, 1920.0f};
constexpr float kPixelsPerUnit = 192.0f;  // the camera's scale on the portrait screen

// The sound objects of the finish: each plays its clip when it is shown.
SceneObject& addSoundObject(platform::Scene& scene, GameAssets& assets, std::string name, art::SoundId sound,
                            bool loop = false) {
    SceneObject& holder = scene.createObject(std::move(name));
    auto& source = holder.addComponent<platform::AudioSource>();
    source.clip = assets.sounds().clip(sound);
    source.loop = loop;
    // Music comes back hidden too, so a caller that wants it from the start must switch it on
    // itself, as buildSoundShowcase does.
    holder.setActive(false);
    return holder;
}

// What every kind of showcase scene has, before its controller and intro are chosen.
struct ShowcaseParts {
    // Has to be set before addTiles runs, which reads both the picture and its size from here.
    PictureSpot spot;
    // The pointers refer to objects made in the scene. The struct itself is a local of the build
    // functions, so the wiring hands the objects on and must not keep the address of a pointer in
    // it.
    SceneObject* puzzle = nullptr;     // the grid: "Puzzle"
    SceneObject* tilesCanvas = nullptr;  // the swap tiles' own canvas, none for turning tiles
    Tiles tiles;
    SceneObject* help = nullptr;
    platform::Animator* helpMotion = nullptr;
    platform::Animator* textMotion = nullptr;
    SceneObject* startButton = nullptr;
    PlayBarParts bar;
    EndMenuParts menu;
    SceneObject* winText = nullptr;
    SceneObject* clip = nullptr;
    platform::Image* wholePicture = nullptr;
    SceneObject* lock = nullptr;  // over the swap tiles once they are locked
};

// Returns the tiles in grid form and also fills parts.puzzle, plus parts.tilesCanvas when the kind
// swaps, so the caller must pass the same parts it goes on to use.
Tiles addTiles(platform::Scene& scene, GameAssets& assets, const ShowcaseEntry& entry, ShowcaseParts& parts) {
    const puzzle::GridSize grid = gridOf(entry.kind);
    // The picture and the grids are square, so the width serves both directions: 960 / 3 gives 320
    // pixels a tile and 960 / 4 gives 240.
    const float tilePixels = parts.spot.size.x / static_cast<float>(grid.columns);
    if (!swaps(entry.kind)) {
        // Turning tiles stand in the scene itself and not on a canvas, which is why they also need
        // the camera's scale and why tilesCanvas stays null for them.
        parts.puzzle = &scene.createObject("Puzzle");
        return addRotateTiles(*parts.puzzle, parts.spot.picture, grid, static_cast<int>(tilePixels), kPixelsPerUnit);
    }
    // Order 0 keeps the swap tiles below the canvas that addScreens makes with order 1, so the
    // help, the lock and the menus lie over them.
    parts.tilesCanvas = &assets.style().canvas(scene, "CanvasPZ", 0);
    parts.puzzle = &scene.createObject("Puzzle", parts.tilesCanvas);
    return addSwapBoard<puzzle::LongClick, puzzle::TriggerPuzzle>(*parts.puzzle, assets.style(), parts.spot, grid,
                                                                  tilePixels);
}

// The help fades in with its text a moment later; the start button skips the rest of it.
void addHelp(SceneObject& canvas, Style& style, ShowcaseParts& parts, bool swapping) {
    const platform::TextCatalog& words = text::texts(canvas.scene().engine());
    parts.help =
        &addHelpScreen(canvas, style, parts.spot,
                       std::string(words.text(swapping ? text::PuzzleSwapHowTo : text::ShowcaseRotateHowTo)));
    parts.helpMotion = &parts.help->addComponent<platform::Animator>();
    // The help rests in Waiting until something fires AlphaOn. addRampIntro gives this animator to
    // the intro for that; buildSoundShowcase hands neither animator on.
    parts.helpMotion->addState("Waiting", platform::AnimationClip::idle()).onTrigger("AlphaOn", "Show");
    parts.helpMotion->addState("Show", platform::AnimationClip::fade(0.0f, 1.0f, 0.6f));
    // The text is found by name, even while hidden, and used at once, so addHelpScreen must
    // already have made an object called HowToPlay.
    SceneObject* const text = parts.help->scene().findIncludingInactive("HowToPlay");
    parts.textMotion = &text->addComponent<platform::Animator>();
    parts.textMotion->addState("Waiting", platform::AnimationClip::idle()).onTrigger("AlphaText", "Show");
    // The alpha is held at 0 for the first 0.5 seconds and then rises to 1 at 1.2 seconds, so the
    // text follows even if both triggers fire together.
    parts.textMotion->addState("Show", {1.2f, false, {platform::AnimationTrack::alpha("", {{0.0f, 0.0f}, {0.5f, 0.0f}, {1.2f, 1.0f}})}});
    // Heights grow upwards from the bottom edge: 960 - 480 - 300 puts the button at 180, below the
    // picture.
    const Vec2 at{kScreen.x * 0.5f, parts.spot.centre.y - parts.spot.size.y * 0.5f - 300.0f};
    const ButtonParts start = style.button(canvas, "StartButton", at, {metrics::buttonWidth, metrics::buttonHeight},
                                           std::string(words.text(text::ShowcaseStart)));
    parts.startButton = start.object;
}

// Builds everything that does not depend on the controller's type. The tiles come first, then the
// screens over them; the win text, the clip and the lock stay hidden, and the pause button stays
// off, until play reaches them.
ShowcaseParts addScreens(platform::Scene& scene, GameAssets& assets, const ShowcaseEntry& entry) {
    Style& style = assets.style();
    ShowcaseParts parts;
    const Vec2 size{960.0f, 960.0f};
    parts.spot = {{kScreen.x * 0.5f, kScreen.y * 0.5f}, size,
                  assets.picture(std::string(entry.scene), static_cast<int>(size.x), static_cast<int>(size.y))};
    // The right side writes puzzle and tilesCanvas into the same parts whose tiles are assigned
    // here.
    parts.tiles = addTiles(scene, assets, entry, parts);
    SceneObject& canvas = style.canvas(scene, "Canvas", 1);
    addHelp(canvas, style, parts, swaps(entry.kind));
    parts.bar = addPlayBar(canvas, style, kScreen);
    parts.bar.hint.object->setActive(false);  // the showcase puzzles have no hints
    parts.bar.pause.button->interactable = false;  // until the intro hands over
    platform::Engine& engine = scene.engine();
    // The restart callback runs long after this function has returned, so it keeps its own copy of
    // the name and not the reference to the entry.
    const std::string name(entry.scene);
    // The first callback loads this scene again, the second leaves for the showcase menu.
    wirePauseAndBack(parts.bar, addPauseCard(canvas, style, kScreen),
                     {[&engine, name] { return engine.loadScene(name); },
                      [&engine] { return engine.loadScene(kShowcaseMenuScene); }});
    platform::Image& whole = style.picture(canvas, "VideoImage", parts.spot.centre, parts.spot.size,
                                           platform::Sprite::of(parts.spot.picture));
    whole.raycastTarget = false;
    whole.setEnabled(false);  // switched on when the grid gives way
    parts.wholePicture = &whole;
    if (swaps(entry.kind)) {
        // Unlike the whole picture, this image keeps catching presses, which is its whole use. It
        // starts inactive so that play is possible, and for turning tiles parts.lock stays null.
        platform::Image& lock = style.picture(canvas, "LockPuzzle", parts.spot.centre, parts.spot.size, {});
        lock.setColor({0.0f, 0.0f, 0.0f, 0.0f});  // not drawn, but the tiles under it take no press
        parts.lock = &lock.sceneObject();
        parts.lock->setActive(false);
    }
    const platform::TextCatalog& words = text::texts(scene.engine());
    platform::Text& winText = style.label(canvas, "WinText", {kScreen.x * 0.5f, kScreen.y - 110.0f},
                                          std::string(words.text(text::ShowcaseWin)), TextSize::Title, palette::accent);
    parts.winText = &winText.sceneObject();
    parts.winText->setActive(false);  // until the win
    // Made before the end menu, so that the menu's panel covers the clip's sparkles when it opens.
    parts.clip = &addFinishClip(canvas, style, parts.spot, kScreen);
    // A kind that keeps no best time asks for no record line, and wireEndMenu checks menu.best
    // before it uses it.
    parts.menu = addEndMenu(canvas, style, kScreen,
                            {.withAward = false, .thumbnail = &parts.spot, .withRecord = keepsBestTime(entry.kind)});
    // Needs the finished end menu, so it comes after addEndMenu. The card is named by its title in
    // the picker, so scene 2GameHard appears as hard card 2 and not as 8.
    addResultCard(
        scene, style,
        {parts.spot.picture,
         words.format(text::ShowcaseCardWhere, {{"card", showcaseCardTitle(words, entry)}}), kScreen},
        parts.menu);
    return parts;
}

void wireEndMenu(const ShowcaseParts& parts, platform::Engine& engine, const ShowcaseEntry& entry) {
    if (parts.menu.best != nullptr) {
        auto& best = parts.menu.best->sceneObject().addComponent<puzzle::TimeRecord>();
        best.timerTextEnd = parts.menu.best;
        // The controller gets this same key in wireRecord, and so does the card in the showcase
        // menu. All of them must go on using showcaseRecordKey, or the menu would show a time
        // other than the one kept.
        best.keyName = showcaseRecordKey(entry.scene);
    }
    // The listener outlives this call and therefore owns a copy of the name.
    const std::string scene(entry.scene);
    parts.menu.replay.button->addListener([&engine, scene] { engine.loadScene(scene); });
    parts.menu.menu.button->addListener([&engine] { engine.loadScene(kShowcaseMenuScene); });
    parts.menu.root->addComponent<PrepareNext>().nextScene = std::string(kShowcaseMenuScene);
}

// A showcase's moves are kept under its best time's key, or its scene's name where it keeps no time.
void addShowcaseMoves(platform::Scene& scene, const ShowcaseParts& parts, const ShowcaseEntry& entry) {
    // 1GameEasy is kept under S1GameEasy, but 6GameEasy4x4, which has no best time, under its
    // plain name without the S.
    std::string savedKey = keepsBestTime(entry.kind) ? showcaseRecordKey(entry.scene) : std::string(entry.scene);
    std::vector<platform::Ref<SceneObject>> slots;
    // One slot for each tile, 9 or 16. Turning tiles stay in their cells, so their list is empty.
    if (swaps(entry.kind)) slots = slotsOf(scene, parts.tiles.size());
    addMoveCounter(scene, {std::move(savedKey), parts.tiles, std::move(slots), nullptr}, parts.menu.moves);
}

// Takes the base controller, so the record showcases and the one with its own sounds share this
// wiring. What only one of them has is set by its build function.
void wireShowcase(puzzle::ShowcaseController& control, const ShowcaseParts& parts) {
    control.pictures = parts.tiles;
    control.winText = parts.winText;
    control.timerText = parts.bar.clock;
    control.timerTextEnd = parts.menu.time;
    control.MenuEnd = parts.menu.root;
    control.StartScreen = parts.bar.root;
    control.VideoClip = parts.clip;
    control.button = parts.bar.pause.button;
    control.Puzzle = parts.puzzle;
    // The bar's PauseGame is optional here; where there is one, it takes this controller as its
    // clock.
    if (auto* const pause = parts.bar.root->getComponent<menu::PauseGame>()) pause->clock = &control;
}

// For controllers that keep a best time; buildSoundShowcase does without it. The music is made by
// the caller because the intro needs the same object.
void wireRecord(puzzle::RecordShowcaseController& control, platform::Scene& scene, GameAssets& assets,
                const ShowcaseParts& parts, const ShowcaseEntry& entry, SceneObject& music) {
    control.VideoImage = parts.wholePicture;
    control.keyName = showcaseRecordKey(entry.scene);
    // For 1GameEasy the two keys are S1GameEasy and S1GameEasy#, so the flag can never overwrite
    // the time.
    control.keyNumber = showcaseRecordFlag(entry.scene);
    control.SoundGame = &music;
    control.SoundEndGame = &addSoundObject(scene, assets, "SoundEndGame", art::SoundId::PuzzleEnd);
    control.SoundWin = &addSoundObject(scene, assets, "SoundWin", art::SoundId::WinFanfare);
}

// The keys' cursor, over the tiles and under the screens, whichever kind the tiles are. Made before the
// controller, so a key's turn comes before the win test of the same frame, as a pointer's press does.
void addKeys(platform::Scene& scene, const ShowcaseParts& parts, const ShowcaseEntry& entry) {
    const puzzle::GridSize grid = gridOf(entry.kind);
    // Starts out right for turning tiles: the cells are the tiles themselves, and lockCanvas is
    // null because they have no canvas.
    CursorWiring wiring{.grid = grid, .cells = parts.tiles,
                        .cellPixels = parts.spot.size.x / static_cast<float>(grid.columns), .board = parts.puzzle,
                        .playScreen = parts.bar.root, .lockCanvas = parts.tilesCanvas,
                        .pause = parts.bar.pause.button, .back = parts.bar.back.button,
                        .words = swaps(entry.kind) ? KeysScreen::Swap : KeysScreen::RotateNoHint,
                        .screen = kScreen, .help = parts.help};
    if (!swaps(entry.kind)) {
        addGridCursor<puzzle::RotateCursor>(scene, wiring);
        return;
    }
    // Swapped tiles change places during play, so the swap cursor is given the slots in place of
    // the tiles set above.
    wiring.cells = slotsOf(scene, parts.tiles.size());
    addGridCursor<puzzle::SwapCursor>(scene, wiring);
}

// Sets the members that the intros of both build functions share, and returns the component in the
// scene so that addRampIntro can add its own. The controller must exist first, because the intro
// is given its object.
template <class Intro>
Intro& addIntro(platform::Scene& scene, const ShowcaseParts& parts, const puzzle::ShowcaseController& control) {
    auto& intro = scene.createObject("Intro").addComponent<Intro>();
    intro.ScreenHelp = parts.help;
    intro.ScreenPuzzle = parts.puzzle;
    intro.GameControl = &control.sceneObject();
    // The same button that addScreens switched off and that the controller also holds.
    intro.button = parts.bar.pause.button;
    return intro;
}

template <class Intro>
void addRampIntro(platform::Scene& scene, const ShowcaseParts& parts, const puzzle::ShowcaseController& control,
                  SceneObject& music) {
    Intro& intro = addIntro<Intro>(scene, parts, control);
    intro.Help = parts.helpMotion;
    intro.Text = parts.textMotion;
    intro.StartButton = parts.startButton;
    intro.SoundGame = &music;
    // The audio source on that same music object, so the intro can reach both the object and its
    // sound.
    intro.SGame = music.getComponent<platform::AudioSource>();
    // Decided at compile time: an intro type that has a Qube member receives the tiles, and for
    // one without it the line vanishes.
    if constexpr (requires { intro.Qube; }) intro.Qube = parts.tiles;
    // The start button skips the rest of the help.
    platform::Button* const start = parts.startButton->getComponent<platform::Button>();
    // The larger value wins, so a press never sets the intro back: 0.5 jumps to 2, while 2.6 stays
    // 2.6. The capture refers to the component in the scene and not to this function's local name
    // for it.
    start->addListener([&intro] { intro.StartG = std::max(intro.StartG, 2.0f); });
}

template <class Controller, class Intro>
void buildRecordShowcase(platform::Scene& scene, GameAssets& assets, const ShowcaseEntry& entry) {
    const ShowcaseParts parts = addScreens(scene, assets, entry);
    addKeys(scene, parts, entry);
    // Still hidden here. Controller and intro both receive this one object, so it has to be made
    // before either is wired.
    SceneObject& music = addSoundObject(scene, assets, "SoundGame", art::SoundId::ShowcaseMusic, true);
    auto& control = scene.createObject("GameControl").addComponent<Controller>();
    wireShowcase(control, parts);
    wireRecord(control, scene, assets, parts, entry, music);
    watchFinish(control);
    // The controller's own members choose the branch at compile time. One with pick also takes the
    // lock and the tiles' canvas, which addScreens makes for swapping kinds only; any other must
    // have picturesCol or the template does not compile.
    if constexpr (requires { control.pick; }) {
        control.pick = parts.tiles;
        control.LockPuzzle = parts.lock;
        control.OffCanvasPuzzle = parts.tilesCanvas;
    } else {
        control.picturesCol = parts.tiles;
    }
    addRampIntro<Intro>(scene, parts, control, music);
    wireEndMenu(parts, scene.engine(), entry);
    addShowcaseMoves(scene, parts, entry);
}

// The 4×4 puzzle with its own sounds: its music plays from the start, the end sounds come with the win.
void buildSoundShowcase(platform::Scene& scene, GameAssets& assets, const ShowcaseEntry& entry) {
    const ShowcaseParts parts = addScreens(scene, assets, entry);
    addKeys(scene, parts, entry);
    parts.startButton->setActive(false);  // no help animations and nothing to skip
    auto& control = scene.createObject("GameControl").addComponent<puzzle::GCHardSoundM>();
    wireShowcase(control, parts);
    // No record key is set on this controller, so the scene's name is passed along as well.
    watchFinish(control, entry.scene);
    // The mark hangs on the parent of the time text, 130 to the left of its centre. Without a time
    // text or a parent there is no mark, and stoppedMark is left unset.
    if (platform::SceneObject* const badge = parts.menu.time ? parts.menu.time->sceneObject().parent() : nullptr) {
        platform::Image& mark = assets.style().icon(*badge, "StoppedMark", {-130.0f, 0.0f}, Icon::Check, 56.0f,
                                                    palette::textOnPrimary);
        mark.sceneObject().setActive(false);
        control.stoppedMark = &mark.sceneObject();
    }
    SceneObject& music = addSoundObject(scene, assets, "Sound2", art::SoundId::ShowcaseMusic, true);
    // addSoundObject returned it hidden, and the intro below is not given the music, so it is
    // switched on here.
    music.setActive(true);
    control.Sound2 = &music;
    control.Sound3 = &addSoundObject(scene, assets, "Sound3", art::SoundId::WinFanfare);
    control.Sound4 = &addSoundObject(scene, assets, "Sound4", art::SoundId::PuzzleEnd);
    // The plain intro wiring is enough, as this showcase uses neither the help animators nor the
    // start button.
    addIntro<puzzle::SGEasySoundM>(scene, parts, control);
    wireEndMenu(parts, scene.engine(), entry);
    addShowcaseMoves(scene, parts, entry);
}

}  // namespace

void buildShowcaseScene(platform::Scene& scene, GameAssets& assets, const ShowcaseEntry& entry) {
    addSceneSettings<menu::OrientationPort>(scene);
    addSoundManager(scene, assets.sounds(), std::nullopt);  // the tap sound
    addPuzzleStartCounter(scene);
    // Each kind is paired with its controller and intro, and the pair must suit the tiles that
    // addTiles makes for it. A new kind needs a case here, otherwise its scene would hold only the
    // settings, the tap sound and the start counter.
    switch (entry.kind) {
        case ShowcaseKind::Turn3x3: return buildRecordShowcase<puzzle::GCEasy, puzzle::SGEasy>(scene, assets, entry);
        case ShowcaseKind::Turn4x4: return buildRecordShowcase<puzzle::GCEasy4x4, puzzle::SGEasy4x4>(scene, assets, entry);
        case ShowcaseKind::Turn4x4Sounds: return buildSoundShowcase(scene, assets, entry);
        case ShowcaseKind::Swap3x3: return buildRecordShowcase<puzzle::GCHard3x3, puzzle::SGHard3x3>(scene, assets, entry);
        case ShowcaseKind::Swap4x4: return buildRecordShowcase<puzzle::GCHard, puzzle::SGHard>(scene, assets, entry);
    }
}

platform::SceneRegistry::Builder showcaseSceneBuilder(std::string_view name, GameAssets& assets) {
    const std::optional<ShowcaseEntry> entry = showcaseEntry(name);
    // An empty builder tells the registry that the name is not a showcase.
    if (!entry) return {};
    // The entry is copied into the builder, and its scene name views the text in kShowcases, so
    // the name passed in may go away. The assets are held by reference and must outlive the
    // builder.
    return [&assets, found = *entry](platform::Scene& scene) { buildShowcaseScene(scene, assets, found); };
}

}  // namespace zenvi::scenes
