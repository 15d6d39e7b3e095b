#pragma once

class IniFile;
class QWidget;

// A window's place in the "Form" section of a settings file: "Top", "Left",
// "Width" and "Height", in that order.
struct WindowPlacement {
    int top;
    int left;
    int width;
    int height;

    // Each key that is missing or no integer takes this placement's value.
    void readInto(QWidget* window, const IniFile& ini) const;
    // Each key that is missing or no integer leaves the window's own value,
    // so a file that holds only some keys keeps the rest of a first start.
    static void readOver(QWidget* window, const IniFile& ini);
    static void write(const QWidget* window, IniFile& ini);
};
