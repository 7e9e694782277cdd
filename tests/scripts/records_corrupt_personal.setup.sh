#!/usr/bin/env bash
set -eu
sqlite3 "$1/prefs.sqlite3" <<'SQL'
CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL CHECK (kind IN ('int','float','string')), value NOT NULL);
INSERT INTO prefs VALUES ('firsttime4', 'int', 1);
INSERT INTO prefs VALUES ('PlayerPersonalDetails', 'string', '{"userId":"42","userName":"Asha"');
INSERT INTO prefs VALUES ('PlayerProgressData', 'string', '{"profilePicture":"dog","socialId":"","winMatches":null}');
SQL
