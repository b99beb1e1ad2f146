#include "settings/WindowHelpers.h"

#include <cmath>

namespace kd7 {

namespace {
// Whole-number halving of a rounded difference, toward zero.
double HalfRounded(double difference) { return static_cast<double>(static_cast<long long>(std::nearbyint(difference)) / 2); }
}  // namespace

WindowBox PlaceMDIChild(int mode, WindowBox window, const WindowBox& main, bool isChild, double screenWidth,
                        double screenHeight) {
    if (mode == 1 && isChild) {
        window.left = main.width < window.width ? 0 : (main.width - window.width) / 2;
        window.top = main.height < window.height ? 0 : (main.height - window.height) / 2;
    } else if (mode == 1) {
        window.left = main.left + (main.width - window.width) / 2;
        window.top = main.top + (main.height - window.height) / 2;
    } else {
        window.left = screenWidth < window.width ? 0 : (screenWidth - window.width) / 2;
        window.top = screenHeight < window.height ? 0 : (screenHeight - window.height) / 2;
    }
    return window;
}

WindowBox CentreMessage(WindowBox window, const WindowBox& main) {
    window.left = HalfRounded(main.width - window.width) - 50;
    window.top = HalfRounded(main.height - window.height) - 300;
    return window;
}

std::int16_t SizeClass(double value) {
    if (value > 1250000) return 3;
    if (value < 300000) return 1;
    return 2;
}

}  // namespace kd7
