#pragma once

#include "catalogue/AttemptChoice.h"

#include <optional>
#include <vector>

class IniFile;

// Which attempts the pages of figures count, as the settings keep it: one
// choice for all of them. A settings file written when each page kept its
// own still holds the teacher's choice: the first page whose choice she had
// changed from that page's first value gives it.
namespace CountingSetting {

struct PageChoice {
    std::optional<Attempts> chosen; // none: not in the file, or unknown
    Attempts firstValue;
};

// The shared choice when there is one; else the earlier pages' choice; else
// each pupil's last result, the one a school reports on.
Attempts of(std::optional<Attempts> shared, const std::vector<PageChoice>& earlier);
// The same from a settings file, and written to one.
Attempts read(const IniFile& ini);
void write(IniFile& ini, Attempts counting);

} // namespace CountingSetting
