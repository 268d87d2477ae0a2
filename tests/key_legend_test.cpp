// The keys' legend: how long it holds and fades, and which words each kind of input gets.
#include "puzzle/key_legend.h"

#include <gtest/gtest.h>

#include <vector>

#include "scenes/key_words.h"

namespace zenvi::testing {
namespace {

// Checks the legend's opacity as a plain function of elapsed seconds, then the choice of words by
// input device, then the actual texts for two screens.
TEST(KeyLegend, HoldsForFourSecondsThenFadesOverOne) {
    // Both ends of the fade are listed: 4.0 is still full, 4.75 leaves a quarter, and 60 shows
    // that the value rests at zero and does not go negative.
    const std::vector<std::pair<float, float>> cases = {
        {0.0f, 1.0f}, {2.0f, 1.0f}, {4.0f, 1.0f}, {4.5f, 0.5f}, {4.75f, 0.25f}, {5.0f, 0.0f}, {60.0f, 0.0f}};
    for (const auto& [seconds, opacity] : cases)
        EXPECT_FLOAT_EQ(puzzle::legendOpacity(seconds), opacity) << seconds;
}

TEST(KeyLegend, EachInputGetsItsOwnWordsAndThePointerNone) {
    const puzzle::KeyWords words{"клавиши", "кнопки"};
    // Null means there is no legend to draw, so a caller has to test the pointer before reading
    // the words.
    EXPECT_EQ(puzzle::wordsFor(words, platform::InputDevice::None), nullptr);
    EXPECT_EQ(puzzle::wordsFor(words, platform::InputDevice::Pointer), nullptr);
    EXPECT_EQ(*puzzle::wordsFor(words, platform::InputDevice::Keyboard), "клавиши");
    EXPECT_EQ(*puzzle::wordsFor(words, platform::InputDevice::Gamepad), "кнопки");
}

TEST(KeyLegend, TheSwapLegendNamesItsThreeKeys) {
    EXPECT_EQ(scenes::legendWords(scenes::KeysScreen::Swap).keyboard,
              "Пробел — повернуть, Enter — взять / положить, Esc — назад");
    EXPECT_EQ(scenes::legendWords(scenes::KeysScreen::Swap).gamepad,
              "A — повернуть, X — взять / положить, B — назад");
    EXPECT_EQ(scenes::legendWords(scenes::KeysScreen::RotateNoHint).keyboard.find("H —"), std::string::npos)
        << "no hint on a screen without one";
}

}  // namespace
}  // namespace zenvi::testing
