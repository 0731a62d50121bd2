/*
 * Describes a one-control dialog: 324 by 207 leaves a margin of 7 around the edit.
 */
#include "display/log_view_dialog_template.h"

namespace {

const ControlTemplate kControls[] = {
    {kLogViewTextId, ControlKind::kMultiLineEdit, "", 7, 7, 310, 193, kReadOnly},
};

}  // namespace

const DialogTemplate kLogViewDialogTemplate{
    145, "Tapforge", 324, 207, "Courier New", 8, kCloseBox, kControls,
};
