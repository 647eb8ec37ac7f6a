// tolmera2-lesson: the course author's tool. pack turns a readable lesson source into the
// lesson file the tutor reads; unpack gives the readable form back; check finds what would
// misbehave in the tutor; render draws every view of every problem as the tutor shows it;
// report shows a teacher the class's progress.
#include "CheckCommand.h"
#include "CourseFiles.h"
#include "LessonSource.h"
#include "RenderCommand.h"
#include "ReportCommand.h"

#include <QGuiApplication>

#include <functional>
#include <iostream>
#include <string>

namespace {

// Printed on standard output for --help and on standard error for unusable arguments. The limits
// quoted here, such as 30 problems or 36 tokens, are plain prose that no code reads, so a change
// to a check, a drawing rule or an exit status has to be repeated here by hand. A hex escape runs
// on over every hex digit after it, so the text following one must begin with some other
// character, as the escaped quote does.
const char* const kUsage =
    "Usage: tolmera2-lesson pack SOURCE OUT\n"
    "       tolmera2-lesson unpack LESSONFILE OUT\n"
    "       tolmera2-lesson check PATH...\n"
    "       tolmera2-lesson render [-q] [-o DIR] PATH...\n"
    "       tolmera2-lesson report DIR... [--course DIR] [-o FILE.csv|FILE.pdf] [-q]\n"
    "\n"
    "pack    reads a readable lesson (UTF-8, keywords spelled out, no count line) and writes\n"
    "        the lesson file: the count line, CR LF line ends, Windows-1252 text, and the\n"
    "        first upper-case PROBLEM and ANSWER of each line as the bytes 127 and 128.\n"
    "        A character without a Windows-1252 byte, or whose byte is a token (127 to\n"
    "        139, such as \"\xE2\x80\xA6\" or \"\xE2\x82\xAC\"), is an error naming its line and "
    "column.\n"
    "unpack  writes the readable form of a lesson file.\n"
    "check   reads lesson files, lesson sources (*.txt), catalogues (CHAPTER.1 to CHAPTER.11)\n"
    "        or whole course directories with the tutor's own loader, scans and catalogue\n"
    "        reader, and reports, one \"file:line: message\" each, what would misbehave:\n"
    "        - a count line that is not a plain number, says more lines than the file\n"
    "          holds (no problem is shown) or fewer (the rest is never read);\n"
    "        - line ends that are not CR LF;\n"
    "        - PROBLEM and ANSWER token counts that differ, a PROBLEM or ANSWER spelled\n"
    "          in letters (not counted), more than 30 problems (answers past 30 are not\n"
    "          saved), more than 36 tokens (the lesson does not load);\n"
    "        - a key that is not one of A to D; a lesson without problems;\n"
    "        - a first instruction line that does not begin with INSTRUCTIONS and one\n"
    "          blank (it is shown from its 14th character on);\n"
    "        - blocks out of the order SECTION, INSTRUCTIONS, EXAMPLE, DETAIL, PROBLEM,\n"
    "          WORKED, ANSWER (a block runs until the line with the next one's keyword),\n"
    "          a problem without its worked solution, a block that never ends, a line\n"
    "          with two keywords, text outside any block;\n"
    "        - lines past what a block keeps or shows: instructions 2, examples 7 shown\n"
    "          (9 kept), details 45, problem 7 shown (9 kept), worked solution 25;\n"
    "        - a GEXAMPLE or GDETAILS line that does not begin with its keyword, is not\n"
    "          the last line of its block, or whose equation has no X;\n"
    "        - style codes in a line that does not start with \"#\"; a line marked with\n"
    "          \"#\" that holds no style code; a character of a marked line outside the\n"
    "          codes 32 to 150 (shown as a blank, such as an em dash or an accented\n"
    "          letter); control characters; leftover token bytes;\n"
    "        - a line of a problem, example, worked solution or details wider than its\n"
    "          area in \"LF\" at 12 points, and a view whose lines (fifteen in a worked\n"
    "          solution or details view) run below its area, as the tutor draws them.\n"
    "        A catalogue must hold 1 to 18 lines ending in CR LF, and each section it lists\n"
    "        needs its lesson file beside it (or its source in lessons/); a directory is\n"
    "        checked as a course: every chapter's catalogue and every lesson it lists.\n"
    "        Lines are those of the file checked: in a lesson file line 1 is the count\n"
    "        line, so lesson line k is file line k + 1 and source line k.\n"
    "render  draws every view of every problem of the lessons named (lesson files, sources,\n"
    "        catalogues or course directories, as for check) exactly as the tutor draws\n"
    "        them, with no display: the problem window's text area and the Examples,\n"
    "        Worked and Details panels' text areas with their graphs. For problem 3 it\n"
    "        writes p03-problem.png, p03-examples.png, p03-worked.png, p03-details.png,\n"
    "        and p03-worked-2.png, p03-details-2.png ... for each further 15 lines the\n"
    "        scroll bar reaches; and one contact sheet NAME.pdf, a page a problem, with\n"
    "        the lesson's name, the problem's number, key and instructions, and the file\n"
    "        lines each view shows. One lesson's files go into DIR (default: the current\n"
    "        directory), several lessons' into DIR/NAME/, NAME being the lesson file's\n"
    "        name. Progress goes to standard error, lessons done of the total; -q keeps\n"
    "        it quiet.\n"
    "report  reads the students' data directories (each DIR is one, or holds many below it,\n"
    "        such as the homes of a school's file server) and writes, for each student and\n"
    "        each lesson of the course, the problems answered, those right on the first\n"
    "        try, the percentage and the numbers of the problems missed. The student is\n"
    "        the name of the user record, or the directory's owner. -o FILE.csv writes CSV\n"
    "        (UTF-8; columns student,chapter,section,lesson,answered,right,percent,missed;\n"
    "        a value beginning with =, +, -, @, a tab or CR is written quoted after an\n"
    "        apostrophe, so that a spreadsheet keeps it as text), as does no -o, to standard\n"
    "        output; -o FILE.pdf writes a summary page with a chart per chapter and the\n"
    "        problems the class missed most, then a page per student. --course DIR names\n"
    "        the course (default: the one beside this program). It only reads, follows no\n"
    "        symbolic link among the students' files, names each file it cannot read or\n"
    "        parse on standard error and marks it in the report; -q keeps the progress\n"
    "        lines off standard error.\n"
    "\n"
    "Exit status: pack and unpack 0 done, 1 errors in the input, 2 bad usage or a file that\n"
    "cannot be read or written; check 0 clean, 1 something found, 2 bad usage or a path\n"
    "that does not exist; render 0 done, 1 a lesson that could not be rendered or found,\n"
    "2 bad usage, a path that does not exist or a file that cannot be written; report 0\n"
    "done, 2 bad usage or anything that could not be read.\n";

// Font measurements and PDF pages need a GUI application, which needs no display offscreen.
int WithGuiApplication(int argc, char** argv, const std::function<int()>& run) {
    // Qt picks its platform when the application object is constructed, so the variable has to be
    // set before that. A value already present is kept, such as xcb for a real display; unset and
    // empty both become offscreen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The runtime directory warning of the offscreen platform is no finding.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
        // This handler takes the place of Qt's own, so whatever it does not write out is lost.
        // Messages of all severities pass the same way, as bare text without their type, and the
        // filter matches the name wherever it stands in the text.
        if (!text.contains("XDG_RUNTIME_DIR"))
            std::cerr << text.toStdString() << "\n";
    });
    // Constructed after the handler is installed, so that warnings raised while the platform
    // starts go through it too. It lives until run has returned, which keeps fonts and painting
    // usable for the whole command.
    QGuiApplication app(argc, argv);
    // No event loop is started: the command runs straight through, and its result becomes the exit
    // status.
    return run();
}

} // namespace

