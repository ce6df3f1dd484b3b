/*
 * Holds one modal box's text and answer, shared between the program thread that opens it and the
 * main thread that answers it: the text sits under the mutex, while the flags are atomics.
 */
#include "console/frame/error_box.h"

namespace zc {

void ErrorBox::open(const std::string& caption, const std::string& message, BoxButtons buttons) {
    {
        std::lock_guard lock(mutex_);
        caption_ = caption;
        message_ = message;
        buttons_ = buttons;
        ++generation_;
    }
    // The answer is reset before open_ is set.
    answer_ = BoxAnswer::None;
    open_ = true;
}

void ErrorBox::answer(BoxAnswer a) {
    // A box that is already closed ignores further answers.
    if (!open_) return;
    answer_ = a;
    open_ = false;
}

std::string ErrorBox::caption() const {
    std::lock_guard lock(mutex_);
    return caption_;
}

std::string ErrorBox::message() const {
    std::lock_guard lock(mutex_);
    return message_;
}

BoxButtons ErrorBox::buttons() const {
    std::lock_guard lock(mutex_);
    return buttons_;
}

}  // namespace zc
