#pragma once

#include <QColor>

class QWidget;

// Colours that carry a meaning, each named once and dark enough for a light
// window and light enough for a dark one. Everything else takes the
// desktop's palette roles, so the windows follow its theme.
namespace Colours {

inline const QColor kRight{0x2e, 0x9d, 0x2e};
inline const QColor kWrong{0xd2, 0x32, 0x32};
// The red light of a recorder while it records.
inline const QColor kRecording{0xd2, 0x32, 0x32};

// The hue laid over the background at the share (0 to 1): a tint as it
// shows, for where no transparency is drawn.
QColor mixed(const QColor& background, const QColor& hue, double share);

// The widget's text in the colour (QPalette::WindowText and Text).
void setText(QWidget* widget, const QColor& colour);
// The filled part of a bar (QPalette::Highlight).
void setBar(QWidget* bar, const QColor& colour);

} // namespace Colours
