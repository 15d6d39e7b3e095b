#pragma once

#include <QTimer>

#include <functional>

class QWidget;

// While it lives, runs action once on the next modal window as soon as it is
// shown, so a test can read and close it while the code under test waits in
// its exec(). A test fails if no modal window came.
class ModalDriver {
public:
    explicit ModalDriver(std::function<void(QWidget* modal)> action);
    ~ModalDriver();
    ModalDriver(const ModalDriver&) = delete;
    ModalDriver& operator=(const ModalDriver&) = delete;

private:
    std::function<void(QWidget*)> action_;
    QTimer timer_;
    bool done_ = false;
};
