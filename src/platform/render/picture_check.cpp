/*
 * Gathers picture paths from the JSON files of two content folders into a map keyed by path, then
 * tests each path against the disk. Because the map holds one entry per picture, a picture shared
 * by several files gives at most one fault, under the first file that used it. Faults come out
 * ordered by picture path, not by file, and an empty list means no problem was found.
 */
#include "platform/render/picture_check.hpp"

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <system_error>
#include <utility>

#include "platform/render/svg_document.hpp"

namespace platform {

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

/// The folders whose files name pictures.
constexpr std::array<const char*, 2> kNamingFolders = {"scenes", "prefabs"};
constexpr std::string_view kPictureKey = "image";

/// Every "image" text under `value`, each with the first file naming it.
void collect(const json& value, const std::string& file, std::map<std::string, std::string>& out) {
  if (value.is_object()) {
    for (const auto& [key, item] : value.items()) {
      if (key == kPictureKey && item.is_string()) out.try_emplace(item.get<std::string>(), file);
      // Runs even for an "image" entry, so one that holds an object or array is still searched;
      // for plain text the call does nothing.
      collect(item, file, out);
    }
  } else if (value.is_array()) {
    for (const json& item : value) collect(item, file, out);
  }
}

std::vector<fs::path> json_files(const fs::path& folder) {
  std::vector<fs::path> files;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(folder, error)) {
    if (entry.path().extension() == ".json") files.push_back(entry.path());
  }
  // Directory order is unspecified; sorting keeps the file named in a fault the same from run to
  // run.
  std::sort(files.begin(), files.end());
  return files;
}

std::optional<std::string> problem_of(const fs::path& picture) {
  std::error_code error;
  if (!fs::is_regular_file(picture, error)) return "missing";
  std::ifstream in(picture, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (!in.eof() && in.fail()) return "cannot be read";
  if (bytes.empty()) return "empty";
  // Other formats pass once they have bytes; only an SVG's content is examined.
  if (picture.extension() != ".svg") return std::nullopt;
  if (const auto fault = svg_document_fault(bytes)) return "does not parse: " + *fault;
  return std::nullopt;
}

}  // namespace

std::vector<std::string> picture_faults(const fs::path& content_dir) {
  std::map<std::string, std::string> named;
  for (const char* folder : kNamingFolders) {
    for (const fs::path& file : json_files(content_dir / folder)) {
      std::ifstream in(file);
      // With exceptions off, bad JSON comes back as a discarded value, which the next line skips.
      const json document = json::parse(in, nullptr, false);
      if (!document.is_discarded()) collect(document, file.string(), named);
    }
  }
  std::vector<std::string> faults;
  for (const auto& [image, file] : named) {
    if (const auto problem = problem_of(content_dir / image)) {
      std::string line = file;
      line.append(": picture '").append(image).append("': ").append(*problem);
      faults.push_back(std::move(line));
    }
  }
  return faults;
}

}  // namespace platform
