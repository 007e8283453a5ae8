#pragma once

namespace Scripts::KEST {

// Persistent settings read by the remote flags.
struct KestPrefsStrings {
    // Feature states in list order, separated by ";", "1" meaning on; replaces the remote step.
    static constexpr const char* OVERRIDE_TEST_GROUP = "overrideTestGroup";
};

}  // namespace Scripts::KEST
