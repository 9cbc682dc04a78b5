#pragma once
// The text the about box of the forecasting program shows.

#include <string>

namespace forecast {

// Seven paragraphs, each led by four blanks and ended by a carriage return.
std::string about_text();

}  // namespace forecast
