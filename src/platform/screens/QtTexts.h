#pragma once
// Qt's own texts (a text field's menu: «Отменить», «Вставить», ...) in the game's language.

namespace sw {

// Installs Qt's Russian translation from Qt's translations folder into the application. Without
// the file the game runs on with Qt's English texts; that is logged once. Returns whether the
// translation was installed.
bool loadQtTexts();

}  // namespace sw
