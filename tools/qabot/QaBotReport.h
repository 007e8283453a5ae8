#pragma once

#include <cstdio>
#include <string>

namespace Scripts::Tools {

// What the bot saw of one stage, from its start to its finish.
struct QaBotStageRecord {
    int id = 0;
    std::string name;       // the stage's config asset
    float seconds = 0.0f;   // game seconds in play
    int tiles = 0;          // tiles that jumped into a holder
    int groups = 0;         // groups that cleared away
    int fullest = 0;        // most holders filled at one time
    int holders = 0;        // holders of the stage
    float closest = -1.0f;  // world units between the ball and the nearest platform it passed; < 0: none met
};

// The bot's printed record: one line per finished stage and a summary at the end, in a form that
// people read and the curve tool parses (key=value fields after the word "qabot").
class QaBotReport final {
public:
    explicit QaBotReport(std::FILE* out) : _out(out) {}

    // Starts a record for the stage that has just begun.
    void Begin(int id, const std::string& name, int holders);
    // One look at the stage in play: frame seconds, tiles held, tiles cleared, nearest platform.
    void Observe(float seconds, int tilesCollected, int tilesCleared, int groupSize, int held, float nearest);
    // The stage ended; a loss with every holder full is put down to the holders.
    void Finish(bool success);
    // The totals, once; nothing when no stage finished.
    void Summary();

    const QaBotStageRecord& current() const { return _current; }
    int won() const { return _won; }
    int lost() const { return _lost; }

private:
    std::FILE* _out;
    QaBotStageRecord _current;
    bool _open = false;
    bool _summarised = false;
    int _won = 0;
    int _lost = 0;
    float _seconds = 0.0f;
    float _closest = -1.0f;
    int _closestId = -1;
    std::string _lostNames;
};

}  // namespace Scripts::Tools
