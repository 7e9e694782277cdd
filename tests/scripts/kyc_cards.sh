#!/usr/bin/env bash
# Writes the gallery's fixture files for the KYC document scenarios into DATA_DIR: card pictures drawn
# from SVG (aadhaar-front.png, aadhaar-back.png, pan.png) and a file that is no picture (notes.png).
# Usage: kyc_cards.sh DATA_DIR
set -eu
data=$1
card() {  # file, background, title, line
  cat >"$data/card.svg" <<SVG
<svg xmlns="http://www.w3.org/2000/svg" width="480" height="300" viewBox="0 0 480 300">
  <rect x="4" y="4" width="472" height="292" rx="24" fill="$2" stroke="#1b0a3d" stroke-width="6"/>
  <rect x="32" y="70" width="110" height="140" rx="10" fill="#ffffff" opacity="0.8"/>
  <circle cx="87" cy="120" r="28" fill="#1b0a3d" opacity="0.6"/>
  <text x="240" y="52" font-family="DejaVu Sans" font-size="30" font-weight="bold" fill="#1b0a3d" text-anchor="middle">$3</text>
  <rect x="170" y="90" width="270" height="18" rx="9" fill="#1b0a3d" opacity="0.5"/>
  <rect x="170" y="130" width="220" height="18" rx="9" fill="#1b0a3d" opacity="0.5"/>
  <text x="170" y="250" font-family="DejaVu Sans" font-size="26" fill="#1b0a3d">$4</text>
</svg>
SVG
  rsvg-convert "$data/card.svg" -o "$data/$1"
}
card aadhaar-front.png '#ffe0b2' 'AADHAAR' 'Front side'
card aadhaar-back.png '#c8e6c9' 'AADHAAR' 'Back side'
card pan.png '#bbdefb' 'PERMANENT ACCOUNT' 'Income tax card'
rm "$data/card.svg"
printf 'not a picture, only text\n' >"$data/notes.png"
