/*
 * Turns a dialog table into live Qt widgets. BuildDialog first settles the font, the window flags
 * and the base units, because the controls' sizes and places follow from them. Each table row then
 * passes through MakeControl, ApplyFrame and Place, in that order. The widgets are children of the
 * dialog, which deletes them, so the pointers in the returned map are good only while the dialog
 * lives.
 */
#include "ui/dialog_builder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>

#include "ui/app_icon.h"
#include "ui/clip_player.h"

namespace {

// Size of the application icon as an icon control shows it.
constexpr int kIconPixels = 32;

QLabel* MakeText(const ControlTemplate& row, QWidget* parent) {
    auto* label = new QLabel(QString::fromUtf8(row.text), parent);
    label->setWordWrap(true);
    // Keeps a caption containing something like "<b>" from being taken as rich text.
    label->setTextFormat(Qt::PlainText);
    Qt::Alignment horizontal = Qt::AlignLeft;
    if (row.kind == ControlKind::kTextCentre) {
        horizontal = Qt::AlignHCenter;
    } else if (row.kind == ControlKind::kTextRight) {
        horizontal = Qt::AlignRight;
    }
    label->setAlignment(horizontal |
                        ((row.style & kCentreVertically) ? Qt::AlignVCenter : Qt::AlignTop));
    return label;
}

// Sets the list's geometry itself, because the table's height means the opened list and can only
// be split up once the combo box exists to give its closed height.
QComboBox* MakeList(const ControlTemplate& row, const QRect& opened, QWidget* parent) {
    auto* list = new QComboBox(parent);
    list->setEditable(false);
    const QString items = QString::fromUtf8(row.text);
    // Splitting an empty string would give one empty item, so a row without text leaves the list
    // empty.
    if (!items.isEmpty()) {
        list->addItems(items.split(QLatin1Char('\n')));
    }
    // A combo box selects its first item when items are added to an empty one; this takes that
    // back, so nothing is selected until the dialog's code chooses.
    list->setCurrentIndex(-1);
    // The table gives the height of the opened list; closed, the list is as
    // high as its style wants, and the opened list shows as many items as fit.
    const int closed = list->sizeHint().height();
    // Allows 2 pixels of spacing per item. With a font height of 17, an opened height of 100 and a
    // closed height of 24, 76 / 19 gives 4 visible items; a height too small for one item still
    // gives 1.
    const int itemHeight = list->fontMetrics().height() + 2;
    list->setMaxVisibleItems(qMax(1, (opened.height() - closed) / itemHeight));
    list->setGeometry(opened.x(), opened.y(), opened.width(), closed);
    return list;
}

QWidget* MakeControl(const ControlTemplate& row, const QRect& place, QWidget* parent) {
    const QString text = QString::fromUtf8(row.text != nullptr ? row.text : "");
    switch (row.kind) {
        case ControlKind::kPushButton:
        case ControlKind::kDefaultPushButton: {
            auto* button = new QPushButton(text, parent);
            button->setDefault(row.kind == ControlKind::kDefaultPushButton);
            return button;
        }
        case ControlKind::kEdit: {
            auto* edit = new QLineEdit(parent);
            edit->setReadOnly(row.style & kReadOnly);
            return edit;
        }
        case ControlKind::kMultiLineEdit: {
            auto* box = new QPlainTextEdit(parent);
            box->setLineWrapMode(QPlainTextEdit::NoWrap);
            // This resets the interaction flags, so it must come before they are widened below.
            box->setReadOnly(row.style & kReadOnly);
            if (row.style & kReadOnly) {
                // A read-only text can still be read with the keyboard: the
                // caret moves, and text is selected and copied, as by mouse.
                box->setTextInteractionFlags(Qt::TextSelectableByMouse |
                                             Qt::TextSelectableByKeyboard);
            }
            return box;
        }
        case ControlKind::kTextLeft:
        case ControlKind::kTextCentre:
        case ControlKind::kTextRight:
            return MakeText(row, parent);
        case ControlKind::kGroupBox:
            return new QGroupBox(text, parent);
        case ControlKind::kDropDownList:
            return MakeList(row, place, parent);
        case ControlKind::kSlider: {
            auto* slider = new QSlider(Qt::Horizontal, parent);
            if (row.style & kTickEveryStep) {
                slider->setTickPosition(QSlider::TicksBelow);
                slider->setTickInterval(1);
            }
            return slider;
        }
        case ControlKind::kCheckBox:
            return new QCheckBox(text, parent);
        case ControlKind::kIcon: {
            auto* icon = new QLabel(parent);
            icon->setPixmap(ApplicationIcon().pixmap(kIconPixels, kIconPixels));
            return icon;
        }
        case ControlKind::kAnimation:
            return new CClipPlayer(parent);
        case ControlKind::kProgressBar:
            return new QProgressBar(parent);
    }
    // Every ControlKind has its case above, so only a value outside the enumeration gets here; a
    // new kind needs a case of its own.
    return nullptr;
}

// Places a control where the table says; icons and clips take the size of
// their pictures at the table's top-left corner, lists keep their own height.
void Place(QWidget* control, const ControlTemplate& row, const QRect& place) {
    if (row.kind == ControlKind::kDropDownList) {
        return;  // placed by MakeList
    }
    if (row.kind == ControlKind::kIcon || row.kind == ControlKind::kAnimation) {
        control->setGeometry(QRect(place.topLeft(), control->sizeHint()));
        return;
    }
    control->setGeometry(place);
}

// Acts only on widgets derived from QFrame, such as labels, text boxes and clip players; others
// are left alone. The sunken edge wins when both flags are set, and with neither the widget keeps
// the frame Qt gave it. It runs before Place because a label's size hint includes its frame.
void ApplyFrame(QWidget* control, unsigned style) {
    auto* frame = qobject_cast<QFrame*>(control);
    if (frame == nullptr) {
        return;
    }
    if (style & kSunkenEdge) {
        frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        frame->setLineWidth(1);
    } else if (style & kThinBorder) {
        frame->setFrameStyle(QFrame::Box | QFrame::Plain);
        frame->setLineWidth(1);
    }
}

}  // namespace

