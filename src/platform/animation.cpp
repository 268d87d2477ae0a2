// Animation: sampling keyframed tracks, clip builders, and the Animator's states and triggers.
#include "platform/animation.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "platform/color_target.h"
#include "platform/engine.h"
#include "platform/scene_object.h"

namespace zenvi::platform {

namespace {

// Plays clips of keyframed tracks on a scene object and its children, moving between named states.
// On a frame the Animator first tries one transition, then advances the state's time, then samples
// the tracks and writes their values to the objects they name. Triggers wait in a set until a
// transition uses them or they are reset. nextChangeTime follows the same transition rules, so
// that its answer agrees with what the next frame would do.
float mix(float from, float to, float f) { return from + (to - from) * f; }
Color mix(Color from, Color to, float f) {
    return {mix(from.r, to.r, f), mix(from.g, to.g, f), mix(from.b, to.b, f), mix(from.a, to.a, f)};
}
Vec3 mix(Vec3 from, Vec3 to, float f) { return {mix(from.x, to.x, f), mix(from.y, to.y, f), mix(from.z, to.z, f)}; }

template <class T>
std::vector<Keyframe<T>> byTime(std::vector<Keyframe<T>> keys) {
    // The sort is stable so that keys of equal time keep their given order; between the ends of a
    // track such a pair makes a jump to the later key's value. Sampling relies on sorted keys.
    std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
    return keys;
}

// The value at a time: linear between keys, held beyond the first and the last.
template <class T>
T sample(const std::vector<Keyframe<T>>& keys, float time) {
    // The keys must not be empty; applyTrack checks that before sampling.
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                       [](float t, const Keyframe<T>& key) { return t < key.time; });
    const auto previous = next - 1;
    const float span = next->time - previous->time;
    // Keys at 1 s with 0 and at 3 s with 10, sampled at 1.5 s, give f = 0.25 and the value 2.5.
    const float f = span > 0.0f ? (time - previous->time) / span : 1.0f;
    return mix(previous->value, next->value, f);
}

// A flag steps: the value of the last key at or before the time.
template <>
bool sample(const std::vector<Keyframe<bool>>& keys, float time) {
    // Before the first key the flag already has that key's value.
    bool value = keys.front().value;
    for (const Keyframe<bool>& key : keys) {
        if (key.time > time) break;
        value = key.value;
    }
    return value;
}

// The first component that can take a colour and is not destroyed, or null when the object has
// none.
ColorTarget* colorTargetOf(const SceneObject& object) {
    for (const auto& component : object.components())
        if (auto* target = dynamic_cast<ColorTarget*>(component.get()); target && !component->isDestroyed())
            return target;
    return nullptr;
}

// The key type is left open so that one helper serves all the builders below. Each builder fixes
// the pair of property and key type that applyTrack expects.
AnimationTrack track(std::string path, TrackProperty property, auto keys) {
    AnimationTrack t;
    t.path = std::move(path);
    t.property = property;
    t.keys = byTime(std::move(keys));
    return t;
}

}  // namespace

AnimationTrack AnimationTrack::alpha(std::string path, std::vector<Keyframe<float>> keys) {
    return track(std::move(path), TrackProperty::Alpha, std::move(keys));
}
AnimationTrack AnimationTrack::color(std::string path, std::vector<Keyframe<Color>> keys) {
    return track(std::move(path), TrackProperty::Color, std::move(keys));
}
AnimationTrack AnimationTrack::localPosition(std::string path, std::vector<Keyframe<Vec3>> keys) {
    return track(std::move(path), TrackProperty::LocalPosition, std::move(keys));
}
AnimationTrack AnimationTrack::localScale(std::string path, std::vector<Keyframe<Vec3>> keys) {
    return track(std::move(path), TrackProperty::LocalScale, std::move(keys));
}
AnimationTrack AnimationTrack::active(std::string path, std::vector<Keyframe<bool>> keys) {
    return track(std::move(path), TrackProperty::Active, std::move(keys));
}

AnimationClip AnimationClip::fade(float from, float to, float seconds, std::string path) {
    return {seconds, false, {AnimationTrack::alpha(std::move(path), {{0.0f, from}, {seconds, to}})}};
}

