// The crop screen's frame: moved by dragging and by its arrow buttons, zoomed by the wheel, a pinch and its
// zoom buttons, with the chosen grid's lines and the tiles the check marks drawn over the picture. The
// check runs once the frame has rested a moment, never while a finger holds it, on a thread of its own; its
// verdict shows a fixed moment later, so the screen never stalls for it and a run repeats exactly.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "own/check_copy.h"
#include "own/crop_frame.h"
#include "own/crop_view.h"
#include "own/own_grid.h"
#include "own/picture_inbox.h"
#include "own/suitability.h"
#include "platform/component.h"
#include "platform/worker_pool.h"
#include "platform/pointer.h"
#include "platform/widgets.h"

namespace zenvi::scenes {

// What the frame draws with: made by the scene, laid out by the control.
struct CropOverlay {
    std::vector<platform::Ref<platform::Image>> dims;     // four, around the frame
    std::vector<platform::Ref<platform::Image>> borders;  // four, along the frame's edges
    std::vector<platform::Ref<platform::Image>> lines;    // between the grid's tiles, enough for the largest grid
    std::vector<platform::Ref<platform::Image>> marks;    // over the marked tiles, one per tile of the largest grid
};

// The words under the picture and the grid buttons' highlight.
struct CropReadout {
    platform::Ref<platform::Text> verdict;
    platform::Ref<platform::Text> advice;
    platform::Ref<platform::Text> suggestion;
    platform::Ref<platform::SceneObject> highlight;  // moved behind the chosen grid's button
    std::vector<std::pair<own::OwnGrid, platform::Ref<platform::SceneObject>>> gridButtons;
};

class OwnCropControl final : public platform::ComponentOf<OwnCropControl>, public platform::PointerDownReceiver {
  public:
    static constexpr std::string_view kClassName = "OwnCropControl";
    using ComponentOf::ComponentOf;

    const own::PictureInbox* inbox = nullptr;  // holds the picture for as long as the screen shows
    own::CropView view;
    // The photo smaller, for the check (empty: the photo itself), shared with the check's thread.
    std::shared_ptr<const own::CheckCopy> checkCopy = std::make_shared<const own::CheckCopy>();
    int checkThreads = 1;  // 0 where there are no threads: the check then runs when its verdict is due
    CropOverlay overlay;
    CropReadout readout;

    // The grid to cut the picture into: the frame starts over, centred and as large as it goes.
    void choose(own::OwnGrid grid);
    // A move of the frame by a share of its own size (arrow buttons, keys), and a zoom by a factor about
    // the frame's centre: above 1 closer, so the frame shrinks.
    void nudge(float shareX, float shareY);
    void zoomBy(float factor);

    own::OwnGrid grid() const { return grid_; }
    const own::CropFrame& frame() const { return frame_; }
    // The check of the frame as it rests now; run now if it is due.
    const own::Suitability& suitability();
    // The check whose verdict the screen shows now (empty before the first).
    const own::Suitability& shownCheck() const { return check_; }
    // The picture as the puzzle will show it.
    own::RgbaPicture gridPicture() const;

    void onPointerDown(const platform::PointerEvent& event) override;
    void visitFields(platform::FieldVisitor& v) override;

  protected:
    void onStart() override;
    void onFrame() override;
    double nextChangeTime() const override;

  private:
    const own::RgbaPicture* source() const { return inbox != nullptr ? inbox->peek() : nullptr; }
    void changed();
    void startCheck();
    void finishCheck();
    void layOut();
    void showReadout();

    own::OwnGrid grid_ = own::OwnGrid::Rotate3x3;
    own::CropFrame frame_;
    own::Suitability check_;
    bool checkDue_ = true;
    float changedAt_ = 0.0f;  // game time of the frame's last change
    std::optional<platform::Vec2> dragFrom_;
    // The check under way: its job, where it writes, and the game time its verdict shows.
    struct RunningCheck {
        platform::WorkerPool::JobRef job;
        std::shared_ptr<own::Suitability> result;
        float dueAt = 0.0f;
    };
    std::optional<RunningCheck> running_;
    std::shared_ptr<platform::WorkerPool> pool_;  // made at the first check; shared by copies of the control
};

}  // namespace zenvi::scenes
