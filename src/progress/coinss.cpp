// The balance display reads the saved coins when it starts; the reset empties the whole store.
#include "progress/coinss.h"

#include <string>

#include "platform/engine.h"

namespace zenvi::progress {

void Coinss::onStart() {
    coins = engine().store().getInt(kCoinsKey, 0);
    if (platform::Text* const shown = coinsT.get()) shown->text = std::to_string(coins);
}

void ResetCoins::Blackout() { engine().store().deleteAll(); }

}  // namespace zenvi::progress
