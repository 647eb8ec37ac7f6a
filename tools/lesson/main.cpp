// tolmera2-lesson: the course author's tool. pack turns a readable lesson source into the
// lesson file the tutor reads; unpack gives the readable form back.
#include "LessonSource.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

namespace {

const char* const kUsage =
    "Usage: tolmera2-lesson pack SOURCE OUT\n"
    "       tolmera2-lesson unpack LESSONFILE OUT\n"
    "\n"
    "pack    reads a readable lesson (UTF-8, keywords spelled out, no count line) and writes\n"
    "        the lesson file: the count line, CR LF line ends, Windows-1252 text, and the\n"
    "        first upper-case PROBLEM and ANSWER of each line as the bytes 127 and 128.\n"
    "        A character without a Windows-1252 byte, or whose byte is a token (127 to\n"
    "        139, such as \"\xE2\x80\xA6\" or \"\xE2\x82\xAC\"), is an error naming its line and "
    "column.\n"
    "unpack  writes the readable form of a lesson file.\n"
    "\n"
    "Exit status: 0 done, 1 errors in the input, 2 bad usage or a file that cannot be read\n"
    "or written.\n";

bool ReadAll(const std::string& path, std::string& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream s;
    s << in.rdbuf();
    bytes = s.str();
    return true;
}

bool WriteAll(const std::string& path, const std::string& bytes) {
    std::string temp = path + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!(out << bytes) || !out.flush())
            return false;
    }
    return std::rename(temp.c_str(), path.c_str()) == 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 2 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h")) {
        std::cout << kUsage;
        return 0;
    }
    if (argc != 4 || (std::string(argv[1]) != "pack" && std::string(argv[1]) != "unpack")) {
        std::cerr << kUsage;
        return 2;
    }
    std::string command = argv[1], input = argv[2], output = argv[3], bytes;
    if (!ReadAll(input, bytes)) {
        std::cerr << input << ": cannot be read\n";
        return 2;
    }
    std::string result;
    if (command == "pack") {
        lessontool::PackResult packed = lessontool::Pack(bytes);
        for (const auto& e : packed.errors)
            std::cerr << input << ":" << e.line << ":" << e.column << ": " << e.message << "\n";
        if (!packed.errors.empty())
            return 1;
        result = packed.bytes;
    } else {
        result = lessontool::Unpack(bytes);
    }
    if (!WriteAll(output, result)) {
        std::cerr << output << ": cannot be written\n";
        return 2;
    }
    return 0;
}
