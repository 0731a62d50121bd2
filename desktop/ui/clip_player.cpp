/*
 * Plays a clip from pictures held in memory. Open fills the frame list, Play fixes the range and
 * starts a clock and a timer together, and each tick has Advance work out the frame due from that
 * clock. ShowFrame then records the frame, schedules the repaint and signals, while paintEvent
 * only draws the current one. Play needs a successful Open first.
 */
#include "ui/clip_player.h"

#include <QFile>
#include <QPainter>

namespace {

QString FramePath(int clipNumber, int frame) {
    return QStringLiteral(":/tapforge/clips/%1/frame-%2.png").arg(clipNumber).arg(frame);
}

}  // namespace

CClipPlayer::CClipPlayer(QWidget* parent) : QFrame(parent) {
    timer_.setTimerType(Qt::PreciseTimer);
    // 66667 / 1000 gives 66 ms, slightly under one period, so a tick can find the same frame still
    // due; ShowFrame then does nothing.
    timer_.setInterval(kClipFramePeriodMicroseconds / 1000);
    connect(&timer_, &QTimer::timeout, this, &CClipPlayer::Advance);
}

bool CClipPlayer::Open(int clipNumber) {
    Stop();
    frames_.clear();
    // Without this reset, ShowFrame(0) would return early when the old clip stood at frame 0, with
    // no repaint or signal.
    current_ = -1;
    for (int frame = 0; QFile::exists(FramePath(clipNumber, frame)); ++frame) {
        frames_.emplace_back(FramePath(clipNumber, frame));
    }
    if (frames_.empty()) {
        update();
        return false;
    }
    resize(sizeHint());
    ShowFrame(0);
    return true;
}

bool CClipPlayer::Play(int firstFrame, int lastFrame, int repeatCount) {
    if (lastFrame == -1) {
        lastFrame = FrameCount() - 1;
    }
    if (frames_.empty() || firstFrame < 0 || lastFrame < firstFrame || lastFrame >= FrameCount() ||
        repeatCount == 0 || repeatCount < -1) {
        return false;
    }
    first_ = firstFrame;
    last_ = lastFrame;
    repeatCount_ = repeatCount;
    clock_.start();
    ShowFrame(first_);
    timer_.start();
    return true;
}

void CClipPlayer::Stop() {
    timer_.stop();
}

QSize CClipPlayer::sizeHint() const {
    const QSize clip = frames_.empty() ? QSize(32, 32) : frames_.front().size();
    return clip + QSize(2 * frameWidth(), 2 * frameWidth());
}

void CClipPlayer::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    if (current_ < 0) {
        return;
    }
    QPainter painter(this);
    painter.drawPixmap(contentsRect().topLeft(), frames_[static_cast<std::size_t>(current_)]);
}

void CClipPlayer::Advance() {
    // The frame due now, from the time since Play: a late timer skips frames.
    const long long due = clock_.nsecsElapsed() / 1000 / kClipFramePeriodMicroseconds;
    const long long length = last_ - first_ + 1;
    // With frames 2 to 5 played twice, length is 4: due 6 shows 2 + 6 % 4 = frame 4, and due 8
    // ends on frame 5.
    if (repeatCount_ != -1 && due >= length * repeatCount_) {
        Stop();
        ShowFrame(last_);
        return;
    }
    ShowFrame(first_ + static_cast<int>(due % length));
}

void CClipPlayer::ShowFrame(int frame) {
    if (frame == current_) {
        return;
    }
    current_ = frame;
    update();
    emit frameShown(frame);
}
