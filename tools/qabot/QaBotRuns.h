#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace Scripts::Tools {

// The tally of --runs: each stage played by many fresh players, each until a win or a number of tries.
// Printed per stage as one line that people read and the curve tool parses:
//   qabot runs id=ID name=NAME player=PLAYER runs=N wins=W firstTry=P low=L high=H medianTries=M
//        triesCap=C
// wins: runs that won at the first try; firstTry = wins / runs, with low..high its 95% (Wilson)
// interval; medianTries: the median of the plays a run needed to win ("1.5" between two, ">C" when
// more than half of the runs did not win within C tries). At the end one line
//   qabot runs summary player=PLAYER stages=K runs=N seed=S
class QaBotRuns final {
public:
    struct Interval {
        double low = 0.0;
        double high = 1.0;
    };
    // The 95% score interval of a pass rate of successes out of trials (all of 0..1 for no trials).
    static Interval Wilson(int successes, int trials);
    // The median of tries, where a try count of 0 or less stands for a run that never won; negative
    // when the median falls on such a run.
    static double MedianTries(std::vector<int> tries);

    QaBotRuns(std::FILE* out, std::string player, int runs, int triesCap)
        : _out(out), _player(std::move(player)), _runs(runs), _triesCap(triesCap) {}

    int runs() const { return _runs; }
    int triesCap() const { return _triesCap; }
    // One run of the stage ended: won within tries plays (0: not within the cap).
    void AddRun(int tries);
    int runsDone() const { return static_cast<int>(_tries.size()); }
    // Prints the stage's line and starts a fresh tally.
    void FinishStage(int id, const std::string& name);
    void Summary(int stages, unsigned long long seed);

private:
    std::FILE* _out;
    std::string _player;
    int _runs;
    int _triesCap;
    std::vector<int> _tries;
};

}  // namespace Scripts::Tools
