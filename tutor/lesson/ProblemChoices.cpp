#include "lesson/ProblemChoices.h"

#include "lesson/ProblemText.h"
#include "platform/Ansi.h"
#include "shared/LessonText.h"

#include <vector>

namespace tolmera {
namespace {

// The choice a letter and a closing parenthesis start at position at, at the start of the
// line or after a blank: 0 to 3, or -1.
int ChoiceAt(const std::string& line, size_t at) {
    if (at + 1 >= line.size() || line[at + 1] != ')' || line[at] < 'A' || line[at] > 'D')
        return -1;
    if (at > 0 && line[at - 1] != ' ')
        return -1;
    return line[at] - 'A';
}

} // namespace

std::array<std::string, AnswerChoices> ProblemChoiceTexts(const ProgramState& state) {
    std::array<std::string, AnswerChoices> choices;
    for (int i = 1; i <= ShownProblemLines; ++i) {
        const std::string line = ShownLessonLine(state.ProblemLines[i], state.ProblemLineMarked[i]);
        // Where each choice on the line starts; the first listing of a letter counts.
        std::vector<std::pair<size_t, int>> starts;
        for (size_t at = 0; at < line.size(); ++at) {
            int choice = ChoiceAt(line, at);
            if (choice >= 0 && choices[static_cast<size_t>(choice)].empty())
                starts.push_back({at, choice});
        }
        for (size_t k = 0; k < starts.size(); ++k) {
            size_t end = k + 1 < starts.size() ? starts[k + 1].first : line.size();
            std::string& text = choices[static_cast<size_t>(starts[k].second)];
            if (text.empty())
                text = platform::TrimBlanks(line.substr(starts[k].first, end - starts[k].first));
        }
    }
    return choices;
}

} // namespace tolmera
