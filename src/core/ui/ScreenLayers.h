#pragma once

// The four stacked layers of a template's screens; a higher layer is drawn above a lower one.
enum class ScreenLayers { Layer1 = 0, Layer2 = 1, Layer3 = 2, Layer4 = 3 };
constexpr int kScreenLayersCount = 4;
