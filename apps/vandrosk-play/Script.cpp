/*
 * Turns script text into numbered commands: parse reads it line by line, split cuts each line into
 * words, and a line that cannot be cut goes to errors while the others are still read. Lines that
 * are blank or only a comment leave no command, so each stored command has the first word that
 * verb() needs.
 */
#include "apps/vandrosk-play/Script.h"

#include <sstream>

namespace play {

namespace {

std::string trim(const std::string& s) {
    auto b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return "";
    auto e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

// Splits one line; false on an unclosed quote.
bool split(const std::string& line, std::vector<std::string>& words, std::string& text) {
    std::string word;
    bool inWord = false, quoted = false;
    std::size_t end = line.size();
    for (std::size_t i = 0; i < line.size(); ++i) {
        char c = line[i];
        if (quoted) {
            if (c == '"') {
                quoted = false;
            } else {
                word += c;
            }
            continue;
        }
        if (c == '#') {
            end = i;
            break;
        }
        if (c == '"') {
            quoted = true;
            // Set at the quote, not at the first character, so that "" gives an empty word. Quotes
            // do not end a word: a"b c"d is the single word ab cd.
            inWord = true;
        } else if (c == ' ' || c == '\t' || c == '\r') {
            if (inWord) words.push_back(word);
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (quoted) return false;
    if (inWord) words.push_back(word);
    text = trim(line.substr(0, end));
    return true;
}

}  // namespace

Script Script::parse(std::istream& in) {
    Script script;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        // Counts skipped lines too, so messages match the script as written.
        ++number;
        Command c;
        c.line = number;
        if (!split(line, c.words, c.text)) {
            script.errors.push_back("line " + std::to_string(number) + ": a quote is not closed");
            continue;
        }
        if (!c.words.empty()) script.commands.push_back(std::move(c));
    }
    return script;
}

Script Script::parseText(const std::string& text) {
    std::istringstream in(text);
    return parse(in);
}

}  // namespace play
