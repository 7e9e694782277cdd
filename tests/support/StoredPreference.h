#pragma once

#include <string>

namespace testsupport {

// The stored text of one preference, read from DIR/prefs.sqlite3 as any tool would; empty when the
// file or the key is missing.
std::string StoredPreference(const std::string& dataDir, const std::string& key);

}  // namespace testsupport
