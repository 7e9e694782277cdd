#pragma once

// Which of the screen ids on a ScreenScript names the screen: the template it belongs to, or the
// Registration screen's pages.
enum class ScreenCategory { MainMenu = 0, InGame = 1, Registraion = 2 };
