#pragma once

#include <istream>
#include <string>
#include <vector>

namespace play {

// One line of a player script: the command word and its arguments. Words are separated by spaces,
// a word in double quotes may hold spaces, and '#' outside quotes starts a comment.
struct Command {
    int line = 0;
    std::string text;  // the line as written, without its comment
    std::vector<std::string> words;
    const std::string& verb() const { return words.front(); }
};

struct Script {
    std::vector<Command> commands;
    // Lines that could not be read (an unclosed quote), as "line N: reason".
    std::vector<std::string> errors;

    static Script parse(std::istream& in);
    static Script parseText(const std::string& text);
};

}  // namespace play
