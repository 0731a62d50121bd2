#pragma once

#include <span>

// A dialog described as a table, the way each dialog of the program is laid
// out: one row per control, positions and sizes in dialog units. Dialog units
// follow the dialog font: a horizontal unit is a quarter of the font's average
// character width, a vertical unit an eighth of its character height. Each
// dialog's table lives beside the dialog, with its control ids.

// Control id of a control that the code never addresses (captions, frames).
inline constexpr int kNoControlId = -1;
// Ids with a fixed meaning: the button that accepts (Enter) and the one that
// cancels (Escape, close box). A dialog ends with the id of the button that
// ended it.
inline constexpr int kIdOk = 1;
inline constexpr int kIdCancel = 2;

enum class ControlKind {
    kPushButton,
    kDefaultPushButton,  // pressed by Enter unless another button has the focus
    kEdit,               // one-line edit with a border, scrolls horizontally
    kMultiLineEdit,      // text box with a border and scroll bars; lines are not wrapped
    kTextLeft,           // static texts; they wrap at word breaks
    kTextCentre,
    kTextRight,
    kGroupBox,      // frame with a title
    kDropDownList,  // pick-only list; h is the height of the opened list
    kSlider,        // horizontal; its range is set by the dialog's code
    kCheckBox,
    kIcon,         // the application icon at its natural size (32 x 32 pixels)
    kAnimation,    // a clip player (CClipPlayer) sized to its clip
    kProgressBar,  // a horizontal bar; its range and value are set by the dialog's code
};

// Style flags of a control, or-ed together.
enum ControlStyle : unsigned {
    kStyleNone = 0,
    kSunkenEdge = 1u << 0,        // static text or animation with a sunken frame
    kCentreVertically = 1u << 1,  // static text centred between its top and bottom
    kThinBorder = 1u << 2,        // thin plain frame (animation)
    kTickEveryStep = 1u << 3,     // slider with a tick mark at every step
    kDisabled = 1u << 4,          // created disabled
    kReadOnly = 1u << 5,          // edit or text box the user cannot change
};

struct ControlTemplate {
    int id;  // kNoControlId for controls never addressed
    ControlKind kind;
    // Caption; for kDropDownList the items, separated by '\n', filled in when the
    // dialog is built; unused for kSlider, kIcon and kAnimation.
    const char* text;
    int x, y, w, h;  // dialog units, relative to the client area
    unsigned style = kStyleNone;
};

// Style flags of a dialog, or-ed together.
enum DialogStyle : unsigned {
    kDialogStyleNone = 0,
    kCloseBox = 1u << 0,       // title bar with window menu and close box
    kTaskbarButton = 1u << 1,  // a top-level window of its own on the task bar
};

struct DialogTemplate {
    int number;           // the template's resource number (102 for the launcher ...)
    const char* caption;  // title bar text
    int width, height;    // client area in dialog units
    const char* fontName;
    int pointSize;
    unsigned style;
    std::span<const ControlTemplate> controls;  // in tab order
};
