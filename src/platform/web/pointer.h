// pointer.h -- the canvas's pointer and the cursor picture it carries.
#pragma once

// Tells the page whether the canvas's pointer carries the cursor picture, where that changed.
void applyPointer();
