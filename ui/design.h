// Stored-design properties that Qt Designer files cannot express directly.
#pragma once

#include <functional>

class QMenuBar;
class QWidget;

// Applies the dynamic properties of a window built from its .ui file:
//   fontPixelSize  font height in pixels (Designer stores only point sizes);
//   fontFamilies   faces to prefer, in order, over the platform's default;
//   autoSize       a label that sizes itself to its text;
//   alignRightTo   the control a label names (a row's symbol label, a score box): a
//                  caption too long for the design's slot ends just before it instead,
//                  running left into free space;
//   designLeft, designTop, clientWidth, clientHeight  the window's stored geometry, the
//                  client area excluding the menu bar (uic never places a top-level window).
void ApplyStoredDesign(QWidget* window);

// Called before setupUi: each stored font is put in place the moment setupUi stores it,
// before the widget has children or text, so that children are made with the font they
// inherit and nothing is laid out twice. ApplyStoredDesign then only sizes and places.
void PrepareStoredDesign(QWidget* window);

// A label that sizes itself to its text does so again after a change of caption.
void FitToText(QWidget* label);

// Runs `change` (a retranslateUi), then sizes again only the labels under `parent` whose
// caption it changed: measuring a caption shapes its text, and most stay as they were.
void RefitChangedLabels(QWidget* parent, const std::function<void()>& change);

// Runs `change` (a retranslateUi) with the menu bar laid out once afterwards, instead of
// once for every title it changes (each time measuring every title anew).
void WithMenuBarLaidOutOnce(QMenuBar* bar, const std::function<void()>& change);

// For the program's start-up: windows built afterwards size their labels to their texts
// once they are shown, while the window manager maps them (or, at the latest, when they are
// first exposed, before their first frame is painted), instead of while they are built, so
// that mapping the window waits neither for every face it uses to be loaded nor for every
// caption to be shaped. Off by default: a window that is never shown is measured as built.
void SetLabelFittingAtExposure(bool on);
