#include "platform/ui/ApproxTextMeasurer.h"

#include <algorithm>

#include "platform/core/Utf8.h"

namespace Engine {

Vector2 ApproxTextMeasurer::Measure(std::string_view utf8, float fontSize, float wrapWidth) const {
    if (utf8.empty() || fontSize <= 0.0f)
        return {0.0f, 0.0f};
    const float advance = kAdvance * fontSize;
    if (wrapWidth <= 0.0f) {
        // Unwrapped: the widest line, every code point (spaces too) counted.
        int lines = 1, column = 0, widest = 0;
        for (std::size_t i = 0; i < utf8.size();) {
            if (Utf8::Decode(utf8, i) == U'\n') {
                ++lines;
                column = 0;
            } else {
                widest = std::max(widest, ++column);
            }
        }
        return {static_cast<float>(widest) * advance, static_cast<float>(lines) * kLineHeight * fontSize};
    }
    // Whole glyphs per line; at least one so a narrow box still makes progress.
    const int perLine = std::max(1, static_cast<int>((wrapWidth + 1e-3f) / advance));
    int lines = 1;
    int widest = 0;
    int column = 0;      // glyphs on the current line
    int wordLength = 0;  // glyphs of the word being read
    bool lineHasWord = false;
    auto endWord = [&] {
        if (wordLength == 0)
            return;
        const int needed = column + (lineHasWord ? 1 : 0) + wordLength;
        if (needed <= perLine) {
            column = needed;
        } else {
            if (lineHasWord) {
                widest = std::max(widest, column);
                ++lines;
            }
            // A word longer than a line is cut into full lines.
            while (wordLength > perLine) {
                widest = std::max(widest, perLine);
                ++lines;
                wordLength -= perLine;
            }
            column = wordLength;
        }
        lineHasWord = true;
        wordLength = 0;
    };
    for (std::size_t i = 0; i < utf8.size();) {
        const char32_t cp = Utf8::Decode(utf8, i);
        if (cp == U'\n') {
            endWord();
            widest = std::max(widest, column);
            ++lines;
            column = 0;
            lineHasWord = false;
        } else if (cp == U' ') {
            endWord();  // one space between words; runs of spaces count as one
        } else {
            ++wordLength;
        }
    }
    endWord();
    widest = std::max(widest, column);
    return {static_cast<float>(widest) * advance, static_cast<float>(lines) * kLineHeight * fontSize};
}

}  // namespace Engine
