/*
 * Checks how the pipeline and the length and bit-width searches respond to a DesignControl: to a
 * stop requested beforehand, to a stop from another thread during the work, and to a control that
 * only listens to progress. For the second case StopperThread blocks the work inside its first
 * progress report until the stop is set, which makes the number of later reports predictable. The
 * progress tests run the same kinds of work to their end and compare the counts of the reports
 * with the results.
 */
#include <gtest/gtest.h>

#include <functional>
#include <future>
#include <sstream>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

#include "length/equiripple_minimum_length.h"
#include "length/minimum_bitwidth.h"
#include "length/window_minimum_length.h"
#include "pipeline/design_pipeline.h"

namespace {

// The gap between the bands is only 0.02 wide and the targets are strict, so a short filter does
// not meet them. The search test relies on this: its one candidate must not count as a solution.
RemezSpec Lowpass(int length) {
    RemezSpec spec;
    spec.filterLength = length;
    spec.bandCount = 2;
    spec.bands[0] = {0.0, 0.2, 1.0, 1.0};
    spec.bands[1] = {0.22, 0.5, 0.0, 1.0};
    spec.targets[0] = "0.01dB";
    spec.targets[1] = "90dB";
    return spec;
}

// 35 taps with targets that the float design meets and integer taps of enough bits do.
RemezSpec ReachableLowpass() {
    RemezSpec spec;
    spec.filterLength = 35;
    spec.bandCount = 2;
    spec.bands[0] = {0.0, 0.2, 1.0, 1.0};
    spec.bands[1] = {0.3, 0.5, 0.0, 1.0};
    spec.targets[0] = "0.1dB";
    spec.targets[1] = "40dB";
    return spec;
}

WindowSpec KaiserLowpass(int length) {
    WindowSpec spec;
    spec.filterLength = length;
    spec.windowType = 5;  // Kaiser
    spec.kaiserAttenuation = 60.0;
    spec.targets = {"0.01", "0.001", ""};
    return spec;
}

// The float twin follows from the bit width: 12 asks for it, 0 does not, because it exists only
// beside integer taps. The zeros are requested in each case, so a stopped run had the later steps
// ahead of it too.
DesignPipelineRequest Request(std::variant<RemezSpec, WindowSpec> spec, EquirippleMethod method,
                              int bitWidth) {
    DesignPipelineRequest request;
    request.design.spec = std::move(spec);
    request.design.method = method;
    request.design.bitWidth = bitWidth;
    request.floatTwin = bitWidth > 0;
    request.zeros = true;
    return request;
}

struct StopRow {
    const char* name;
    DesignPipelineRequest request;
};

class PipelineStopTest : public testing::TestWithParam<StopRow> {};

// A stop requested before the design: "stopped", no log, nothing designed.
TEST_P(PipelineStopTest, StopBeforeTheDesignWritesNothing) {
    std::stop_source source;
    // Requested before the pipeline starts, so its first look at the control already finds the
    // stop.
    source.request_stop();
    std::ostringstream log;
    int reports = 0;
    // A copy, as the row is constant and the log and control belong to this one run.
    DesignPipelineRequest request = GetParam().request;
    request.design.log = &log;
    request.design.control =
        DesignControl(source.get_token(), [&](const DesignProgress&) { ++reports; });
    const Result<DesignPipelineOutcome> outcome = RunDesignPipeline(request);
    ASSERT_FALSE(outcome);
    EXPECT_EQ(outcome.Message(), kStoppedMessage);
    EXPECT_EQ(log.str(), "");
    // Not even a first step may be reported, which shows that the control is consulted before the
    // work and not only after it.
    EXPECT_EQ(reports, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Designers, PipelineStopTest,
    testing::Values(StopRow{"classic", Request(Lowpass(35), EquirippleMethod::kClassic, 0)},
                    StopRow{"alternate_with_float_twin",
                            Request(Lowpass(35), EquirippleMethod::kAlternate, 12)},
                    StopRow{"window", Request(KaiserLowpass(41), EquirippleMethod::kClassic, 0)}),
    [](const testing::TestParamInfo<StopRow>& info) { return std::string(info.param.name); });

// Requests a stop from its own thread once the work has first reported
// progress, and holds the work in that report until the stop is requested: the
// next look at the control then sees it, however the threads are scheduled.
class StopperThread {
public:
    // The returned control refers to this object, which therefore must outlive the work and stay
    // where it is. The callback runs on the working thread, which is why reports_ needs no lock.
    DesignControl Control() {
        return DesignControl(source_.get_token(), [this](const DesignProgress& progress) {
            reports_.push_back(progress);
            // Only the first report starts the thread. Later ones would merely be recorded, so a
            // final count of 1 proves that the work took no further step after the stop.
            if (reports_.size() == 1) {
                std::promise<void> requested;
                std::future<void> done = requested.get_future();
                thread_ = std::jthread([this, &requested] {
                    source_.request_stop();
                    requested.set_value();
                });
                // Without this wait the work could finish more passes before the new thread gets
                // to run, and the number of reports would depend on scheduling.
                done.wait();
            }
        });
    }
    // Only once the work has returned.
    const std::vector<DesignProgress>& Reports() const { return reports_; }

private:
    std::stop_source source_;
    std::vector<DesignProgress> reports_;  // written on the working thread only
    // Declared last and so destroyed first: the destructor of std::jthread joins while source_,
    // which the thread uses, still exists. The stop that this destructor requests goes to the
    // thread's own token, not to source_.
    std::jthread thread_;
};

struct LongDesignRow {
    const char* name;
    EquirippleMethod method;
};

class PipelineStopFromAnotherThreadTest : public testing::TestWithParam<LongDesignRow> {};

// A stop from another thread during a long exchange ends it after the pass in
// which it came (no further pass reports), with "stopped" and no log.
TEST_P(PipelineStopFromAnotherThreadTest, EndsTheExchangeAtTheNextPass) {
    StopperThread stopper;
    std::ostringstream log;
    // 512 taps is the longest length the equiripple designers accept, which keeps the exchange
    // going well beyond its first pass. The 16 bits bring in the float twin, so a stop has to end
    // the whole run and not just one of two designs.
    DesignPipelineRequest request = Request(Lowpass(512), GetParam().method, 16);
    request.design.log = &log;
    request.design.control = stopper.Control();
    const Result<DesignPipelineOutcome> outcome = RunDesignPipeline(request);
    ASSERT_FALSE(outcome);
    EXPECT_EQ(outcome.Message(), kStoppedMessage);
    EXPECT_EQ(log.str(), "");
    ASSERT_EQ(stopper.Reports().size(), 1u);
    EXPECT_EQ(stopper.Reports()[0].stage, DesignStage::kExchange);
    EXPECT_EQ(stopper.Reports()[0].done, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Designers, PipelineStopFromAnotherThreadTest,
    testing::Values(LongDesignRow{"classic_512_taps", EquirippleMethod::kClassic},
                    LongDesignRow{"alternate_512_taps", EquirippleMethod::kAlternate}),
    [](const testing::TestParamInfo<LongDesignRow>& info) { return std::string(info.param.name); });

// The searches stop between candidates: one candidate designed, then cancelled.
TEST(SearchStopFromAnotherThreadTest, EndsAfterTheCandidateInWhichItCame) {
    {
        // Each search needs a fresh stopper, because a stop once requested cannot be taken back
        // and only the first report triggers it.
        StopperThread stopper;
        std::string error;
        const std::optional<EquirippleLengthRequest> request =
            EquirippleLengthRequestOf(Lowpass(35), error);
        ASSERT_TRUE(request) << error;
        const EquirippleLengthResult result =
            FindEquirippleMinimumLength(*request, stopper.Control());
        EXPECT_TRUE(result.search.cancelled);
        EXPECT_FALSE(result.search.shortest);
        EXPECT_EQ(result.search.DesignCount(), 1);
        ASSERT_EQ(stopper.Reports().size(), 1u);
        EXPECT_EQ(stopper.Reports()[0].stage, DesignStage::kLengthSearch);
    }
    {
        StopperThread stopper;
        const WindowLengthResult result =
            FindWindowMinimumLength(KaiserLowpass(35), stopper.Control());
        EXPECT_TRUE(result.search.cancelled);
        EXPECT_EQ(result.search.DesignCount(), 1);
        EXPECT_TRUE(result.windowsThatMeet.empty());
        ASSERT_EQ(stopper.Reports().size(), 1u);
    }
    {
        StopperThread stopper;
        // The targets are within reach here, so a missing bit width comes from the stop and not
        // from a search that had nothing to find.
        const MinimumBitWidthResult result =
            FindMinimumBitWidth(ReachableLowpass(), stopper.Control());
        EXPECT_TRUE(result.cancelled);
        EXPECT_FALSE(result.bitWidth);
        ASSERT_EQ(stopper.Reports().size(), 1u);
        EXPECT_EQ(stopper.Reports()[0].stage, DesignStage::kBitWidthSearch);
    }
}

// A default std::stop_token cannot be stopped, so the work runs to its end. The control writes
// into a local of this function; `work` may copy it but must not keep it after returning.
std::vector<DesignProgress> ProgressOf(const std::function<void(const DesignControl&)>& work) {
    std::vector<DesignProgress> reports;
    work(DesignControl(std::stop_token(),
                       [&](const DesignProgress& progress) { reports.push_back(progress); }));
    return reports;
}

// Progress counts up one step at a time within its stage's total.
void ExpectCountsUp(const std::vector<DesignProgress>& reports, DesignStage stage) {
    // An empty list would pass the loop below without checking anything.
    ASSERT_FALSE(reports.empty());
    for (size_t i = 0; i < reports.size(); ++i) {
        EXPECT_EQ(reports[i].stage, stage);
        // The reports must read 1, 2, 3 and so on; a skipped or repeated step shows at the first
        // index where it happens.
        EXPECT_EQ(reports[i].done, static_cast<int>(i) + 1);
        EXPECT_LE(reports[i].done, reports[i].total);
        EXPECT_EQ(reports[i].total, reports[0].total);
    }
}

TEST(ProgressTest, DesignsAndSearchesReportEachStep) {
    // Returns a piece of work for ProgressOf. The inner function holds copies of its arguments
    // because it runs after this call has returned. It calls DesignValues directly, so no float
    // twin adds reports of its own.
    const auto design = [](std::variant<RemezSpec, WindowSpec> spec, EquirippleMethod method) {
        return [spec, method](const DesignControl& control) {
            DesignRequest request;
            request.spec = spec;
            request.method = method;
            request.control = control;
            ASSERT_TRUE(DesignValues(request));
        };
    };
    const std::vector<DesignProgress> classic =
        ProgressOf(design(Lowpass(61), EquirippleMethod::kClassic));
    ExpectCountsUp(classic, DesignStage::kExchange);
    // The total is an upper bound and not a forecast: an exchange may end with fewer reports than
    // this.
    EXPECT_EQ(classic[0].total, 25);
    const std::vector<DesignProgress> alternate =
        ProgressOf(design(Lowpass(61), EquirippleMethod::kAlternate));
    ExpectCountsUp(alternate, DesignStage::kExchange);
    EXPECT_EQ(alternate[0].total, 100);
    const std::vector<DesignProgress> window =
        ProgressOf(design(KaiserLowpass(41), EquirippleMethod::kClassic));
    ExpectCountsUp(window, DesignStage::kWindowDesign);
    EXPECT_EQ(window.size(), 2u);

    const WindowSpec searched = KaiserLowpass(35);
    int designs = 0;
    const std::vector<DesignProgress> search = ProgressOf([&](const DesignControl& control) {
        designs = FindWindowMinimumLength(searched, control).search.DesignCount();
    });
    ExpectCountsUp(search, DesignStage::kLengthSearch);
    EXPECT_EQ(static_cast<int>(search.size()), designs);
    // (511 - 3) / 2 + 1 = 255 candidates.
    EXPECT_EQ(search[0].total, 255);  // the odd lengths 3 to 511

    int lowerBound = 0;
    std::optional<int> bitWidth;
    const std::vector<DesignProgress> bits = ProgressOf([&](const DesignControl& control) {
        const MinimumBitWidthResult result = FindMinimumBitWidth(ReachableLowpass(), control);
        lowerBound = result.lowerBound;
        bitWidth = result.bitWidth;
    });
    ASSERT_TRUE(bitWidth);
    ExpectCountsUp(bits, DesignStage::kBitWidthSearch);
    // The search climbs one bit at a time from the lower bound and reports each width, the
    // successful one included. With a lower bound of 6 and a result of 8 there would be 3 reports,
    // out of a total of 32 - 6 + 1 = 27.
    EXPECT_EQ(static_cast<int>(bits.size()), *bitWidth - lowerBound + 1);
    EXPECT_EQ(bits[0].total, 32 - lowerBound + 1);
}

}  // namespace
