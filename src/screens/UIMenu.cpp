#include "screens/UIMenu.hpp"

void UIMenu::UpdateLevelText() {}
