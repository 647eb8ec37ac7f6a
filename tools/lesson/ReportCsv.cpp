/*
 * Turns each report row into eight texts in the order of the header and passes each through
 * CsvField on its way out, so that quoting is decided in one place.
 */
#include "ReportCsv.h"

namespace lessontool {
namespace {

// Parts the numbers with spaces, as 3 7 12, so that the list needs no quoting.
std::string Numbers(const std::vector<int>& numbers) {
    std::string text;
    for (int n : numbers) {
        if (!text.empty())
            text += ' ';
        text += std::to_string(n);
    }
    return text;
}

// A row's chapter or section; a note on a file of no lesson has none.
std::string Place(int number) {
    return number ? std::to_string(number) : std::string();
}

} // namespace

std::string CsvField(const std::string& value) {
    // The empty test comes first because value[0] is read. For example =A1 becomes "'=A1" and 5"
    // disc becomes "5"" disc".
    bool formula = !value.empty() && std::string("=+-@\t\r").find(value[0]) != std::string::npos;
    if (!formula && value.find_first_of(",\"\r\n") == std::string::npos)
        return value;
    std::string quoted = formula ? "\"'" : "\"";
    for (char c : value) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

void WriteReportCsv(const ClassReport& report, std::ostream& out) {
    out << ReportCsvHeader << "\r\n";
    for (const StudentReport& student : report.students) {
        for (const ReportRow& row : student.rows) {
            std::vector<std::string> fields{student.name};
            fields.push_back(Place(row.chapter));
            fields.push_back(Place(row.section));
            fields.push_back(row.lesson);
            if (row.unreadable.empty()) {
                fields.push_back(std::to_string(row.figures.answered));
                fields.push_back(std::to_string(row.figures.right));
                fields.push_back(std::to_string(row.figures.percent));
                fields.push_back(Numbers(row.figures.missed));
            } else {
                // Three empty fields stand for the figures, so the reason falls under missed and
                // the row still has eight fields.
                fields.insert(fields.end(), {"", "", "", "unreadable: " + row.unreadable});
            }
            for (size_t i = 0; i < fields.size(); ++i)
                out << (i ? "," : "") << CsvField(fields[i]);
            out << "\r\n";
        }
    }
}

} // namespace lessontool
