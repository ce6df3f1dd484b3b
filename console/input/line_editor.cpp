#include "console/input/line_editor.h"

#include <optional>

#include "console/input/number_input.h"

namespace zc {

namespace {

constexpr uint8_t BELL = 7;
constexpr uint8_t BACKSPACE = 8;
constexpr uint8_t TAB = 9;
constexpr uint8_t ENTER = 13;

bool ignored(uint8_t byte) { return byte == 10 || byte == 11 || byte == 12 || (byte >= 28 && byte <= 31); }

// A line that begins with a double quote is quoted: its value runs to the
// quote's partner, or to the line's end while none is typed. Returns where
// the partner stands (npos for none yet); nothing for an unquoted line.
std::optional<size_t> closing_quote(const std::string& line) {
    if (line.empty() || line[0] != '"') return std::nullopt;
    return line.find('"', 1);
}

}  // namespace

bool valid_text_line(const std::string& line) {
    if (const auto closing = closing_quote(line)) return *closing == std::string::npos || *closing == line.size() - 1;
    // A comma would start a second value.
    return line.find(',') == std::string::npos;
}

LineEditor::LineEditor(Screen& screen, LineKind kind) : screen_(screen), snapshot_(screen), kind_(kind) {}

KeyResult LineEditor::key(uint8_t byte) {
    if (done_) return KeyResult::Done;
    const bool had_cursor = cursor_shown_;
    hide_cursor();

    KeyResult result = KeyResult::Continue;
    if (byte == ENTER) {
        screen_.print("", true, false);
        done_ = true;
        return KeyResult::Done;
    }
    if (byte == BELL) {
        result = KeyResult::Beep;
    } else if (byte == BACKSPACE) {
        backspace();
    } else if (byte == TAB) {
        size_t spaces = 8 - line_.size() % 8;
        if (line_.size() + spaces > MAX_LINE_LENGTH) spaces = MAX_LINE_LENGTH - line_.size();
        const std::string pad(spaces, ' ');
        if (spaces > 0 && acceptable(line_ + pad)) append(pad);
    } else if (!ignored(byte) && line_.size() < MAX_LINE_LENGTH) {
        const std::string one(1, static_cast<char>(byte));
        // Checked before it is shown, so a refused key leaves the screen as
        // it was: nothing needs taking back.
        if (acceptable(line_ + one)) append(one);
    }

    if (had_cursor) show_cursor();
    return result;
}

bool LineEditor::acceptable(const std::string& candidate) const {
    return kind_ == LineKind::Single ? valid_single_line(candidate) : valid_text_line(candidate);
}

void LineEditor::append(const std::string& chars) {
    line_ += chars;
    screen_.print(chars, false, false);
}

// The screen goes back to its state when reading began and the shortened
// line is printed again, so a line that wrapped or scrolled comes out right.
void LineEditor::backspace() {
    if (line_.empty()) return;
    line_.pop_back();
    screen_.restore(snapshot_);
    screen_.print(line_, false, false);
}

// The block stands where the next character will go. A cursor held on the
// last column moves on to the next row with that character; when that
// move would scroll, the block stays on the held cell instead of covering
// a cell the scroll is about to move.
void LineEditor::block_position(int& row, int& col) const {
    row = screen_.cursor_row();
    col = screen_.cursor_col();
    if (screen_.cursor_held() && row < screen_.scroll_bottom()) {
        ++row;
        col = 1;
    }
}

void LineEditor::show_cursor() {
    if (cursor_shown_ || done_) return;
    cursor_shown_ = true;
    if (screen_.is_text()) {
        screen_.set_text_cursor_visible(true);
        return;
    }
    block_position(block_row_, block_col_);
    screen_.invert_cell(block_row_, block_col_);
}

void LineEditor::hide_cursor() {
    if (!cursor_shown_) return;
    cursor_shown_ = false;
    if (screen_.is_text())
        screen_.set_text_cursor_visible(false);
    else
        screen_.invert_cell(block_row_, block_col_);
}

std::string LineEditor::text_value() const {
    if (const auto closing = closing_quote(line_))
        return line_.substr(1, *closing == std::string::npos ? std::string::npos : *closing - 1);
    return line_;
}

float LineEditor::single_value() const { return zc::single_value(line_); }

}  // namespace zc
