#!/usr/bin/env bash
# READ_SMS and WRITE_EXTERNAL_STORAGE still to ask, RECEIVE_SMS refused, RECORD_AUDIO granted, the camera
# still to ask.
cat >"$1/settings.json" <<'JSON'
{"permissions":{"android.permission.READ_SMS":"ask","android.permission.RECEIVE_SMS":"deny",
 "android.permission.RECORD_AUDIO":"grant","android.permission.WRITE_EXTERNAL_STORAGE":"ask",
 "android.permission.CAMERA":"ask"}}
JSON
