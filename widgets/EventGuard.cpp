/*
 * Runs a handler and turns the exceptions it catches into messages.
 */
#include "widgets/EventGuard.h"

#include "common/IoError.h"
#include "common/Messages.h"

void guarded(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const IoError& error) {
        Messages::show(error.message());
    } catch (const std::exception& error) {
        // what() gives bytes, read here in the system's encoding.
        Messages::show(QString::fromLocal8Bit(error.what()));
    }
}
