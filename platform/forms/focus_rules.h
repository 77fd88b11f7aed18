#pragma once
// The focus rules every form of the kit keeps, and what a form needs to take part in them:
// - an edit form opens with the focus in its first box (a text, date, number or list box, or
//   a memo), never on a button;
// - the text of a line edit the focus is put or moved into (not by a click) is selected, so
//   typing replaces it;
// - Enter passes a picker button by: a calendar "..." or search button beside a box opens
//   only when clicked or reached by Tab, so the keys typed after Enter go into the next box;
// - the keypad's Enter is Enter;
// - Enter on a focused push or tool button presses it; F4 in a grid presses its "Nowy";
// - back from a message or a form shown over it, the focus stays in the box it left, with the
//   text as it was, so the next key neither replaces that box nor another;
// - Ctrl+Tab and Ctrl+PgDn show an edit form's next page, Ctrl+Shift+Tab and Ctrl+PgUp the
//   previous one.
#include <string>

class QKeyEvent;
class QWidget;

namespace ui {

class GridForm;

// Marks a button as a picker button. Tool buttons and buttons captioned with dots ("...",
// ". .") are picker buttons without being marked.
void markPickerButton(QWidget* button);
bool isPickerButton(const QWidget* widget);

// Enter or the numeric keypad's Enter, without Shift, Ctrl or Alt. The keypad's own mark is no
// modifier: both keys do what a form gives Enter.
bool isPlainEnter(const QKeyEvent& event);

// Whether the control takes typing (a text, date, number or list box, or a memo) rather than
// being a button, check box or radio group.
bool isBox(const QWidget* control);

// A picker over a dictionary a new installation leaves empty: when the picker is shown modally
// over an empty table, `text` says so and where the list is filled (the picker stays open).
void setEmptyListText(GridForm& picker, const std::string& text);

}  // namespace ui