std::map<int, QWidget*> BuildDialog(QDialog& dialog, const DialogTemplate& dialogTemplate,
                                    DialogBaseUnits& baseUnits) {
    QFont font(QString::fromUtf8(dialogTemplate.fontName));
    font.setPointSize(dialogTemplate.pointSize);
    dialog.setFont(font);
    dialog.setWindowTitle(QString::fromUtf8(dialogTemplate.caption));

    // A plain window, not a dialog, is what task bars list.
    Qt::WindowFlags flags = (dialogTemplate.style & kTaskbarButton) ? Qt::Window : Qt::Dialog;
    // CustomizeWindowHint turns off the default title bar buttons, so the window asks only for
    // those named here.
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (dialogTemplate.style & kCloseBox) {
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    }
    // Changing the flags hides a window that is already showing, so the dialog is built before it
    // is shown.
    dialog.setWindowFlags(flags);

    // Must precede every conversion below. With a charWidth of 6, a width of 200 units becomes 200
    // * 6 / 4 = 300 pixels.
    baseUnits = MeasureDialogBaseUnits(font, &dialog);
    dialog.setFixedSize(HorizontalUnitsToPixels(dialogTemplate.width, baseUnits),
                        VerticalUnitsToPixels(dialogTemplate.height, baseUnits));

    std::map<int, QWidget*> controls;
    // Qt's default tab order is the order of creation, so reordering the table's rows changes how
    // Tab moves.
    for (const ControlTemplate& row : dialogTemplate.controls) {
        const QRect place = DialogUnitsToPixels(row.x, row.y, row.w, row.h, baseUnits);
        QWidget* control = MakeControl(row, place, &dialog);
        ApplyFrame(control, row.style);
        Place(control, row, place);
        control->setEnabled(!(row.style & kDisabled));
        // If two rows share an id, the later one replaces the earlier in the map, though both
        // widgets exist.
        if (row.id != kNoControlId) {
            controls[row.id] = control;
        }
    }
    return controls;
}
