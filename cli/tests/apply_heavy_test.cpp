// --apply on a long file in bounded memory: the peak resident memory of the
// program filtering ten minutes of 48 kHz stereo stays within a few megabytes
// of that of a two-second file, where holding the signal would take 460 MB.

#include <cstdio>

#include "cli_test_fixture.h"

namespace {

class ApplyLongTest : public TapforgeCliTest {
protected:
    // Peak resident memory in kB of the program filtering `seconds` of signal.
    long PeakKilobytes(int seconds) const {
        const std::string script =
            std::string("/usr/bin/python3 ") + TAPFORGE_SOURCE_DIR + "/cli/tests/signal_check.py ";
        const std::string input = Path("in.wav").string();
        EXPECT_EQ(std::system((script + "long " + input + " " + std::to_string(seconds)).c_str()),
                  0);
        const std::string command = script + "peak-rss " TAPFORGE_CLI_PATH " --log " +
                                    Path("log.txt").string() + " --apply " + input + " " +
                                    Path("out.wav").string() + " --output-format pcm16 " +
                                    kLowpassFir.string();
        FILE* pipe = popen(command.c_str(), "r");
        long kilobytes = -1;
        EXPECT_EQ(std::fscanf(pipe, "%ld", &kilobytes), 1);
        EXPECT_EQ(pclose(pipe), 0);
        return kilobytes;
    }
};

TEST_F(ApplyLongTest, MemoryStaysBoundedWhateverTheLength) {
    const long shortRun = PeakKilobytes(2);
    const long longRun = PeakKilobytes(600);
    std::printf("peak RSS: 2 s %ld kB, 600 s %ld kB\n", shortRun, longRun);
    EXPECT_LT(longRun - shortRun, 16 * 1024);
}

}  // namespace
