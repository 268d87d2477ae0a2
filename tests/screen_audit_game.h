// The whole game in this process, headless and drawn in software with the desktop's fonts, for the
// screen audit to walk from screen to screen as a player would.
#pragma once

#include <memory>
#include <string>

#include "app/game_session.h"
#include "platform/headless/headless_driver.h"
#include "temp_dir.h"

#include "own/own_grid.h"

namespace zenvi::testing::audit {

class AuditedGame {
public:
    AuditedGame();
    ~AuditedGame();

    platform::Engine& engine() { return session_->engine(); }
    platform::SoftwareRenderer& renderer() { return session_->renderer(); }
    platform::HeadlessDriver& driver() { return driver_; }
    const std::filesystem::path& folder() const { return dir_.path(); }

    // Loads a scene with the start-up values written (packs 1 and 2 open) and runs its first frames.
    void open(const std::string& scene);
    void wait(float seconds) { driver_.runFor(seconds); }
    // Frames rather than seconds, for a paused game whose clock stands still.
    void frames(int count) { driver_.step(count); }
    // A tap on the middle of the object's screen rectangle; the test fails when it is not shown.
    void tap(const std::string& path);
    // Shows an object as its own component would (a prompt, a message).
    void show(const std::string& path);
    // Lays every tile of a grid puzzle upright in its own slot and lets the puzzle see it.
    void solveGrid();
    // Carries one jigsaw piece from where it lies to its home, as a player's drag does.
    void carryPieceHome(int piece);
    // Lays every jigsaw piece home upright and drops the last one there, as a player's last move.
    void solveJigsaw();
    // Saves the screen to the player's pictures, then opens the share message about it.
    void shareScreenshot();
    // A photo waiting for the crop screen, as a file the player chose leaves it.
    void offerPhoto();
    // A photo kept in the collection on the grid, as the crop screen's Играть leaves it; its id.
    int keepPhoto(own::OwnGrid grid);

private:
    TempDir dir_{"zenvi-audit"};
    std::string oldPictures_;
    bool hadPictures_ = false;
    std::unique_ptr<app::GameSession> session_;
    platform::HeadlessDriver driver_;
};

}  // namespace zenvi::testing::audit
