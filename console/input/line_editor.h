// What line input does to its line and to the screen, one key value at a
// time. The polling, the beep and the locking are the caller's.
#pragma once

#include <cstdint>
#include <string>

#include "console/screen/screen.h"

namespace zc {

enum class LineKind { Text, Single };
enum class KeyResult { Continue, Done, Beep };

// A line holds at most this many characters.
inline constexpr size_t MAX_LINE_LENGTH = 255;

class LineEditor {
public:
    // Takes the screen as it stands when reading begins; build the editor
    // before showing the cursor.
    LineEditor(Screen& screen, LineKind kind);

    // Handles one one-character key value. The cursor, when shown, is taken
    // away before the key is handled and put back after it, unless the line
    // is done. Beep asks the caller to sound the beep tone.
    KeyResult key(uint8_t byte);

    // The reading cursor: the text cursor on the text screen, an inverted
    // character cell on a graphics screen. Hiding restores the cell exactly.
    void show_cursor();
    void hide_cursor();

    const std::string& line() const { return line_; }
    // The value for a text variable: a quoted line without its quotes.
    std::string text_value() const;
    // The value for a single-precision variable.
    float single_value() const;

private:
    bool acceptable(const std::string& candidate) const;
    void append(const std::string& chars);
    void backspace();
    void block_position(int& row, int& col) const;

    Screen& screen_;
    const Screen snapshot_;
    LineKind kind_;
    std::string line_;
    bool done_ = false;
    bool cursor_shown_ = false;
    int block_row_ = 0, block_col_ = 0;  // where the graphics block stands
};

// Whether `line` may stand in a text variable: no comma unless the line
// began with a double quote, and nothing after that quote's partner.
bool valid_text_line(const std::string& line);

}  // namespace zc
