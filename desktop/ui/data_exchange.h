#pragma once

#include <QString>

#include <type_traits>

class CTemplateDlg;

// One exchange of values between a dialog's members and its controls, in one
// direction. A dialog's DoDataExchange names each member with its control in a
// fixed order; the same code serves both directions.
//
// Reading stops at the first field that cannot be read: the user is told
// ("Please enter a number." or "Please enter an integer."), the focus goes
// into that field with its text selected, and every later call of this
// exchange does nothing, so the members read before keep their new values and
// those after keep their old ones. Writing cannot fail.
//
// A dialog that reads its controls after every change reads them as typed
// (CTemplateDlg::ReadControlsAsTyped), and once more, to confirm them, when
// OK or Enter ends it (ReadControls).
class DataExchange {
public:
    // kFromControlsQuietly reads as kFromControls does, but a field that
    // cannot be read only stops the exchange: nobody is told and the focus
    // stays where it is (a check made while the user types elsewhere).
    enum class Direction { kToControls, kFromControls, kFromControlsAsTyped, kFromControlsQuietly };

    // What a read as typed does with a number field whose text is only the
    // start of a number ("-", "1e-", empty; see IsNumberPrefix): kReport says
    // it cannot be read, like any other text; kWait leaves the member as it
    // was, says nothing and goes on with the next field, so that a value typed
    // sign first ("-60") can be finished. Other reads report it either way.
    enum class Incomplete { kReport, kWait };

    DataExchange(CTemplateDlg& dialog, Direction direction);

    bool FromControls() const { return direction_ != Direction::kToControls; }
    // True once a field could not be read; the exchange has stopped.
    bool Failed() const { return failed_; }

    // Edit field holding a number (15 significant digits when written).
    void Number(int id, double& value, Incomplete incomplete = Incomplete::kReport);
    // Edit field holding an integer.
    void Integer(int id, int& value);
    // Text of an edit field or text box, as it stands.
    void Text(int id, QString& text);
    // Slider position; written values outside the slider's range are clamped
    // to the nearest end.
    void SliderPosition(int id, int& position);
    // Index of the selected list item, -1 for none; writing an index outside
    // the list leaves the list without a selection.
    void ListIndex(int id, int& index);
    // The same for a value of an enumeration whose values are the item positions.
    template <class Enum>
    requires std::is_enum_v<Enum>
    void ListIndex(int id, Enum& value) {
        int index = static_cast<int>(value);
        ListIndex(id, index);
        value = static_cast<Enum>(index);
    }
    // Check box state.
    void Check(int id, bool& checked);

    // A field the dialog reads and checks itself (as Text) and finds wrong:
    // tells the user `message`, puts the focus into the field with its text
    // selected, and stops the exchange like a number that cannot be read
    // (read quietly: only stops it).
    void Fail(int id, const char* message);

private:
    // The control `id` as a W, or nullptr when the exchange has stopped or the
    // dialog has no such control (a fault of the dialog's table, reported as a
    // warning).
    template <class W>
    W* Target(int id) const;

    CTemplateDlg& dialog_;
    Direction direction_;
    bool failed_ = false;
};
