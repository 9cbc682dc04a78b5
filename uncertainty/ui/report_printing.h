#pragma once
// The report "znach2.txt" read for the screen and sent line by line to the printer.

#include <filesystem>
#include <string>
#include <vector>

class QWidget;

namespace platform {
class Printer;
}

namespace uncertainty {

// The report's lines; a report that cannot be read is a failure naming the file.
std::vector<std::string> ReadReport(const std::filesystem::path& report);

// Draws the lines top down, a sixtieth of the page height apart, turning the page where the
// report's page breaks fall.
void PrintLines(platform::Printer& printer, const std::vector<std::string>& lines);

// "Вывод на печать": asks to start, prints the report on the default printer in a fixed-pitch
// font, as a job named after the report and the program, and tells that it is done once the
// print system has taken the job. A failure ends it with the program's error box (by exception).
void PrintReport(QWidget* owner, const std::filesystem::path& report);

}  // namespace uncertainty
