/*
 * Pairs each pause reason with its name, for both PauseReasonName and reflection.
 */
#include "frame/pause/PauseReason.h"

namespace Scripts::Pause {
namespace {

// Entries must stay in enum order, because PauseReasonName uses the reason's value as the index:
// FinishWait is 11 and finds "finishWait".
constexpr std::array<Engine::EnumValue, kPauseReasonCount> kValues{{
    {0, "quitWindow"},
    {1, "settingsWindow"},
    {2, "shopWindow"},
    {3, "tutorialCard"},
    {4, "advert"},
    {5, "minimised"},
    {6, "pageHidden"},
    {7, "sideways"},
    {8, "contextLost"},
    {9, "tapToGoOn"},
    {10, "countdown"},
    {11, "finishWait"},
    {12, "assistsWindow"},
}};

}  // namespace

const char* PauseReasonName(PauseReason reason) {
    return kValues[static_cast<std::size_t>(reason)].name.data();
}

}  // namespace Scripts::Pause

std::span<const Engine::EnumValue> Engine::EnumInfo<Scripts::Pause::PauseReason>::Values() {
    return Scripts::Pause::kValues;
}
