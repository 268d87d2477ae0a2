// The keys' words, in the game's voice: short, one action each.
#include "scenes/key_words.h"

namespace zenvi::scenes {

puzzle::KeyWords legendWords(KeysScreen screen) {
    switch (screen) {
        case KeysScreen::Rotate:
            return {"Стрелки — выбрать, Пробел — повернуть, H — подсказка, P — пауза",
                    "Крестовина — выбрать, A — повернуть, Y — подсказка, Start — пауза"};
        case KeysScreen::RotateNoHint:
            return {"Стрелки — выбрать, Пробел — повернуть, P — пауза",
                    "Крестовина — выбрать, A — повернуть, Start — пауза"};
        case KeysScreen::Swap:
            return {"Пробел — повернуть, Enter — взять / положить, Esc — назад",
                    "A — повернуть, X — взять / положить, B — назад"};
        case KeysScreen::Jigsaw:
            return {"Tab — деталь, стрелки — двигать, Пробел — повернуть, Enter — положить",
                    "LB / RB — деталь, крестовина — двигать, A — повернуть, X — положить"};
    }
    return {};
}

puzzle::KeyWords howToPlayWords(KeysScreen screen) {
    switch (screen) {
        case KeysScreen::Rotate:
        case KeysScreen::RotateNoHint:
            return {"Стрелки — выбери плитку, Пробел — она повернётся",
                    "Крестовина — выбери плитку, A — она повернётся"};
        case KeysScreen::Swap:
            return {"Пробел — плитка повернётся, Enter — возьми её и положи на другую",
                    "A — плитка повернётся, X — возьми её и положи на другую"};
        case KeysScreen::Jigsaw:
            return {"Tab — выбери деталь, стрелки — подвинь её домой",
                    "LB / RB — выбери деталь, крестовина — подвинь её домой"};
    }
    return {};
}

}  // namespace zenvi::scenes
