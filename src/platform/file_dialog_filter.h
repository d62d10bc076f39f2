#pragma once
// Inside the platform layer: the game's filter strings in the terms of a toolkit's file
// filters. Pure functions, so the rules are tested without a display.
#include <string>
#include <vector>

// One choice of a file dialog's type list: the label the player sees and its patterns as
// the game writes them ("*.jpg", "*.*").
struct FileDialogFilter {
  std::string label;
  std::vector<std::string> patterns;
};

// Splits "label|patterns|label|patterns||" into its choices, in order. The list ends at
// the first empty field ("||") or at the end of the text; a label left without patterns
// there is dropped, and so is a choice whose patterns (separated by ';', spaces around
// them ignored) are all empty. Null gives no choices.
std::vector<FileDialogFilter> ParseFileDialogFilter(const char* filter);

// The shell pattern that matches the names `pattern` matches in the game's dialogs, where
// case does not count and "*.*" means every file, also one without a dot: "*.jpg" becomes
// "*.[jJ][pP][gG]", "*.*" becomes "*". A '[' is matched literally.
std::string FileDialogGlob(const std::string& pattern);