// The clip ends on the value it starts with, so the loop has no visible jump: base 1, peak 1.1 and
// period 2 reach 1.1 after one second and are back at 1 after two.
AnimationClip AnimationClip::pulse(float peak, float period, Vec3 base, std::string path) {
    const Vec3 top = base * peak;
    return {period, true,
            {AnimationTrack::localScale(std::move(path), {{0.0f, base}, {period * 0.5f, top}, {period, base}})}};
}

AnimationClip AnimationClip::slide(Vec3 from, Vec3 to, float seconds, std::string path) {
    return {seconds, false, {AnimationTrack::localPosition(std::move(path), {{0.0f, from}, {seconds, to}})}};
}

// With no tracks the clip only lets time pass, which a whenEnded transition can wait for.
AnimationClip AnimationClip::idle(float seconds, bool loop) { return {seconds, loop, {}}; }

AnimatorState& AnimatorState::onTrigger(std::string trigger, std::string target) {
    // An empty trigger name is how whenEnded marks its transitions, so one here would fire at the
    // clip's end instead.
    assert(!trigger.empty() && "a trigger transition needs a trigger name");
    transitions.push_back({std::move(trigger), std::move(target)});
    return *this;
}

// The empty trigger means the end of the clip. State time is not wrapped, so for a looping clip
// this is the end of its first pass.
AnimatorState& AnimatorState::whenEnded(std::string target) {
    transitions.push_back({{}, std::move(target)});
    return *this;
}

// Copies the setup but not the running state, the set triggers or the problems already reported,
// so a copy begins in its default state when enabled.
Animator::Animator(const Animator& other)
    : ComponentOf(other),
      speed(other.speed),
      states_(other.states_),
      anyStateTransitions_(other.anyStateTransitions_),
      defaultState_(other.defaultState_) {}

AnimatorState& Animator::addState(std::string name, AnimationClip clip) {
    // findState returns the first match, so a second state of the same name could not be reached
    // by it.
    assert(!findState(name) && "state names must be unique");
    return states_.emplace_back(AnimatorState{std::move(name), std::move(clip), {}});
}

void Animator::addAnyStateTransition(std::string trigger, std::string target) {
    assert(!trigger.empty() && "a transition from any state needs a trigger name");
    anyStateTransitions_.push_back({std::move(trigger), std::move(target)});
}

// An unknown name leaves the earlier default in place. A state already playing is not affected,
// since the default is only read when the animator is enabled with no current state.
void Animator::setDefaultState(std::string_view name) {
    if (const auto state = findState(name)) {
        defaultState_ = *state;
    } else {
        engine().log().error("The animator on \"" + sceneObject().path() + "\" has no state \"" + std::string(name) +
                             "\" to start in");
    }
}

void Animator::play(std::string_view stateName) {
    const auto state = findState(stateName);
    if (!state) {
        engine().log().error("The animator on \"" + sceneObject().path() + "\" has no state \"" +
                             std::string(stateName) + "\" to play");
        return;
    }
    // Entering restarts the clip even when this state is already playing.
    enter(*state);
    // On an inactive animator the state is only remembered; onEnable then keeps it instead of the
    // default and applies it.
    if (isActiveAndEnabled()) apply();
}

void Animator::setTrigger(std::string_view trigger) {
    // Setting a trigger twice before it is used still causes one transition. It also outlasts a
    // disable, since onDisable does not clear the set.
    if (!triggers_.contains(trigger)) triggers_.emplace(trigger);
}

void Animator::resetTrigger(std::string_view trigger) {
    if (const auto found = triggers_.find(trigger); found != triggers_.end()) triggers_.erase(found);
}

std::string_view Animator::currentStateName() const {
    return current_ ? std::string_view(states_[*current_].name) : std::string_view();
}

// Goes past 1 once the state time exceeds the length: 2.5 s into a clip of 1 s gives 2.5, looping
// or not. A clip of no length counts as complete.
float Animator::normalizedTime() const {
    if (!current_) return 0.0f;
    const float length = states_[*current_].clip.length;
    return length > 0.0f ? static_cast<float>(stateTime_ / static_cast<double>(length)) : 1.0f;
}

void Animator::onEnable() {
    if (!current_ && !states_.empty()) enter(defaultState_);
    // The first values are applied at once, so the object is not seen in its old look until the
    // next frame.
    if (current_) apply();
}

