// The parametric study of the building: its values and labels, the
// orientation rule and the facade turns, a study on copies that leaves the
// project alone, gives one table on any number of threads, stops where it is
// told, and exports what it found. Also through kd7calc.
#include "QuietSession.h"
#include "TempDir.h"

#include "analysis/series/ParametricStudy.h"
#include "platform/AtomicFile.h"
#include "platform/XlsxReader.h"
#include "simulation/project/KD7module.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <sys/wait.h>

namespace {

using namespace kd7;
using namespace kd7::test;
namespace fs = std::filesystem;

TEST(ParametricStudy, ValuesAndLabels) {
    const StudyTable t = LayOutStudy(0, 0, 10, 1);
    ASSERT_EQ(t.labels.size(), 11u);
    for (int i = 0; i <= 10; ++i) EXPECT_EQ(t.labels[static_cast<std::size_t>(i)], std::to_string(i));
    EXPECT_EQ(t.headers[0], " - ");
    EXPECT_EQ(t.headers[1], "HeatBatt");
    EXPECT_EQ(LayOutStudy(1, 0, 1, 1).headers[1], "TotalHeat.Ene(0)");
    // Min above max: one empty row. No step: no table.
    const StudyTable backwards = LayOutStudy(0, 5, 1, 1);
    ASSERT_EQ(backwards.labels.size(), 1u);
    EXPECT_EQ(backwards.labels[0], "");
    EXPECT_TRUE(StudyValues(0, 10, 0).empty());
    EXPECT_TRUE(StudyValues(0, 10, -1).empty());
    // Added up as 4-byte floats: 0.1 ten times reaches just above 1, so 1 is not a value.
    EXPECT_EQ(StudyValues(0, 1, 0.1).size(), 10u);
}

TEST(ParametricStudy, OrientationRule) {
    struct Case {
        double v;
        float angle;
        int turns;
    };
    const Case cases[] = {{-30, 330, 0}, {100, 10, 1}, {180, 0, 2}, {45, 45, 0},  {46, -44, 1},
                          {315, 45, 3},  {316, 316, 0}, {360, 0, 0}, {-450, 0, 3}, {720.5f, 0.5f, 0}};
    for (const Case& c : cases) {
        const StudyOrientation o = OrientationOf(c.v);
        EXPECT_FLOAT_EQ(o.angle, c.angle) << c.v;
        EXPECT_EQ(o.quarterTurns, c.turns) << c.v;
    }
}

TEST(ParametricStudy, FacadeTurns) {
    BuildingInput b;
    for (int d = 0; d < 4; ++d) {
        for (int k = 0; k < 4; ++k) b.Bv_Wall(d, k) = 10.0f * d + k, b.Bv_Window(d, k) = 100.0f * d + k;
        b.Bv_PortArea(d) = 1000.0f + d, b.Bv_PortUVal(d) = 2000.0f + d;
        b.Bv_PortFlag(d) = static_cast<std::int16_t>(d);
    }
    BuildingInput one = b;
    TurnFacades(one, 1);
    // 0 takes the data of 1, 1 of 3, 3 of 2, 2 of 0.
    const int from[] = {1, 3, 0, 2};
    for (int d = 0; d < 4; ++d) {
        EXPECT_EQ(one.Bv_Wall(d, 2), b.Bv_Wall(from[d], 2)) << d;
        EXPECT_EQ(one.Bv_Window(d, 3), b.Bv_Window(from[d], 3)) << d;
        EXPECT_EQ(one.Bv_PortFlag(d), b.Bv_PortFlag(from[d])) << d;
    }
    BuildingInput twice = one;
    TurnFacades(twice, 1);
    BuildingInput two = b;
    TurnFacades(two, 2);
    BuildingInput back = one;
    TurnFacades(back, 3);
    for (int d = 0; d < 4; ++d) {
        EXPECT_EQ(twice.Bv_Wall(d, 0), two.Bv_Wall(d, 0));
        EXPECT_EQ(twice.Bv_PortUVal(d), two.Bv_PortUVal(d));
        EXPECT_EQ(back.Bv_Window(d, 1), b.Bv_Window(d, 1));
        EXPECT_EQ(back.Bv_PortArea(d), b.Bv_PortArea(d));
    }
}

TEST(ParametricStudy, AngleValuesTurnTheCopyFromTheStart) {
    KD7module p;
    p.building.Bv_Window(1, 0) = 7;  // east
    RunOptions o;
    KD7module copy = p;
    ApplyStudyValue(copy, o, StudyParameter::Angle, 100, 1);
    EXPECT_FLOAT_EQ(copy.envelope.Omgivning.ByggnadsVinkel, 10);
    EXPECT_EQ(copy.building.Bv_Window(0, 0), 7) << "one quarter turn: south takes east's windows";
    EXPECT_EQ(o.Pl_ParamStudy, 0) << "the angle is no run factor";
    KD7module flow = p;
    ApplyStudyValue(flow, o, StudyParameter::Flow, 1.5f, 2);
    EXPECT_EQ(flow.ventilation.Bl_UserFlowSel(2), 1);
    EXPECT_EQ(o.Pl_ParamStudy, 1);
    EXPECT_FLOAT_EQ(o.Pv_ParamFlowFactor, 1.5f);
    RunOptions u;
    ApplyStudyValue(flow, u, StudyParameter::UValue, 0, 1);
    EXPECT_FLOAT_EQ(u.Pv_ParamTransFactor, 0.00001f);
}

struct Study : ::testing::Test {
    std::unique_ptr<ProjectSession> s = QuietSession();
    void SetUp() override { ASSERT_TRUE(NewCalculated(*s, KindDwelling)); }
    StudyTable Run(StudyParameter p, int quantity, double min, double max, double step, ParallelOptions o = {}) {
        return RunBuildingStudy(s->project(), p, quantity, min, max, step, HeadlessJobSessions(QuietOptions()), o);
    }
};

TEST_F(Study, OnCopiesTheSameOnAnyNumberOfThreads) {
    const std::array<double, 5> before = StudyQuantities(s->project(), 1);
    ParallelOptions one;
    one.threads = 1;
    ParallelOptions four;
    four.threads = 4;
    const StudyTable a = Run(StudyParameter::UValue, 1, 0.5, 1.5, 0.5, one);
    const StudyTable b = Run(StudyParameter::UValue, 1, 0.5, 1.5, 0.5, four);
    ASSERT_EQ(a.values.size(), 3u);
    EXPECT_EQ(a.values, b.values);
    EXPECT_TRUE(a.message.empty()) << a.message;
    // Factor 1 is the project as it stands; the project's own results are untouched.
    for (std::size_t k = 0; k < 5; ++k) EXPECT_DOUBLE_EQ(a.values[1][k], before[k]) << k;
    EXPECT_EQ(StudyQuantities(s->project(), 1), before);
    // More transmission, more heat; the same electricity.
    EXPECT_LT(a.values[0][0], a.values[1][0]);
    EXPECT_LT(a.values[1][0], a.values[2][0]);
    EXPECT_DOUBLE_EQ(a.values[0][2], a.values[2][2]);
}

TEST_F(Study, BackwardsRunsNothingAndAStopKeepsWhatRan) {
    const StudyTable none = Run(StudyParameter::Solar, 0, 5, 1, 1);
    ASSERT_EQ(none.values.size(), 1u);
    EXPECT_FALSE(none.ran[0]);

    ParallelOptions o;
    o.threads = 1;
    std::size_t done = 0;
    o.progress = [&done](std::size_t d, std::size_t) { done = d; };
    // Asked after run 2 has ended, while run 3 is under way (or about to
    // begin): run 3 may finish, nothing after it begins.
    o.stopRequested = [&done] { return done >= 2; };
    const StudyTable t = Run(StudyParameter::InternalHeat, 1, 0, 10, 1, o);
    ASSERT_EQ(t.values.size(), 11u);
    EXPECT_TRUE(t.stopped);
    for (std::size_t r = 0; r < 2; ++r) EXPECT_GT(t.values[r][0], 0) << r;
    EXPECT_EQ(t.ran[2], t.values[2][0] > 0);
    for (std::size_t r = 3; r < 11; ++r) {
        EXPECT_FALSE(t.ran[r]);
        EXPECT_EQ(t.values[r], (std::array<double, 5>{})) << r;
    }
    // Less internal heat, more heating.
    EXPECT_GT(t.values[0][0], t.values[1][0]);
}

TEST_F(Study, TheTableGrowsRunByRun) {
    ParallelOptions o;
    o.threads = 2;
    std::vector<std::size_t> ranSoFar;
    StudyTable last;
    const StudyTable t = RunBuildingStudy(s->project(), StudyParameter::Solar, 0, 0, 2, 1,
                                          HeadlessJobSessions(QuietOptions()), o, [&](const StudyTable& now) {
                                              ranSoFar.push_back(static_cast<std::size_t>(
                                                  std::count(now.ran.begin(), now.ran.end(), true)));
                                              last = now;
                                          });
    // Told as calculations end (two ending together are told once).
    ASSERT_FALSE(ranSoFar.empty());
    EXPECT_TRUE(std::is_sorted(ranSoFar.begin(), ranSoFar.end()));
    EXPECT_EQ(ranSoFar.back(), 3u);
    EXPECT_EQ(last.values, t.values);
}

TEST_F(Study, ExportReadBack) {
    test::TempDir tmp;
    const StudyTable t = Run(StudyParameter::UValue, 1, 1, 2, 1);
    const fs::path f = tmp.path() / "study.xlsx";
    ExportStudy(t, StudyParameter::UValue, "[-]", f);
    const XlsxReader r = XlsxReader::Open(f);
    ASSERT_FALSE(r.SheetNames().empty());
    EXPECT_EQ(r.SheetNames().front(), "Parameterstudie");
    EXPECT_EQ(std::get<std::string>(r.Cell(1, 1)), "UVärde");
    // The values are numbers, the five quantities a row each with their unit.
    EXPECT_EQ(std::get<double>(r.Cell(1, 4)), 1.0);
    EXPECT_EQ(std::get<double>(r.Cell(1, 5)), 2.0);
    for (int q = 0; q < 5; ++q) {
        EXPECT_EQ(std::get<std::string>(r.Cell(2 + q, 1)), t.headers[static_cast<std::size_t>(q) + 1]) << q;
        EXPECT_EQ(std::get<std::string>(r.Cell(2 + q, 2)), "[kWh/m²,år]") << q;
        for (int v = 0; v < 2; ++v)
            EXPECT_NEAR(std::get<double>(r.Cell(2 + q, 4 + v)),
                        t.values[static_cast<std::size_t>(v)][static_cast<std::size_t>(q)] / 1000.0, 1e-9)
                << q << " " << v;
    }
    // A value not calculated is no number.
    StudyTable half = t;
    half.ran[1] = false;
    ExportStudy(half, StudyParameter::UValue, "[-]", f);
    EXPECT_EQ(std::get<std::string>(XlsxReader::Open(f).Cell(3, 5)), "–");
}

TEST(StudyKd7calc, StudyFromTheCommandLine) {
    test::TempDir tmp;
    const fs::path bin = fs::path(KD7_TEST_OUTPUT_DIR).parent_path() / "bin" / "kd7calc";
    auto run = [&](const std::string& args, std::string* out = nullptr) {
        const fs::path o = tmp.path() / "out.txt";
        const std::string cmd = "cd '" + tmp.path().string() + "' && '" + bin.string() + "' " + args + " > '" +
                                o.string() + "' 2> '" + (tmp.path() / "err.txt").string() + "'";
        const int rc = std::system(cmd.c_str());
        if (out) *out = ReadFileText(o) + ReadFileText(tmp.path() / "err.txt");
        return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
    };
    std::string out;
    ASSERT_EQ(run("--study flow --study-range 0.5:1.5:0.5 --study-quantity 1 --study-export f.xlsx", &out), 0) << out;
    EXPECT_NE(out.find("Parametric study: flow correction"), std::string::npos) << out;  // in English, the default
    EXPECT_NE(out.find("\n           1.5 "), std::string::npos) << out;
    const XlsxReader r = XlsxReader::Open(tmp.path() / "f.xlsx");
    EXPECT_EQ(std::get<double>(r.Cell(1, 6)), 1.5);
    EXPECT_GT(std::get<double>(r.Cell(2, 6)), std::get<double>(r.Cell(2, 4))) << "more air, more heat";
    // More values than threads: the workers calculate several values each
    // in the session they keep, and every value gives what it gives among
    // three values (a session each).
    std::string many;
    ASSERT_EQ(run("--study flow --study-range 0.5:1.5:0.03125 --study-quantity 1", &many), 0) << many;
    auto row = [](const std::string& text, const std::string& label) {
        const std::string start = "\n" + std::string(14 - label.size(), ' ') + label + " ";
        const std::size_t at = text.find(start);
        return at == std::string::npos ? std::string() : text.substr(at, text.find('\n', at + 1) - at);
    };
    std::string few;
    ASSERT_EQ(run("--study flow --study-range 0.5:1.5:0.5 --study-quantity 1", &few), 0) << few;
    for (const char* label : {"0.5", "1", "1.5"}) {
        EXPECT_FALSE(row(few, label).empty()) << label << few;
        EXPECT_EQ(row(many, label), row(few, label)) << label;
    }
    // As JSON, a member of the run's one document: at a U-value factor of 1
    // the study's copy is the project itself, so its quantities are the
    // run's own figures (heating = coil + radiators, cooling), and the
    // workbook holds the same numbers.
    std::string json;
    ASSERT_EQ(run("--json --new office --save o.kd7 --study uvalue --study-range 1:1:1 --study-export j.xlsx", &json), 0)
        << json;
    json = ReadFileText(tmp.path() / "out.txt");
    EXPECT_EQ(json.find('\n'), json.size() - 1) << "one document: " << json;
    auto figure = [&](const std::string& section, const std::string& key) {
        const std::size_t at = json.find("\"" + key + "\":{\"value\":", json.find("\"" + section + "\":{"));
        return at == std::string::npos ? -1.0 : std::strtod(json.c_str() + json.find(':', at + key.size() + 3) + 1, nullptr);
    };
    const std::size_t fig = json.find("\"figures\":[", json.find("\"study\":{"));
    ASSERT_NE(fig, std::string::npos) << json;
    std::vector<double> q;
    for (const char* at = json.c_str() + fig + 11; q.size() < 5; ++at) {
        char* end = nullptr;
        q.push_back(std::strtod(at, &end));
        at = end;
    }
    EXPECT_NEAR(q[0] + q[1], figure("energy", "heating"), 1e-3);
    EXPECT_NEAR(q[2], figure("energy", "cooling"), 1e-3);
    EXPECT_NE(json.find("\"unit\":\"kWh/m2\""), std::string::npos);
    const XlsxReader j = XlsxReader::Open(tmp.path() / "j.xlsx");
    EXPECT_NEAR(std::get<double>(j.Cell(2, 4)) + std::get<double>(j.Cell(3, 4)), figure("energy", "heating"), 1e-3);
    EXPECT_NEAR(std::get<double>(j.Cell(4, 4)), figure("energy", "cooling"), 1e-3);
    EXPECT_EQ(run("--study nosuch"), 1);
    EXPECT_EQ(run("--study uvalue --study-range 0:1:0"), 1);
    EXPECT_EQ(run("--study-range 0:1:1"), 1);
}

}  // namespace
