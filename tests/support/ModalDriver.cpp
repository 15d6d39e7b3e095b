/*
 * Polls with a timer, which keeps firing in the modal window's own event loop.
 */
#include "tests/support/ModalDriver.h"

#include <QApplication>

#include <gtest/gtest.h>

ModalDriver::ModalDriver(std::function<void(QWidget* modal)> action)
    : action_(std::move(action)) {
    timer_.setInterval(10);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            // Stopped first, or a tick during an event loop run by action would call it again.
            timer_.stop();
            done_ = true;
            action_(modal);
        }
    });
    timer_.start();
}

ModalDriver::~ModalDriver() {
    timer_.stop();
    if (!done_)
        ADD_FAILURE() << "no modal window was shown";
}