// Forgetting the state makes the next enable start from the default state again.
void Animator::onDisable() {
    current_.reset();
    stateTime_ = 0.0;
}

void Animator::onFrame() {
    if (!current_) return;
    // Transitions come before the time step, so a clip that reaches its end in this frame still
    // shows its last values, and a new state already gets this frame's time.
    takeTransition();
    // A negative speed counts as 0 and holds the clip; it does not play backwards.
    stateTime_ += static_cast<double>(engine().clock().deltaTime() * std::max(speed, 0.0f));
    apply();
}

// The same test as in takeFirst but without using up the trigger, so the two must change together.
bool Animator::wouldTake(const std::vector<AnimatorTransition>& transitions, bool ended) const {
    return std::any_of(transitions.begin(), transitions.end(), [&](const AnimatorTransition& t) {
        return t.trigger.empty() ? ended : isTriggerSet(t.trigger);
    });
}

bool Animator::waitsForEnd(const std::vector<AnimatorTransition>& transitions) {
    return std::any_of(transitions.begin(), transitions.end(),
                       [](const AnimatorTransition& t) { return t.trigger.empty(); });
}

// Gives the clock time of the next change, or one of two special answers: a change on every frame,
// or none due until something outside acts. The order of the checks matters, as later ones rely on
// the cases already ruled out.
double Animator::nextChangeTime() const {
    if (!current_) return kNoChangeDue;
    const AnimatorState& state = states_[*current_];
    const AnimationClip& clip = state.clip;
    const double length = static_cast<double>(clip.length);
    const bool ended = stateTime_ >= length;
    // A transition that is ready needs the next frame, even where the clip itself stands still.
    if (wouldTake(anyStateTransitions_, ended) || wouldTake(state.transitions, ended)) return kChangesEveryFrame;
    // A clip of no length, or at speed 0, holds its first values; a clip played once and past its end its last.
    if (speed <= 0.0f || clip.length <= 0.0f) return kNoChangeDue;
    // Tracks still moving need every frame; a clip without tracks has nothing to show and goes on
    // to the checks below.
    if (!clip.tracks.empty() && (clip.loop || !ended)) return kChangesEveryFrame;
    // Here the clip has no tracks or has ended, so only a transition waiting for its end can still
    // bring a change.
    if (ended || (!waitsForEnd(anyStateTransitions_) && !waitsForEnd(state.transitions))) return kNoChangeDue;
    // The remaining clip time is divided by the speed: 1 s into a clip of 3 s at speed 2, the end
    // is due 1 s from now.
    return engine().clock().preciseTime() + (length - stateTime_) / static_cast<double>(speed);
}

std::optional<std::size_t> Animator::findState(std::string_view name) const {
    for (std::size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == name) return i;
    return std::nullopt;
}

void Animator::enter(std::size_t state) {
    current_ = state;
    stateTime_ = 0.0;
}

bool Animator::takeTransition() {
    // Transitions from any state win over the state's own, and at most one is taken in a frame.
    return takeFirst(anyStateTransitions_) || takeFirst(states_[*current_].transitions);
}

bool Animator::takeFirst(const std::vector<AnimatorTransition>& transitions) {
    // A clip of no length has ended as soon as it is entered.
    const bool ended = stateTime_ >= static_cast<double>(states_[*current_].clip.length);
    for (const AnimatorTransition& transition : transitions) {
        if (transition.trigger.empty() ? !ended : !isTriggerSet(transition.trigger)) continue;
        // The trigger is used up here, so it cannot cause a second transition in a later frame.
        resetTrigger(transition.trigger);
        if (const auto target = findState(transition.target)) {
            enter(*target);
        } else {
            reportOnce("state \"" + transition.target + "\"");
        }
        // A missing target also ends the search: the state stays as it is, the trigger is gone,
        // and later transitions are not tried in this frame.
        return true;
    }
    return false;
}

