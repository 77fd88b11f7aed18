#pragma once
// Pictures on buttons, from the freedesktop icon theme the system installs (Breeze).
#include <QIcon>
#include <string>

namespace ui {

// Names of the pictures the shared controls use.
namespace icons {
inline constexpr const char* kFirst = "go-first";
inline constexpr const char* kPageBack = "arrow-left-double";
inline constexpr const char* kPrior = "go-previous";
inline constexpr const char* kNext = "go-next";
inline constexpr const char* kPageForward = "arrow-right-double";
inline constexpr const char* kLast = "go-last";
inline constexpr const char* kNew = "document-new";
inline constexpr const char* kEdit = "document-edit";
inline constexpr const char* kDelete = "edit-delete";
inline constexpr const char* kPrint = "document-print";
inline constexpr const char* kView = "document-preview";
inline constexpr const char* kExit = "application-exit";
inline constexpr const char* kCalendar = "view-calendar";
inline constexpr const char* kFind = "edit-find";
inline constexpr const char* kOk = "dialog-ok";
inline constexpr const char* kCancel = "dialog-cancel";
inline constexpr const char* kHelp = "help-contents";
}  // namespace icons

// The picture of that name from the theme; a null icon when the theme lacks it (the
// button keeps its caption and hint).
QIcon themeIcon(const std::string& name);
// True when the theme and its picture loader are present.
bool iconThemeAvailable();

}  // namespace ui
