/*
 * Parses the text of a translation catalogue into a map from each msgid to its msgstr. Lines are
 * read one at a time; a keyword line opens a field, and quoted lines after it add to that field.
 * An entry is stored when a blank line, a comment, the next msgid or the end of the text closes
 * it. The first malformed line ends the parse with a ContentError.
 */
#include "platform/locale/po_file.hpp"

#include <optional>

#include "platform/content/content_error.hpp"

namespace platform {

namespace {

// Holds a view of the text and a reference to the file name, so both must outlive the reader.
class PoReader {
 public:
  PoReader(std::string_view text, const std::string& file) : text_(text), file_(file) {}

  PoEntries read() {
    while (next_line()) {
      if (line_.empty() || line_.front() == '#') {
        // A blank or comment line closes the entry, so a quoted line straight after it is an error
        // and not a continuation.
        finish_entry();
        continue;
      }
      if (line_.front() == '"') {
        append(line_);
      } else if (starts(line_, "msgid ")) {
        // Stores the previous entry before its fields are overwritten; entries need no blank line
        // between them.
        finish_entry();
        id_ = std::string();
        target_ = &*id_;
        append(line_.substr(6));
      } else if (starts(line_, "msgstr ")) {
        if (!id_) fail("msgstr without a msgid before it");
        str_ = std::string();
        target_ = &*str_;
        append(line_.substr(7));
      } else {
        fail(
            "expected msgid, msgstr, a quoted string or a comment (plural forms and "
            "contexts are not used by the game's catalogues)");
      }
    }
    // The last entry has no following line to close it.
    finish_entry();
    return std::move(entries_);
  }

 private:
  static bool starts(std::string_view s, std::string_view prefix) {
    return s.substr(0, prefix.size()) == prefix;
  }

  bool next_line() {
    if (at_ >= text_.size()) return false;
    const std::size_t end = text_.find('\n', at_);
    line_ = text_.substr(at_, end == std::string_view::npos ? std::string_view::npos : end - at_);
    // The final line may lack a line end; moving to the text's size then makes the next call
    // return false.
    at_ = end == std::string_view::npos ? text_.size() : end + 1;
    ++line_number_;
    while (!line_.empty() && (line_.back() == '\r' || line_.back() == ' ')) line_.remove_suffix(1);
    while (!line_.empty() && line_.front() == ' ') line_.remove_prefix(1);
    return true;
  }

  // One quoted string, its escapes decoded, onto the field being read.
  void append(std::string_view quoted) {
    if (target_ == nullptr) fail("a string outside an entry");
    if (quoted.size() < 2 || quoted.front() != '"' || quoted.back() != '"') {
      fail("expected a string in double quotes");
    }
    const std::string_view body = quoted.substr(1, quoted.size() - 2);
    for (std::size_t i = 0; i < body.size(); ++i) {
      const char c = body[i];
      if (c == '"') fail("a double quote inside a string must be written \\\"");
      if (c != '\\') {
        *target_ += c;
        continue;
      }
      // Steps onto the escaped character. For the line "abc\" the closing quote is already
      // stripped, so the backslash is the body's last character and nothing follows it.
      if (++i == body.size()) fail("a string ends in a lone backslash");
      switch (body[i]) {
        case 'n':
          *target_ += '\n';
          break;
        case 't':
          *target_ += '\t';
          break;
        case '"':
          *target_ += '"';
          break;
        case '\\':
          *target_ += '\\';
          break;
        default:
          fail(std::string("unknown escape \\") + body[i]);
      }
    }
  }

  void finish_entry() {
    if (id_ && !str_) fail("msgid without a msgstr");
    // The header, whose msgid is empty, and untranslated entries are dropped. The check above
    // guarantees that str_ is set whenever id_ is.
    if (id_ && !id_->empty() && !str_->empty()) {
      if (entries_.contains(*id_)) fail("msgid \"" + *id_ + "\" appears twice");
      entries_.emplace(std::move(*id_), std::move(*str_));
    }
    id_.reset();
    str_.reset();
    // The pointer aimed into one of the strings just destroyed; null makes a stray quoted line
    // fail in append.
    target_ = nullptr;
  }

  [[noreturn]] void fail(const std::string& problem) const {
    throw ContentError(file_ + ": line " + std::to_string(line_number_) + ": " + problem);
  }

  std::string_view text_;
  const std::string& file_;
  std::size_t at_ = 0;
  std::string_view line_;
  int line_number_ = 0;
  std::optional<std::string> id_;
  std::optional<std::string> str_;
  std::string* target_ = nullptr;
  PoEntries entries_;
};

}  // namespace

PoEntries parse_po(std::string_view text, const std::string& file) {
  return PoReader(text, file).read();
}

}  // namespace platform
