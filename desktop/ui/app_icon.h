#pragma once

#include <QIcon>

// The application icon (16 to 256 pixels), for windows, the About box and the
// desktop entry.
QIcon ApplicationIcon();
