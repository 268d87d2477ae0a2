// Test components that write every lifecycle call they receive into a shared journal.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/scene_object.h"

namespace zenvi::testing {

using Journal = std::vector<std::string>;

// Records "<label>.<hook>" for each hook; optional actions run inside onStart and onFrame.
template <int Order>
class ProbeOf : public platform::ComponentOf<ProbeOf<Order>> {
public:
    static constexpr std::string_view kClassName = "Probe";
    static constexpr int kExecutionOrder = Order;

    ProbeOf(platform::SceneObject& owner, Journal& journal, std::string label)
        : platform::ComponentOf<ProbeOf<Order>>(owner), journal_(&journal), label_(std::move(label)) {}

    std::function<void()> whenStarted;
    std::function<void()> eachFrame;

protected:
    void onCreate() override { note("create"); }
    void onEnable() override { note("enable"); }
    void onDisable() override { note("disable"); }
    void onStart() override {
        note("start");
        if (whenStarted) whenStarted();
    }
    void onFrame() override {
        note("frame");
        if (eachFrame) eachFrame();
    }
    void onDestroy() override { note("destroy"); }
    void onQuit() override { note("quit"); }

private:
    void note(const char* hook) { journal_->push_back(label_ + "." + hook); }
    Journal* journal_;
    std::string label_;
};

using Probe = ProbeOf<0>;
using EarlyProbe = ProbeOf<-100>;

}  // namespace zenvi::testing
