/*
 * Turns the updater's JSON answer into a Manifest, or into the text of the first check it fails.
 * Nesting is checked on the raw text before parsing, then the fields are read in a fixed order.
 * The url and signature come from the chosen platform's entry, or from the top level when there is
 * no `platforms`.
 */
#include "manifest.h"

#include "rfc3339.h"
#include "semver.h"

namespace alv {

using nlohmann::json;

std::vector<std::string> platform_keys_linux() { return {"linux-x86_64"}; }
std::vector<std::string> platform_keys_linux_deb() { return {"linux-x86_64-deb"}; }

// Drops a single "v": "v1.2.0" gives "1.2.0". The result is a view into the caller's text and must
// not outlive it.
std::string_view bare_version(std::string_view v) { return !v.empty() && v[0] == 'v' ? v.substr(1) : v; }

namespace {

// A text field that may be absent or null; false when it holds anything but a string.
bool optional_text(const json& obj, const char* name, std::optional<std::string>& out) {
  auto it = obj.find(name);
  if (it == obj.end() || it->is_null()) return true;
  if (!it->is_string()) return false;
  out = it->get<std::string>();
  return true;
}

bool required_text(const json& obj, const char* name, std::string& out) {
  auto it = obj.find(name);
  // Unlike in optional_text, null counts as missing here.
  if (it == obj.end() || !it->is_string()) return false;
  out = it->get<std::string>();
  return true;
}

std::string not_set(const char* field) {
  return std::string("the `") + field + "` field was not set on the updater response";
}

}  // namespace

// Brackets inside strings don't count, so {"a":"[["} has depth 1. A depth equal to the limit
// passes: with limit 2, "[[1]]" is accepted and a third "[" stops the scan. Unbalanced text is
// left to the parser.
bool deeper_than(std::string_view text, int limit) {
  int depth = 0;
  bool in_string = false, escaped = false;
  for (char c : text) {
    if (in_string) {
      // The character after a backslash is skipped, so an escaped quote does not end the string.
      if (escaped) escaped = false;
      else if (c == '\\') escaped = true;
      else if (c == '"') in_string = false;
    } else if (c == '"') {
      in_string = true;
    } else if (c == '[' || c == '{') {
      if (++depth > limit) return true;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return false;
}

Result<Manifest> parse_manifest(std::string_view body, const std::vector<std::string>& platform_keys) {
  // Checked on the text, before anything is built from it: every later copy of the document
  // (the record's rawJson) is then bounded too.
  if (deeper_than(body, kMaxManifestDepthLevels))
    return fail("the updater response is nested more than " + std::to_string(kMaxManifestDepthLevels) +
                " levels deep");
  json doc = json::parse(body.begin(), body.end(), nullptr, /*allow_exceptions=*/false);
  if (doc.is_discarded()) return fail("the updater response is not valid JSON");
  if (!doc.is_object()) return fail("the updater response is not a JSON object");

  Manifest m;
  if (!required_text(doc, "version", m.version)) return fail(not_set("version"));
  if (!parse_semver(bare_version(m.version)))
    return fail("the `version` field of the updater response is not a semantic version: " + m.version);
  if (!optional_text(doc, "notes", m.notes))
    return fail("the `notes` field of the updater response is not a text");
  // An absent or null date leaves m.pub_date empty and passes; only a present one must have the
  // right form.
  if (!optional_text(doc, "pub_date", m.pub_date) || (m.pub_date && !is_rfc3339(*m.pub_date)))
    return fail("the `pub_date` field of the updater response is not an RFC 3339 date");

  // Once `platforms` exists, even empty, the top-level url and signature are not consulted.
  if (auto p = doc.find("platforms"); p != doc.end()) {
    if (!p->is_object()) return fail("the `platforms` field of the updater response is not an object");
    const json* entry = nullptr;
    // The order of the keys is their priority; an entry that is not an object is passed over as if
    // absent.
    for (const auto& key : platform_keys)
      if (auto e = p->find(key); e != p->end() && e->is_object()) {
        entry = &*e;
        break;
      }
    if (!entry) {
      std::string names;
      for (const auto& key : platform_keys) names += (names.empty() ? "`" : "` or `") + key;
      return fail("the platform " + names + "` was not found in the response `platforms` object");
    }
    if (!required_text(*entry, "url", m.url)) return fail(not_set("url"));
    if (!required_text(*entry, "signature", m.signature)) return fail(not_set("signature"));
  } else {
    if (!required_text(doc, "url", m.url)) return fail(not_set("url"));
    if (!required_text(doc, "signature", m.signature)) return fail(not_set("signature"));
  }
  // `entry` points into doc, so doc is moved only after the last read through it.
  m.raw = std::move(doc);
  return m;
}

}  // namespace alv
