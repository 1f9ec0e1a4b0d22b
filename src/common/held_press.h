#pragma once

// A control that steps while its mouse button is held (a scroll bar's or a
// spin box's arrow, a button that repeats) steps until the button is let go.
// A message opened from one of those steps is modal and takes the release
// itself, so the control would step on and open a message at every step.
// ShowMessage therefore ends such a press before every message, as letting
// go of the button would.

// Ends the press on a repeating control that is held, if there is one: the
// control takes a release outside itself, so it neither steps again nor
// counts the press as a click.
void EndHeldRepeatingPress();
