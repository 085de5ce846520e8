/*
 * Feeds catalogue text straight to parse_po, with a file name that is used only in error messages.
 * Good input must come back as a map from id to decoded text; each malformed sample must throw a
 * ContentError that gives the file, the line and the reason.
 */
#include "platform/locale/po_file.hpp"

#include <gtest/gtest.h>

#include "platform/content/content_error.hpp"

namespace {

using platform::parse_po;

TEST(PoFile, ReadsEntriesJoiningContinuedStringsAndDecodingEscapes) {
  const auto entries = parse_po(R"(# a translator's comment
msgid ""
msgstr ""
"Content-Type: text/plain; charset=UTF-8\n"

#. the heading
msgid "privacy.title"
msgstr "Confidentialité"

msgid "privacy.keeps"
msgstr ""
"Ce jeu garde\n"
"seulement \"ceci\" \\ rien"

msgid "not.translated"
msgstr ""
)",
                                "fr.po");
  // Four entries go in and two come out: the header with its empty msgid and the entry with an
  // empty msgstr are both left out.
  ASSERT_EQ(entries.size(), 2U);
  EXPECT_EQ(entries.at("privacy.title"), "Confidentialité");
  EXPECT_EQ(entries.at("privacy.keeps"), "Ce jeu garde\nseulement \"ceci\" \\ rien");
}

TEST(PoFile, WindowsLineEndsReadTheSame) {
  // A carriage return kept by the parser would end up in the id or the text, or be refused as
  // stray characters.
  const auto entries = parse_po("msgid \"a\"\r\nmsgstr \"b\"\r\n", "x.po");
  EXPECT_EQ(entries.at("a"), "b");
}

struct BadCatalogue {
  const char* name;
  const char* text;
  const char* said;
};

class PoFileFault : public testing::TestWithParam<BadCatalogue> {};

TEST_P(PoFileFault, NamesTheFileAndTheLine) {
  try {
    (void)parse_po(GetParam().text, "de.po");
    // Reached only when parse_po did not throw. FAIL does not throw a ContentError, so the handler
    // below cannot swallow it.
    FAIL() << "accepted";
  } catch (const platform::ContentError& e) {
    EXPECT_NE(std::string(e.what()).find(GetParam().said), std::string::npos) << e.what();
    // rfind from position 0 finds the prefix only at the very start, so the message has to begin
    // with the file and the line.
    EXPECT_EQ(std::string(e.what()).rfind("de.po: line ", 0), 0U) << e.what();
  }
}

// The third column is a fragment of the message, so the wording around it may change. In
// "LoneMsgid" the second msgid arrives while the first still waits for its msgstr.
INSTANTIATE_TEST_SUITE_P(
    Faults, PoFileFault,
    testing::Values(BadCatalogue{"Unclosed", "msgid \"a\nmsgstr \"b\"\n", "double quotes"},
                    BadCatalogue{"LoneMsgstr", "msgstr \"b\"\n", "without a msgid"},
                    BadCatalogue{"LoneMsgid", "msgid \"a\"\n\nmsgid \"b\"\nmsgstr \"c\"\n",
                                 "without a msgstr"},
                    BadCatalogue{"Twice", "msgid \"a\"\nmsgstr \"b\"\nmsgid \"a\"\nmsgstr \"c\"\n",
                                 "appears twice"},
                    BadCatalogue{"Escape", "msgid \"a\"\nmsgstr \"\\q\"\n", "unknown escape"},
                    BadCatalogue{"Plural", "msgid \"a\"\nmsgid_plural \"as\"\n", "plural"}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
