// The browser's sound output: an AudioContext whose ScriptProcessorNode pulls blocks from the mixer.
#include "platform/web/web_audio.h"

#include <emscripten.h>

namespace zenvi::platform::web {
namespace {

// Creates the context of this output; its sample rate, or 0 when the browser has no WebAudio.
EM_JS(int, zenvi_audio_open, (WebAudioOutput * owner), {
    const z = (Module.zenvi = Module.zenvi || {});
    z.audio = z.audio || new Map();
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return 0;
    try {
        // The entry is keyed by the output's address, which the later calls use to find it. A
        // context that is already running needs no gesture, so it counts as activated from the
        // start.
        const context = new Context();
        performance.mark("sound opened");
        z.audio.set(owner, {context : context, visible : true, activated : context.state === "running"});
        return context.sampleRate;
    } catch (e) {
        return 0;
    }
});

// Connects the node that pulls blocks from the mixer, the gesture that resumes the context, and the
// drain that keeps the mixer in real time while the context waits; 0 when the node cannot be made.
EM_JS(int, zenvi_audio_start, (WebAudioOutput * owner, Mixer* mixer, float* block, int frames), {
    const a = Module.zenvi.audio.get(owner);
    const fill = function(count) {
        // Mixes into the program's memory and returns a view of the stereo result. The view is
        // made after the call because memory growth replaces HEAPF32.
        Module._zenvi_audio_fill(mixer, block, count);
        return HEAPF32.subarray(block >> 2, (block >> 2) + 2 * count);
    };
    try {
        a.node = a.context.createScriptProcessor(frames, 1, 2);
    } catch (e) {
        return 0;
    }
    a.node.onaudioprocess = function(event) {
        const out = event.outputBuffer;
        const left = out.getChannelData(0);
        const right = out.numberOfChannels > 1 ? out.getChannelData(1) : null;
        // The block holds only `frames` frames, so a longer output buffer is filled in several
        // passes, the last one possibly shorter.
        for (let done = 0; done < out.length; done += frames) {
            const count = Math.min(frames, out.length - done);
            const samples = fill(count);
            for (let i = 0; i < count; ++i) {
                // Samples are interleaved: frame i has its left sample at 2i and its right one at
                // 2i + 1. A mono output takes the left samples alone.
                left[done + i] = samples[2 * i];
                if (right) right[done + i] = samples[2 * i + 1];
            }
        }
    };
    a.node.connect(a.context.destination);
    // iOS Safari counts only the end of a touch (and a key, a click) as a gesture that may start sound,
    // and wants a sound started inside it: each gesture until the sound runs plays a silent frame.
    a.gesture = function() {
        // Noted even while the page is hidden, so that zenvi_audio_visible may resume the context
        // when the page comes back.
        a.activated = true;
        if (!a.visible || a.context.state === "running") return;
        try {
            const source = a.context.createBufferSource();
            source.buffer = a.context.createBuffer(1, 1, a.context.sampleRate);
            source.connect(a.context.destination);
            source.start(0);
        } catch (e) {
        }
        a.context.resume().catch(function() {});
    };
    a.gestures = [ "pointerdown", "pointerup", "touchend", "click", "keydown" ];
    a.gestures.forEach(function(name) { window.addEventListener(name, a.gesture, true); });
    a.context.onstatechange = function() {
        // Once the context runs, the gesture listeners have done their work; after a page switch,
        // zenvi_audio_visible does the resuming.
        if (a.context.state !== "running") return;
        a.gestures.forEach(function(name) { window.removeEventListener(name, a.gesture, true); });
    };
    a.drainedAt = performance.now();
    a.drain = setInterval(function() {
        const now = performance.now();
        // Timers can be held back for long stretches, so one tick makes up for at most a second.
        // At 48000 Hz, 100 ms means 4800 frames; with blocks of 1024 that is four full ones and
        // one of 704.
        const waited = Math.min(now - a.drainedAt, 1000);
        // Updated before the return below, so time spent hidden or playing is not drained later.
        a.drainedAt = now;
        if (!a.visible || a.context.state === "running") return;
        // The mixed samples are thrown away; the mixing itself moves the voices forward as if they
        // had been heard.
        for (let left = Math.round(waited / 1000 * a.context.sampleRate); left > 0; left -= frames)
            fill(Math.min(frames, left));
    }, 100);
    return 1;
});

// Resetting the drain's clock keeps hidden time from being mixed on return. The context resumes
// only after an earlier gesture or if it was running when opened; otherwise the listeners still
// wait for one.
EM_JS(void, zenvi_audio_visible, (WebAudioOutput * owner, int visible), {
    const a = Module.zenvi.audio.get(owner);
    a.visible = !!visible;
    a.drainedAt = performance.now();
    if (!visible) a.context.suspend().catch(function() {});
    else if (a.activated) a.context.resume().catch(function() {});
});

// Does nothing when the entry is gone, so the destructor may follow a constructor that has already
// closed it. The drain and the node are absent when starting failed, hence the checks. Stopping
// the timer and the callback ends the calls that use the mixer's pointer.
EM_JS(void, zenvi_audio_close, (WebAudioOutput * owner), {
    const a = Module.zenvi.audio.get(owner);
    if (!a) return;
    Module.zenvi.audio.delete(owner);
    if (a.drain) clearInterval(a.drain);
    if (a.gestures) a.gestures.forEach(function(name) { window.removeEventListener(name, a.gesture, true); });
    if (a.node) {
        a.node.onaudioprocess = null;
        a.node.disconnect();
    }
    a.context.onstatechange = null;
    a.context.close().catch(function() {});
});

// The clock handed to the silent output, in seconds, while emscripten_get_now counts milliseconds.
double secondsNow() { return emscripten_get_now() / 1000.0; }

}  // namespace

// Exported under its plain C name, so that JavaScript can call it as Module._zenvi_audio_fill with
// the pointers it was given at the start. The block must have room for two floats per frame.
extern "C" EMSCRIPTEN_KEEPALIVE void zenvi_audio_fill(Mixer* mixer, float* block, int frames) {
    mixer->mix(block, frames);
}

WebAudioOutput::WebAudioOutput(Log& log)
    : log_(log), block_(static_cast<std::size_t>(2 * kBlockFrames)), silent_(&secondsNow) {
    const int rate = zenvi_audio_open(this);
    if (rate > 0) {
        mixer_ = std::make_unique<Mixer>(rate);
        // JavaScript keeps the raw addresses of the mixer and the block, so neither may move or be
        // freed while the output is open. That is why the failure path closes the output before it
        // resets the mixer.
        if (zenvi_audio_start(this, mixer_.get(), block_.data(), kBlockFrames)) return;
        zenvi_audio_close(this);
        mixer_.reset();
    }
    log_.error("This browser has no WebAudio: the game runs without sound");
}

// Runs before the members are destroyed, so the callbacks stop while the mixer and the block still
// exist.
WebAudioOutput::~WebAudioOutput() { zenvi_audio_close(this); }

VoiceId WebAudioOutput::startVoice(std::shared_ptr<const AudioClip> clip, float volume, bool loop) {
    return active().startVoice(std::move(clip), volume, loop);
}

void WebAudioOutput::setVoiceVolume(VoiceId voice, float volume) { active().setVoiceVolume(voice, volume); }

void WebAudioOutput::stopVoice(VoiceId voice) { active().stopVoice(voice); }

bool WebAudioOutput::isVoicePlaying(VoiceId voice) const { return active().isVoicePlaying(voice); }

void WebAudioOutput::setMasterVolume(float volume) { active().setMasterVolume(volume); }

void WebAudioOutput::setPageVisible(bool visible) {
    // Without a mixer there is no open entry for this output, and the JavaScript would have
    // nothing to look up.
    if (mixer_) zenvi_audio_visible(this, visible ? 1 : 0);
}

// Voice and volume calls go through this choice, which is settled in the constructor: the mixer
// when sound started, else the silent output. The cast gives both branches the common base type.
AudioOutput& WebAudioOutput::active() { return mixer_ ? static_cast<AudioOutput&>(*mixer_) : silent_; }

const AudioOutput& WebAudioOutput::active() const {
    return mixer_ ? static_cast<const AudioOutput&>(*mixer_) : silent_;
}

}  // namespace zenvi::platform::web
