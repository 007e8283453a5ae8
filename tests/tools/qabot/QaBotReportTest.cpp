// The bot's printed record: what it keeps of a stage and how a loss is put down.
#include "tools/qabot/QaBotReport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

using Scripts::Tools::QaBotReport;

namespace {

// Everything the report printed, read back from a temporary file.
class Printed {
public:
    Printed() : _file(std::tmpfile()) {}
    ~Printed() { std::fclose(_file); }
    std::FILE* file() { return _file; }
    std::string Text() {
        std::fflush(_file);
        std::rewind(_file);
        std::string out;
        for (int c; (c = std::fgetc(_file)) != EOF;)
            out.push_back(static_cast<char>(c));
        return out;
    }

private:
    std::FILE* _file;
};

}  // namespace

TEST(QaBotReport, KeepsTheHighWaterMarksOfAStageAndNamesTheCauseOfALoss) {
    struct Case {
        const char* name;
        bool success;
        int heldAtEnd;  // tiles in the holders at the last look
        const char* line;
    } cases[] = {
        {"a win", true, 1,
         "qabot stage id=4 name=Stage05 result=won seconds=1.50 tiles=5 groups=1 fullest=3/5 closest=1.75 "
         "cause=-\n"},
        {"a loss with a free holder is a platform hit", false, 1,
         "qabot stage id=4 name=Stage05 result=lost seconds=1.50 tiles=5 groups=1 fullest=3/5 closest=1.75 "
         "cause=platform\n"},
        {"a loss with every holder full", false, 5,
         "qabot stage id=4 name=Stage05 result=lost seconds=1.50 tiles=5 groups=1 fullest=5/5 closest=1.75 "
         "cause=holders-full\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Printed out;
        QaBotReport report(out.file());
        report.Observe(9.0f, 9, 9, 3, 9, 0.1f);  // before any stage began: ignored
        report.Begin(4, "Stage05", 5);
        // Three looks: tiles and clears only grow; the fullest and the closest are extremes.
        report.Observe(0.5f, 2, 0, 3, 2, 3.0f);
        report.Observe(0.5f, 4, 3, 3, 3, 1.75f);
        report.Observe(0.5f, 5, 3, 3, 2, -1.0f);  // no ring near: closest unchanged
        report.Observe(0.0f, 5, 3, 3, c.heldAtEnd, 2.0f);
        report.Finish(c.success);
        report.Finish(c.success);  // a second finish of the same record prints nothing
        EXPECT_EQ(out.Text(), c.line);
    }
}

TEST(QaBotReport, SummaryCountsEveryStageOnceAndNamesTheLostOnes) {
    Printed out;
    QaBotReport report(out.file());
    report.Summary();  // nothing finished: nothing printed
    report.Begin(0, "Stage01", 7);
    report.Observe(2.0f, 0, 0, 3, 0, 4.0f);
    report.Finish(true);
    report.Begin(1, "Stage02", 7);
    report.Observe(3.0f, 3, 0, 3, 3, 1.6f);
    report.Finish(false);
    report.Begin(1, "Stage02", 7);
    report.Observe(4.0f, 3, 3, 3, 3, 2.5f);
    report.Finish(true);
    report.Summary();
    report.Summary();
    const std::string text = out.Text();
    const std::string summary = text.substr(text.rfind("qabot summary"));
    EXPECT_EQ(
        summary,
        "qabot summary stages=3 won=2 lost=1 seconds=9.0 closest=1.60 closestId=1 lostStages=Stage02\n");
    EXPECT_EQ(report.won(), 2);
    EXPECT_EQ(report.lost(), 1);
}