// Picks the command from the first argument. check, render and report are matched before the
// argument count is tested, because they take a varying number of arguments; pack and unpack share
// the rest of the function, which needs exactly two paths. Only the first three construct a GUI
// application, so packing and unpacking do not depend on a Qt platform.
int main(int argc, char** argv) {
    // Only a lone --help or -h counts; with anything after it the usage goes to standard error
    // with status 2. Making a std::string lets == compare characters instead of pointers.
    if (argc == 2 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h")) {
        std::cout << kUsage;
        return 0;
    }
    if (argc >= 2 && std::string(argv[1]) == "check") {
        return WithGuiApplication(argc, argv, [&] {
            // For "check a b" argc is 4, and the range from argv + 2 to argv + 4 holds a and b.
            // For "check" alone the range is empty, and RunCheck is left to judge that.
            int status = lessontool::RunCheck({argv + 2, argv + argc}, std::cout, std::cerr);
            if (status == lessontool::CheckBadUsage)
                std::cerr << kUsage;
            return status;
        });
    }
    if (argc >= 2 && std::string(argv[1]) == "render") {
        return WithGuiApplication(argc, argv, [&] {
            int status = lessontool::RunRender({argv + 2, argv + argc}, std::cerr);
            // The usage text is added here only when nothing followed the command. For "render -q"
            // argc is 3, so a bad usage status is returned without it.
            if (status == lessontool::RenderBadUsage && argc == 2)
                std::cerr << kUsage;
            return status;
        });
    }
    if (argc >= 2 && std::string(argv[1]) == "report") {
        return WithGuiApplication(argc, argv, [&] {
            // Takes both streams, since the CSV may go to standard output while messages go to
            // standard error. The status is passed on as it comes, with no usage text added here.
            return lessontool::RunReport({argv + 2, argv + argc}, std::cout, std::cerr);
        });
    }
    // The count is tested first, so argv[1] is read only when it exists. A missing or unknown
    // command ends here as well.
    if (argc != 4 || (std::string(argv[1]) != "pack" && std::string(argv[1]) != "unpack")) {
        std::cerr << kUsage;
        return 2;
    }
    std::string command = argv[1], input = argv[2], output = argv[3];
    // The whole input is in memory before the output is written, so a failed read leaves OUT as it
    // was.
    std::optional<std::string> read = lessontool::ReadFileBytes(input);
    if (!read) {
        std::cerr << input << ": cannot be read\n";
        return 2;
    }
    const std::string& bytes = *read;
    std::string result;
    if (command == "pack") {
        lessontool::PackResult packed = lessontool::Pack(bytes);
        // All errors are printed before the exit, each in the form SOURCE:12:5: message, so the
        // author sees them in one run.
        for (const auto& e : packed.errors)
            std::cerr << input << ":" << e.line << ":" << e.column << ": " << e.message << "\n";
        // Leaving before the write keeps an earlier output file when the source has errors.
        if (!packed.errors.empty())
            return 1;
        result = packed.bytes;
    } else {
        // Unpack hands back its result without a list of errors, so from here this command ends in
        // 0 or 2, not in 1.
        result = lessontool::Unpack(bytes);
    }
    if (!lessontool::WriteFileBytes(output, result)) {
        std::cerr << output << ": cannot be written\n";
        return 2;
    }
    return 0;
}