void Animator::apply() {
    const AnimationClip& clip = states_[*current_].clip;
    double time = stateTime_;
    // Handled first because fmod with a length of 0 gives no usable number.
    if (clip.length <= 0.0f) {
        time = 0.0;
    } else if (clip.loop) {
        // Only the sampled time wraps: 2.5 s in a clip of 1 s samples at 0.5 s, while the state
        // time runs on for the end test and normalizedTime.
        time = std::fmod(time, static_cast<double>(clip.length));
    } else {
        // Past the end a clip played once keeps showing its last values.
        time = std::min(time, static_cast<double>(clip.length));
    }
    // The clip is not touched by its tracks, even when one of them hides this object.
    for (const AnimationTrack& t : clip.tracks) applyTrack(t, static_cast<float>(time));
}

void Animator::applyTrack(const AnimationTrack& track, float time) {
    SceneObject* target = resolve(track.path);
    if (target == nullptr) {
        reportOnce("object \"" + track.path + "\"");
        return;
    }
    // The keys hold one kind at a time, so the pointers to the other kinds are null and the cases
    // below test the one they need.
    const auto* alphas = std::get_if<std::vector<Keyframe<float>>>(&track.keys);
    const auto* colors = std::get_if<std::vector<Keyframe<Color>>>(&track.keys);
    const auto* points = std::get_if<std::vector<Keyframe<Vec3>>>(&track.keys);
    const auto* flags = std::get_if<std::vector<Keyframe<bool>>>(&track.keys);
    switch (track.property) {
        case TrackProperty::Alpha:
        case TrackProperty::Color: {
            const bool isAlpha = track.property == TrackProperty::Alpha;
            assert((isAlpha ? alphas != nullptr : colors != nullptr) && "track keys of the wrong kind");
            // In builds without asserts, keys of the wrong kind or an empty list skip the track,
            // so sample never gets an empty list.
            if (isAlpha ? alphas == nullptr || alphas->empty() : colors == nullptr || colors->empty()) return;
            ColorTarget* colored = colorTargetOf(*target);
            if (colored == nullptr) {
                reportOnce("colour on \"" + track.path + "\"");
                return;
            }
            // An alpha track keeps the current red, green and blue and replaces only alpha, while
            // a colour track writes all four. When both drive one object, the later track in the
            // clip has the last word on alpha.
            Color c = isAlpha ? colored->color() : sample(*colors, time);
            if (isAlpha) c.a = sample(*alphas, time);
            colored->setColor(c);
            return;
        }
        case TrackProperty::LocalPosition:
        case TrackProperty::LocalScale: {
            assert(points != nullptr && "track keys of the wrong kind");
            if (points == nullptr || points->empty()) return;
            // With reduced motion, position and scale go straight to their last key: a slide is at
            // its destination and a pulse rests at its base. Colours and flags still follow the
            // clip.
            const Vec3 value = engine().reducedMotion() ? points->back().value : sample(*points, time);
            if (track.property == TrackProperty::LocalPosition) {
                target->transform().setLocalPosition(value);
            } else {
                target->transform().setLocalScale(value);
            }
            return;
        }
        case TrackProperty::Active: {
            assert(flags != nullptr && "track keys of the wrong kind");
            if (flags == nullptr || flags->empty()) return;
            const bool active = sample(*flags, time);
            // Set only on a change, since this runs for each applied frame.
            if (target->activeSelf() != active) target->setActive(active);
            return;
        }
    }
}

// Walks down by child names, so "Panel/Icon" is the child Icon of the child Panel, and an empty
// path is the animator's own object. The first child of a name wins, and a missing step gives
// null. The path is followed anew each time, so children added or renamed later are found.
SceneObject* Animator::resolve(const std::string& path) {
    SceneObject* at = &sceneObject();
    std::string_view rest = path;
    while (at != nullptr && !rest.empty()) {
        const std::size_t slash = rest.find('/');
        const std::string_view name = rest.substr(0, slash);
        SceneObject* next = nullptr;
        for (const auto& c : at->children())
            if (c->name() == name) {
                next = c.get();
                break;
            }
        at = next;
        rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
    }
    return at;
}

void Animator::reportOnce(const std::string& missing) {
    // The set remembers each missing thing by its text, so a track that fails on every frame is
    // logged once, while a different missing name still gets its own message.
    if (!reportedProblems_.insert(missing).second) return;
    engine().log().error("The animator on \"" + sceneObject().path() + "\" finds no " + missing +
                         "; that part of its animation is skipped");
}

}  // namespace zenvi::platform
