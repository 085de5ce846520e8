/*
 * Checks that svg_document_fault returns nullopt for complete documents and the expected wording
 * for broken ones.
 */
#include "platform/render/svg_document.hpp"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

// Includes what trips a plain search for angle brackets: a comment, a quoted > in an attribute and
// a CDATA section.
constexpr std::string_view kWhole = R"(<?xml version="1.0"?>
<!-- a drop -->
<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10">
<g fill="#38c6d9"><path d="M5 0 L10 10 L0 10 Z" title="a > b"/></g>
<![CDATA[ <not an element> ]]>
</svg>
)";

TEST(SvgDocument, AWholeDocumentHasNoFault) {
  EXPECT_EQ(svg_document_fault(kWhole), std::nullopt);
  // A UTF-8 byte order mark before the root is accepted.
  EXPECT_EQ(svg_document_fault("\xEF\xBB\xBF<svg/>"), std::nullopt);
}

TEST(SvgDocument, EveryCutOfAWholeDocumentHasOne) {
  const std::string_view end = "</svg>";
  // Stops right after the closing tag, leaving out the final newline: a cut between the two would
  // still be a whole document.
  const std::size_t whole = kWhole.rfind(end) + end.size();
  for (std::size_t length = 0; length < whole; ++length) {
    EXPECT_NE(svg_document_fault(kWhole.substr(0, length)), std::nullopt) << length;
  }
}

TEST(SvgDocument, NamesWhatIsWrong) {
  struct Case {
    const char* svg;
    const char* fault;
  };
  const Case cases[] = {
      {"<svg><g></svg>", "</svg> closes <g>"},
      {"<svg></svg></g>", "</g> closes nothing"},
      {"<svg></svg><svg></svg>", "a second element <svg> follows the root"},
      {"<svg></svg> trailing words", "text outside the root element"},
      {"<svg><path d=\"M0 0/></svg>", "the tag <path never ends"},
      {"<svg><!-- never closed </svg>", "a comment never ends"},
      {"  ", "it holds no element"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(svg_document_fault(c.svg).value_or("none"), c.fault) << c.svg;
  }
}

}  // namespace
}  // namespace platform
