/*
 * Feeds script text to Script::parseText and checks the split into words, the line numbers and the
 * errors; quotes join words and shield a hash, and nothing is executed.
 */
#include <gtest/gtest.h>

#include "apps/vandrosk-play/Script.h"

using play::Script;

TEST(Script, WordsQuotesAndComments) {
    struct Case {
        const char* line;
        std::vector<std::string> words;
    };
    const Case cases[] = {
        {"tap btnNewGame", {"tap", "btnNewGame"}},
        {"  tap   \"The Gorvash\"  ", {"tap", "The Gorvash"}},
        {"drag Fish \"The Barkeeper\" # hand it over", {"drag", "Fish", "The Barkeeper"}},
        {"expect state \"Drunk Bard\" \"half # asleep\"", {"expect", "state", "Drunk Bard", "half # asleep"}},
        {"tap 10.5 20", {"tap", "10.5", "20"}},
        {"expect state Door \"\"", {"expect", "state", "Door", ""}},
        {"\ttap\tx", {"tap", "x"}},
    };
    for (const auto& c : cases) {
        auto s = Script::parseText(c.line);
        ASSERT_EQ(s.commands.size(), 1u) << c.line;
        EXPECT_EQ(s.commands[0].words, c.words) << c.line;
        EXPECT_TRUE(s.errors.empty());
    }
}

TEST(Script, BlankLinesAndCommentsAreSkippedAndLinesKeepTheirNumbers) {
    // Lines count from 1 and skipped ones count too: idle is the third and wait the fifth. The
    // last line also loses its comment, the space before it and the carriage return.
    auto s = Script::parseText("# a script\n\nidle\n   # nothing\nwait 2 # seconds\r\n");
    ASSERT_EQ(s.commands.size(), 2u);
    EXPECT_EQ(s.commands[0].line, 3);
    EXPECT_EQ(s.commands[1].line, 5);
    EXPECT_EQ(s.commands[1].text, "wait 2");
}

TEST(Script, AnUnclosedQuoteIsAnErrorOfItsLine) {
    auto s = Script::parseText("idle\ntap \"The Gorvash\nidle\n");
    // The bad second line yields no command, yet parsing goes on to the last one.
    EXPECT_EQ(s.commands.size(), 2u);
    ASSERT_EQ(s.errors.size(), 1u);
    EXPECT_EQ(s.errors[0], "line 2: a quote is not closed");
}
