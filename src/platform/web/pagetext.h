// pagetext.h -- the text screen as the page's text: what the end page shows besides the canvas.
// No browser API here, so the tests check it natively.
#pragma once

#include <string>

// The text screen's lines in UTF-8 without trailing blanks, the empty lines at the end left out.
std::string textScreenPageText();
