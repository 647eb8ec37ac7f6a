#pragma once
// Every view of every problem of a loaded lesson, drawn as the tutor draws it: the problem
// window walks the lesson from its first problem with the forward scan, and at each problem
// the problem text area and the Examples, Worked and Details panels (each opened afresh, the
// scrolling ones also at each further fifteen lines) are drawn off screen. Each printed line
// is traced to the lesson line it came from.

#include "ViewImages.h"
#include "shared/ProgramState.h"

#include <QImage>
#include <functional>
#include <string>
#include <vector>

namespace lessontool {

// One printed line of a view and its lesson line (1 is the line after the count line; 0 when
// the place the view printed was filled by no line).
struct ViewLine {
    int lessonLine = 0;
    PrintedLine printed;
};

struct LessonView {
    std::string name; // "problem", "examples", "worked", "worked-2", "details", ...
    std::string area; // the area's name in findings: "problem", "worked solution", ...
    QImage image;
    std::vector<ViewLine> lines;
    int graphLine = 0; // the lesson line of the graph drawn; 0 when none
};

struct ProblemViews {
    int number = 0;
    std::string key;
    std::vector<std::string> instructions; // as the problem window's labels show them
    std::vector<LessonView> views;
};

// Calls each for every problem the problem window would show, in order.
void DrawLessonViews(const tolmera::ProgramState& loaded,
                     const std::function<void(const ProblemViews&)>& each);

} // namespace lessontool
