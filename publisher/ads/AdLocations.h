#pragma once

namespace Scripts::Ads {

// Names of the places in the game where an advert may show.
struct AdLocations {
    static constexpr const char* INTER_STAGE_FINISHED = "Inter_StageFinished";
    static constexpr const char* INTER_SEGMENT_FINISHED = "Inter_SegmentFinished";
};

}  // namespace Scripts::Ads
