// Animation: clips of keyframed tracks, and the Animator that plays them as a state machine of triggers.
#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/component.h"
#include "platform/math.h"

namespace zenvi::platform {

// A value at a time (seconds from the start of the clip).
template <class T>
struct Keyframe {
    float time = 0.0f;
    T value{};
};

// What a track drives on its target object. Colours reach the object's first ColorTarget component.
enum class TrackProperty { Alpha, Color, LocalPosition, LocalScale, Active };

// One property of one object over time. Values between keys are interpolated linearly, and held at
// the first and last keys outside them; the active flag steps to each key's value at its time.
struct AnimationTrack {
    // Names from the animator's object down to the target, joined by "/"; empty is the object itself.
    std::string path;
    TrackProperty property = TrackProperty::Alpha;
    // Alpha: float; Color: Color; LocalPosition and LocalScale: Vec3; Active: bool. Keys by time.
    std::variant<std::vector<Keyframe<float>>, std::vector<Keyframe<Color>>, std::vector<Keyframe<Vec3>>,
                 std::vector<Keyframe<bool>>>
        keys;

    static AnimationTrack alpha(std::string path, std::vector<Keyframe<float>> keys);
    static AnimationTrack color(std::string path, std::vector<Keyframe<Color>> keys);
    static AnimationTrack localPosition(std::string path, std::vector<Keyframe<Vec3>> keys);
    static AnimationTrack localScale(std::string path, std::vector<Keyframe<Vec3>> keys);
    static AnimationTrack active(std::string path, std::vector<Keyframe<bool>> keys);
};

// A set of tracks played together for a length of time, once or over and over.
struct AnimationClip {
    float length = 0.0f;
    bool loop = false;
    std::vector<AnimationTrack> tracks;

    // Alpha from one value to another over the given seconds.
    static AnimationClip fade(float from, float to, float seconds, std::string path = {});
    // Scale from base up to base × peak and back within each period, looping.
    static AnimationClip pulse(float peak, float period, Vec3 base = {1.0f, 1.0f, 1.0f}, std::string path = {});
    // Local position from one point to another over the given seconds.
    static AnimationClip slide(Vec3 from, Vec3 to, float seconds, std::string path = {});
    // A clip that holds still: no tracks, for states that only wait for a trigger.
    static AnimationClip idle(float seconds = 0.0f, bool loop = false);
};

// A way out of a state: on a trigger, or (with no trigger) once the clip has played to its end.
struct AnimatorTransition {
    std::string trigger;
    std::string target;
};

// A named state: its clip and the transitions out of it, tried in the order they were added.
struct AnimatorState {
    std::string name;
    AnimationClip clip;
    std::vector<AnimatorTransition> transitions;

    AnimatorState& onTrigger(std::string trigger, std::string target);
    // Taken once the clip has reached its end: for a looping clip, at the end of its first round.
    AnimatorState& whenEnded(std::string target);
};

// Plays named states. Each frame it first takes at most one transition (from-any-state triggers, then
// the state's own transitions in the order added), consuming the trigger it used; then advances the
// state's time by the frame's game time times the speed; then applies the clip at the new time.
// A trigger nobody uses stays set. Each time it is enabled it starts over in the default state
// (the first added), unless play() named another since it was last disabled.
class Animator final : public ComponentOf<Animator> {
public:
    static constexpr std::string_view kClassName = "Animator";
    using ComponentOf::ComponentOf;
    // A copy has the states but starts afresh, with no trigger set.
    Animator(const Animator& other);
    Animator& operator=(const Animator&) = delete;

    // Playback speed, a factor on game time; below 0 counts as 0.
    float speed = 1.0f;

    // Adds a state; the reference stays valid for chaining transitions onto it.
    AnimatorState& addState(std::string name, AnimationClip clip);
    // A transition taken from whichever state is playing (even into that same state, which restarts it).
    void addAnyStateTransition(std::string trigger, std::string target);
    void setDefaultState(std::string_view name);

    // Jumps to a state and plays it from its start. An unknown name is one error line and no change.
    void play(std::string_view stateName);
    void setTrigger(std::string_view trigger);
    void resetTrigger(std::string_view trigger);

    // Empty while no state plays.
    std::string_view currentStateName() const;
    bool isInState(std::string_view name) const { return current_ && currentStateName() == name; }
    // Seconds since the state started (times the speed).
    float stateTime() const { return static_cast<float>(stateTime_); }
    // The state's time over its clip's length; the whole part counts finished rounds of a loop.
    float normalizedTime() const;
    bool isTriggerSet(std::string_view trigger) const { return triggers_.contains(trigger); }
    bool hasPendingTrigger() const { return !triggers_.empty(); }
    const std::set<std::string, std::less<>>& pendingTriggers() const { return triggers_; }

    void visitFields(FieldVisitor& v) override { v.field("speed", speed); }
    // Every frame while a clip moves or a transition is ready; the moment a still clip ends when a transition
    // waits for that; else nothing is due.
    double nextChangeTime() const override;

protected:
    void onEnable() override;
    void onDisable() override;
    void onFrame() override;

private:
    std::optional<std::size_t> findState(std::string_view name) const;
    void enter(std::size_t state);
    // Takes the first transition that applies; true if one was taken.
    bool takeTransition();
    bool takeFirst(const std::vector<AnimatorTransition>& transitions);
    // Whether one of these transitions would be taken now, and whether one waits for the clip's end.
    bool wouldTake(const std::vector<AnimatorTransition>& transitions, bool ended) const;
    static bool waitsForEnd(const std::vector<AnimatorTransition>& transitions);
    void apply();
    void applyTrack(const AnimationTrack& track, float time);
    SceneObject* resolve(const std::string& path);
    // Logs a missing state, object or colour once per animator, so a bad path does not flood the log.
    void reportOnce(const std::string& missing);

    std::deque<AnimatorState> states_;  // a deque keeps references from addState valid
    std::vector<AnimatorTransition> anyStateTransitions_;
    std::size_t defaultState_ = 0;
    std::optional<std::size_t> current_;
    double stateTime_ = 0.0;
    std::set<std::string, std::less<>> triggers_;
    std::set<std::string, std::less<>> reportedProblems_;  // each bad path or name is logged once
};

}  // namespace zenvi::platform
