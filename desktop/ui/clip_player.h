#pragma once

#include <QElapsedTimer>
#include <QFrame>
#include <QPixmap>
#include <QTimer>
#include <vector>

// The clip shown while a design is being calculated: 8 frames of 32 x 32 pixels.
inline constexpr int kProgressClip = 144;
// Every clip plays at 15 frames per second.
inline constexpr int kClipFramePeriodMicroseconds = 66667;

// A control that plays a short looping clip of still frames (the animation
// control of dialog templates). It draws the current frame at the top-left
// corner inside its frame and sizes itself to the clip's frames. Frames advance by a timer of the
// thread that owns the control, so the clip moves while that thread is free to
// handle events; the position is taken from a clock, so a late timer skips
// frames instead of slowing the clip down.
class CClipPlayer : public QFrame {
    Q_OBJECT

public:
    explicit CClipPlayer(QWidget* parent = nullptr);

    // Loads clip `clipNumber` from the program's resources and shows its first
    // frame. Returns false (and holds no clip) when there is no such clip.
    bool Open(int clipNumber);

    // Plays frames firstFrame to lastFrame (0-based, lastFrame -1 = the last
    // frame of the clip), repeatCount times (-1: until Stop). Returns false when
    // no clip is open or the range is not inside the clip.
    bool Play(int firstFrame, int lastFrame, int repeatCount);

    // Stops on the frame shown.
    void Stop();

    bool IsPlaying() const { return timer_.isActive(); }
    int FrameCount() const { return static_cast<int>(frames_.size()); }
    int CurrentFrame() const { return current_; }  // -1 without a clip

    QSize sizeHint() const override;

signals:
    // A new frame has been put on the screen.
    void frameShown(int frame);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Advance();
    void ShowFrame(int frame);

    std::vector<QPixmap> frames_;
    int current_ = -1;
    int first_ = 0;
    int last_ = 0;
    int repeatCount_ = -1;
    QElapsedTimer clock_;
    QTimer timer_;
};
