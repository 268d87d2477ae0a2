// SDL key and controller events as the game's key and button names; controllers come and go while it runs.
#include "platform/sdl/sdl_keys.h"

#include <SDL.h>

#include <algorithm>
#include <optional>

#include "platform/sdl/sdl_subsystems.h"

namespace zenvi::platform::sdl {

namespace {

// Turns SDL key and controller events into named presses and releases on the Input. handle() looks
// codes up in the two tables here, and a code without an entry is consumed with nothing reported.
// Open controllers live in pads_: device-added events append to it, removed events erase from it,
// and stick motion finds its pad there by instance id. Controllers need startControllers() to have
// started SDL's subsystem first, and the destructor closes them before stopping it.
std::optional<KeyName> keyOf(SDL_Scancode code) {
    switch (code) {
        case SDL_SCANCODE_LEFT:
            return KeyName::Left;
        case SDL_SCANCODE_RIGHT:
            return KeyName::Right;
        case SDL_SCANCODE_UP:
            return KeyName::Up;
        case SDL_SCANCODE_DOWN:
            return KeyName::Down;
        case SDL_SCANCODE_TAB:
            return KeyName::Tab;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER:
            return KeyName::Enter;
        case SDL_SCANCODE_SPACE:
            return KeyName::Space;
        case SDL_SCANCODE_ESCAPE:
            return KeyName::Escape;
        case SDL_SCANCODE_H:
            return KeyName::H;
        case SDL_SCANCODE_P:
            return KeyName::P;
        default:
            return std::nullopt;
    }
}

std::optional<KeyName> buttonOf(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A:
            return KeyName::ButtonA;
        case SDL_CONTROLLER_BUTTON_B:
            return KeyName::ButtonB;
        case SDL_CONTROLLER_BUTTON_X:
            return KeyName::ButtonX;
        case SDL_CONTROLLER_BUTTON_Y:
            return KeyName::ButtonY;
        case SDL_CONTROLLER_BUTTON_START:
            return KeyName::ButtonStart;
        case SDL_CONTROLLER_BUTTON_BACK:
            return KeyName::ButtonBack;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return KeyName::DpadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return KeyName::DpadRight;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return KeyName::DpadUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return KeyName::DpadDown;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            return KeyName::LeftShoulder;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return KeyName::RightShoulder;
        default:
            return std::nullopt;
    }
}

// SDL axes run from -32768 to 32767, so the lowest value divides to just under -1 and the clamp
// brings it back; 16384 gives about 0.5.
float axisShare(Sint16 value) {
    return std::clamp(static_cast<float>(value) / 32767.0f, -1.0f, 1.0f);
}

struct ControllerCloser {
    void operator()(SDL_GameController* controller) const { SDL_GameControllerClose(controller); }
};

}  // namespace

struct SdlKeys::Pad {
    std::unique_ptr<SDL_GameController, ControllerCloser> controller;
    // SDL's id for one connection of the device, which later events carry; -1 is SDL's invalid id.
    SDL_JoystickID id = -1;
    // Both axes are kept because SDL reports them in separate events, while the stick needs the
    // pair.
    float stickX = 0.0f;
    float stickY = 0.0f;
    StickAsDpad stick;
};

SdlKeys::SdlKeys() = default;

void SdlKeys::startControllers() {
    // The window calls this on every pump once a frame is shown, so later calls must cost nothing.
    if (controllersTried_) return;
    // SDL's built-in copy of the community mapping database gives most pads the standard layout; a
    // player's own mapping in SDL_GAMECONTROLLERCONFIG is read by SDL itself.
    const std::optional<bool> started = startSubsystemsIfFree(SDL_INIT_GAMECONTROLLER);
    if (!started) return;  // the sound device is being opened: the next call tries again
    // Set for a failed start too, so only a busy lock leads to another try.
    controllersTried_ = true;
    controllersStarted_ = *started;
}

SdlKeys::~SdlKeys() {
    // The pads must close while the subsystem still runs; as a member, the vector would outlive
    // this body.
    pads_.clear();
    if (controllersStarted_) stopSubsystems(SDL_INIT_GAMECONTROLLER);
}

// The result tells whether the kind of event belongs here, so an unmapped key still gives true.
bool SdlKeys::handle(const SDL_Event& event, Input& input) {
    switch (event.type) {
        case SDL_KEYDOWN: {
            const std::optional<KeyName> key = keyOf(event.key.keysym.scancode);
            if (key) input.pressKey({*key, event.key.repeat != 0, (event.key.keysym.mod & KMOD_SHIFT) != 0});
            return true;
        }
        case SDL_KEYUP:
            return true;
        case SDL_CONTROLLERDEVICEADDED:
            // For an added device `which` is a device index, but for a removed one it is the
            // instance id.
            plugged(event.cdevice.which);
            return true;
        case SDL_CONTROLLERDEVICEREMOVED:
            unplugged(event.cdevice.which, input);
            return true;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            const std::optional<KeyName> button = buttonOf(event.cbutton.button);
            if (!button) return true;
            if (event.type == SDL_CONTROLLERBUTTONDOWN)
                input.pressButton(*button);
            else
                input.releaseButton(*button);
            return true;
        }
        case SDL_CONTROLLERAXISMOTION: {
            Pad* pad = padWith(event.caxis.which);
            if (pad == nullptr) return true;
            if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX)
                pad->stickX = axisShare(event.caxis.value);
            else if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY)
                pad->stickY = axisShare(event.caxis.value);
            else
                return true;
            // One axis is new and the other is its last known value.
            pad->stick.update(pad->stickX, pad->stickY, input);
            return true;
        }
        default:
            return false;
    }
}

// Each pad has its own stick state, so the sticks are released one by one before the input's
// buttons.
void SdlKeys::releaseHeld(Input& input) {
    for (const auto& pad : pads_) pad->stick.release(input);
    input.releaseAllButtons();
}

void SdlKeys::plugged(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex)) return;
    SDL_GameController* opened = SDL_GameControllerOpen(deviceIndex);
    if (opened == nullptr) return;
    auto pad = std::make_unique<Pad>();
    // The pad owns the handle before the duplicate check, so returning early closes it; SDL counts
    // opens of one device, so the first pad's handle stays open.
    pad->controller.reset(opened);
    pad->id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(opened));
    if (padWith(pad->id) != nullptr) return;  // already open: its added event came twice
    pads_.push_back(std::move(pad));
}

void SdlKeys::unplugged(int instanceId, Input& input) {
    const auto found = std::find_if(pads_.begin(), pads_.end(),
                                    [instanceId](const auto& pad) { return pad->id == instanceId; });
    if (found == pads_.end()) return;
    (*found)->stick.release(input);
    // Erasing closes the controller and invalidates `found`, so the stick is released first.
    pads_.erase(found);
    // Whatever the pad held comes up with it.
    input.releaseAllButtons();
}

// The pointer is borrowed: it survives growth of the vector, as each Pad has its own allocation,
// but not the pad's removal.
SdlKeys::Pad* SdlKeys::padWith(int instanceId) {
    for (const auto& pad : pads_)
        if (pad->id == instanceId) return pad.get();
    return nullptr;
}

}  // namespace zenvi::platform::sdl
