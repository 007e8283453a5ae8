/*
 * Gathers frame-by-frame looks at a stage into one record, prints it as a line when the stage
 * ends, and adds it to the run's totals. Begin opens the record; Observe and Finish do nothing
 * unless one is open, so a second Finish neither prints nor counts. Summary reads the totals that
 * Finish left behind.
 */
#include "tools/qabot/QaBotReport.h"

#include <algorithm>

namespace Scripts::Tools {

void QaBotReport::Begin(int id, const std::string& name, int holders) {
    _current = {};
    _current.id = id;
    _current.name = name;
    _current.holders = holders;
    _open = true;
}

void QaBotReport::Observe(float seconds, int tilesCollected, int tilesCleared, int groupSize, int held,
                          float nearest) {
    if (!_open)
        return;
    _current.seconds += seconds;
    _current.tiles = std::max(_current.tiles, tilesCollected);
    // Rounds down: 7 tiles cleared in groups of 3 count as 2 groups. A group size of 0 counts as
    // none instead of dividing by zero.
    _current.groups = std::max(_current.groups, groupSize > 0 ? tilesCleared / groupSize : 0);
    _current.fullest = std::max(_current.fullest, held);
    // A plain minimum would keep the starting -1 for good, so the first real distance replaces it.
    if (nearest >= 0.0f && (_current.closest < 0.0f || nearest < _current.closest))
        _current.closest = nearest;
}

void QaBotReport::Finish(bool success) {
    if (!_open)
        return;
    _open = false;
    const QaBotStageRecord& r = _current;
    const char* cause = "-";
    // A stage without holders would otherwise pass as 0 >= 0 and be called full.
    if (!success)
        cause = r.holders > 0 && r.fullest >= r.holders ? "holders-full" : "platform";
    std::fprintf(_out,
                 "qabot stage id=%d name=%s result=%s seconds=%.2f tiles=%d groups=%d fullest=%d/%d "
                 "closest=%.2f cause=%s\n",
                 r.id, r.name.c_str(), success ? "won" : "lost", r.seconds, r.tiles, r.groups, r.fullest,
                 r.holders, r.closest, cause);
    std::fflush(_out);
    (success ? _won : _lost) += 1;
    if (!success)
        _lostNames += (_lostNames.empty() ? "" : ",") + r.name;
    _seconds += r.seconds;
    if (r.closest >= 0.0f && (_closest < 0.0f || r.closest < _closest)) {
        _closest = r.closest;
        _closestId = r.id;
    }
}

void QaBotReport::Summary() {
    if (_summarised || _won + _lost == 0)
        return;
    _summarised = true;
    std::fprintf(
        _out, "qabot summary stages=%d won=%d lost=%d seconds=%.1f closest=%.2f closestId=%d lostStages=%s\n",
        _won + _lost, _won, _lost, _seconds, _closest, _closestId,
        _lostNames.empty() ? "-" : _lostNames.c_str());
    std::fflush(_out);
}

}  // namespace Scripts::Tools
