#pragma once

#include "widgets/AboutBox.h"

// The editor's About box.
class TAboutDLG : public AboutBox {
    Q_OBJECT

public:
    explicit TAboutDLG(QWidget* parent = nullptr);
};
