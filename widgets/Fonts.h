#pragma once

#include <QFont>

// Tahoma, as the programs were drawn with, or the nearest font the machine
// has.
QFont tahoma(int points, bool bold = false);
QFont tahomaPixels(int pixels, bool bold = false);
