#pragma once

#include <QByteArray>
#include <QDir>
#include <QString>

class QWidget;

// What the screenshot makers share: each takes the pictures of one program on
// the demo data, on whatever Qt platform it runs (the offscreen one in the
// script), so that they can be made again after any change to the look.
namespace Screenshot {

// Lets the windows run their queued work and paint.
void settle(int milliseconds = 200);
// Grabs the window into path as PNG, after it settled.
void save(QWidget* window, const QString& path);
void writeText(const QString& path, const QByteArray& text);

// The folders a maker was given: the demo data, the output, and a temporary
// folder for the settings files.
struct Folders {
    QDir demo;
    QDir out;
    QDir work;
};

// The maker's main: "MAKER DEMO_FOLDER OUTPUT_FOLDER", shoot called with the
// folders; any exception is printed and fails the run.
int run(int argc, char* argv[], void (*shoot)(const Folders& folders));

} // namespace Screenshot
