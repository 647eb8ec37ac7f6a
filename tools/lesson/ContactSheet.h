#pragma once
// The contact sheet of a lesson: a PDF page a problem, headed by the lesson file's name, the
// problem's number and key, with every view of the problem under a caption that names its
// image file and the lines of the lesson file it shows.

#include "LessonViews.h"

#include <QPainter>
#include <QPdfWriter>
#include <memory>
#include <string>

class QIODevice;

namespace lessontool {

class ContactSheet {
  public:
    // lineOffset turns lesson lines into the file's lines: 1 for a lesson file, whose count
    // line comes first, 0 for a source.
    ContactSheet(QIODevice& out, const std::string& lessonName, int problems, int lineOffset);
    ~ContactSheet();

    void AddProblem(const ProblemViews& problem);
    // Ends the document; false when it could not be written.
    bool Finish();

  private:
    std::string Caption(const ProblemViews& problem, const LessonView& view) const;

    std::unique_ptr<QPdfWriter> writer_;
    QPainter painter_;
    std::string lessonName_;
    int problems_;
    int lineOffset_;
    bool firstPage_ = true;
};

// The name of a view's image file: "p03-worked-2.png".
std::string ViewFileName(int problem, const LessonView& view);

} // namespace lessontool
