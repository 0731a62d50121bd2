/*
 * Checks that CClipPlayer opens a clip, refuses unknown clips and bad ranges, loops without end,
 * and stops after a counted number of rounds. Every test opens its own player. The two tests that
 * wait for playback keep the event loop running until the awaited frames or the stop arrive, for
 * at most ten seconds.
 */
#include <QSignalSpy>
#include <set>

#include "testing/widget_test_support.h"
#include "ui/clip_player.h"

class ClipPlayerTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { UseTestEnvironment(settings_); }

    void progressClipHasEightFramesOf32Pixels();
    void unknownClipOrBadRangeIsRefused();
    void loopingClipCyclesThroughEveryFrame();
    void countedPlayStopsOnTheLastFrame();

private:
    QTemporaryDir settings_;
};

void ClipPlayerTest::progressClipHasEightFramesOf32Pixels() {
    CClipPlayer player;
    QVERIFY(player.Open(kProgressClip));
    QCOMPARE(player.FrameCount(), 8);
    QCOMPARE(player.CurrentFrame(), 0);
    QCOMPARE(player.size(), QSize(32, 32));
    player.setFrameStyle(QFrame::Box | QFrame::Plain);
    // The frame's one-pixel line is added on both sides: 32 + 1 + 1 = 34.
    QCOMPARE(player.sizeHint(), QSize(34, 34));
}

void ClipPlayerTest::unknownClipOrBadRangeIsRefused() {
    CClipPlayer player;
    QVERIFY(!player.Play(0, -1, -1));  // nothing open
    QVERIFY(!player.Open(999));
    QCOMPARE(player.FrameCount(), 0);
    QCOMPARE(player.CurrentFrame(), -1);
    QVERIFY(player.Open(kProgressClip));
    QVERIFY(!player.Play(5, 2, -1));
    // Frames are numbered from 0, so with eight frames 7 is the last valid end.
    QVERIFY(!player.Play(0, 8, -1));
    QVERIFY(!player.Play(-1, 3, -1));
    QVERIFY(!player.Play(0, 7, 0));
    QVERIFY(!player.IsPlaying());
}

// While the thread is free the clip runs through all frames in order, and
// wraps from the last frame to the first.
void ClipPlayerTest::loopingClipCyclesThroughEveryFrame() {
    CClipPlayer player;
    QVERIFY(player.Open(kProgressClip));
    QSignalSpy shown(&player, &CClipPlayer::frameShown);
    QVERIFY(player.Play(0, -1, -1));
    std::set<int> seen;
    bool wrapped = false;
    int previous = 0;
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            // Frames are taken off the spy as they are read, so none is handled twice when the
            // condition is evaluated again; `previous` lives outside the lambda to catch a wrap
            // between two evaluations.
            for (; !shown.isEmpty(); shown.removeFirst()) {
                const int frame = shown.first().at(0).toInt();
                seen.insert(frame);
                wrapped = wrapped || frame < previous;
                previous = frame;
            }
            return seen.size() == 8 && wrapped;
        }(),
        10000);
    QVERIFY(player.IsPlaying());
    player.Stop();
    QVERIFY(!player.IsPlaying());
}

void ClipPlayerTest::countedPlayStopsOnTheLastFrame() {
    CClipPlayer player;
    QVERIFY(player.Open(kProgressClip));
    // Two rounds over frames 2 to 5, so the clip comes to rest on 5.
    QVERIFY(player.Play(2, 5, 2));
    QCOMPARE(player.CurrentFrame(), 2);
    QTRY_VERIFY_WITH_TIMEOUT(!player.IsPlaying(), 10000);
    QCOMPARE(player.CurrentFrame(), 5);
}

TAPFORGE_WIDGET_TEST_MAIN(ClipPlayerTest)
#include "clip_player_test.moc"
