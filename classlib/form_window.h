// The mark on a form's window, which the form sets and the message loop reads; Windows only.
#pragma once

// Marks a form's window, so that the message loop gives its keys to the dialog manager.
inline constexpr char kFormProperty[] = "ClasslibForm";
