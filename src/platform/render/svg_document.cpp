#include "platform/render/svg_document.hpp"

#include <vector>

namespace platform {

namespace {

constexpr std::string_view kSpace = " \t\r\n";
/// UTF-8's byte order mark, which may open a file before anything else.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
/// Characters that end an element's name.
constexpr std::string_view kNameEnd = " \t\r\n/>";

/// Reads the document from its start, keeping the elements still open.
class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {
    if (text_.starts_with(kByteOrderMark)) at_ = kByteOrderMark.size();
  }

  std::optional<std::string> fault() {
    while (skip_to_markup()) {
      if (auto problem = markup()) return problem;
    }
    if (stray_text_) return "text outside the root element";
    if (!open_.empty()) return "it ends before </" + std::string(open_.back()) + "> closes it";
    if (!root_seen_) return "it holds no element";
    return std::nullopt;
  }

 private:
  /// Moves to the next '<'; false at the end. Text between elements is kept
  /// in mind when it stands outside the root.
  bool skip_to_markup() {
    const std::size_t next = text_.find('<', at_);
    const std::size_t end = next == std::string_view::npos ? text_.size() : next;
    if (open_.empty() &&
        text_.substr(at_, end - at_).find_first_not_of(kSpace) != std::string_view::npos) {
      stray_text_ = true;
    }
    at_ = end;
    return next != std::string_view::npos;
  }

  bool starts_with(std::string_view prefix) const { return text_.substr(at_).starts_with(prefix); }

  /// Skips past `end`; false when the text ends first.
  bool skip_past(std::string_view end) {
    const std::size_t found = text_.find(end, at_);
    if (found == std::string_view::npos) return false;
    at_ = found + end.size();
    return true;
  }

  std::optional<std::string> markup() {
    if (starts_with("<!--")) return skip_past("-->") ? ok() : "a comment never ends";
    if (starts_with("<![CDATA[")) return skip_past("]]>") ? ok() : "a CDATA section never ends";
    if (starts_with("<?")) return skip_past("?>") ? ok() : "a processing instruction never ends";
    if (starts_with("<!")) return declaration();
    if (starts_with("</")) return closing_tag();
    return opening_tag();
  }

  /// <!DOCTYPE ...>, with an internal subset in brackets.
  std::optional<std::string> declaration() {
    const std::size_t bracket = text_.find('[', at_);
    const std::size_t close = text_.find('>', at_);
    if (bracket != std::string_view::npos && bracket < close) {
      at_ = bracket;
      if (!skip_past("]")) return "a declaration never ends";
    }
    return skip_past(">") ? ok() : "a declaration never ends";
  }

  std::optional<std::string> closing_tag() {
    at_ += 2;
    const std::string_view name = read_name();
    const std::size_t close = text_.find('>', at_);
    if (close == std::string_view::npos) return "the tag </" + std::string(name) + " never ends";
    at_ = close + 1;
    if (open_.empty()) return "</" + std::string(name) + "> closes nothing";
    if (open_.back() != name) {
      return "</" + std::string(name) + "> closes <" + std::string(open_.back()) + ">";
    }
    open_.pop_back();
    return std::nullopt;
  }

  std::optional<std::string> opening_tag() {
    ++at_;
    const std::string_view name = read_name();
    if (name.empty()) return "a '<' starts no element";
    if (open_.empty() && root_seen_)
      return "a second element <" + std::string(name) + "> follows the root";
    // Attributes up to the tag's end: a '>' inside a quoted value is the value's.
    for (char quote = 0; at_ < text_.size(); ++at_) {
      const char c = text_[at_];
      if (quote != 0) {
        if (c == quote) quote = 0;
      } else if (c == '"' || c == '\'') {
        quote = c;
      } else if (c == '>') {
        const bool empty_element = text_[at_ - 1] == '/';
        ++at_;
        root_seen_ = true;
        if (!empty_element) open_.push_back(name);
        return std::nullopt;
      }
    }
    return "the tag <" + std::string(name) + " never ends";
  }

  std::string_view read_name() {
    const std::size_t end = std::min(text_.find_first_of(kNameEnd, at_), text_.size());
    const std::string_view name = text_.substr(at_, end - at_);
    at_ = end;
    return name;
  }

  static std::optional<std::string> ok() { return std::nullopt; }

  std::string_view text_;
  std::size_t at_ = 0;
  std::vector<std::string_view> open_;
  bool root_seen_ = false;
  bool stray_text_ = false;
};

}  // namespace

std::optional<std::string> svg_document_fault(std::string_view svg) {
  return Reader(svg).fault();
}

}  // namespace platform
