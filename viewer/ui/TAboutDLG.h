#pragma once

#include "widgets/AboutBox.h"

// The viewer's About box.
class TAboutDLG : public AboutBox {
    Q_OBJECT

public:
    explicit TAboutDLG(QWidget* parent = nullptr);
};
