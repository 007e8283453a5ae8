#include "puzzle/matching/MatchingConfig.h"

namespace Scripts::Matching {

void MatchingConfig::OnLoaded(const ErrorSink& error) {
    // A group of one would clear every tile the moment it lands; below that nothing is a group.
    if (collectingCount < 2)
        error("collectingCount", "expected a group size of at least 2");
    if (duration < 0.0f)
        error("duration", "expected a duration of 0 or more seconds");
}

}  // namespace Scripts::Matching
