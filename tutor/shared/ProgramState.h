#pragma once
// The tutor's program-wide variables, one instance per run, owned by the application and
// passed by reference. Tables that the lesson engine indexes from 1 keep an unused element 0.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tolmera {

// True and False of the program's 16-bit flags.
inline constexpr int16_t True = -1;
inline constexpr int16_t False = 0;

inline constexpr int MaxSections = 20;
inline constexpr int MaxProblems = 36;      // ProblemStartLine, AnswerLine, AnswerKey places
inline constexpr int SavedAnswerCount = 30; // answers kept in the save and resume files

inline constexpr int InstructionLimit = 2;
inline constexpr int ExampleLimit = 9;
inline constexpr int DetailLimit = 45;
inline constexpr int ProblemLimit = 9;
inline constexpr int WorkedLimit = 25;

struct ProgramState {
    // Start-up and environment
    std::string WindowsVersion = "95";
    std::string HelpFileName = "TOLMERA2.HLP";
    std::string DataDirectory;
    std::string HelpFilePath;
    bool SoundsOn = false;

    // Course navigation
    int16_t CurrentChapter = 0;
    int16_t CurrentSection = 0;
    bool ResumeRequested = false;
    int16_t ResumeChapter = 0;
    int16_t ResumeSection = 0;
    int16_t ResumeProblem = 0;
    int16_t ResumeScanLine = 0;
    std::array<std::string, SavedAnswerCount + 1> ResumeAnswers{};

    // Section catalogue
    std::array<std::string, MaxSections + 1> SectionTitles{};
    int16_t SectionCount = 0;

    // Lesson tables
    std::vector<std::string> LessonLines{std::string()};
    std::vector<bool> LineMarked{false};
    int16_t LessonLineCount = -1;
    int16_t ProblemCount = 0;
    std::array<int16_t, MaxProblems + 1> ProblemStartLine{};
    int16_t AnswerCount = 0;
    std::array<int16_t, MaxProblems + 1> AnswerLine{};
    std::array<std::string, MaxProblems + 1> AnswerKey{};
    int16_t ScanLine = 0;
    int16_t ProblemFound = 0;
    int16_t TargetReached = 0;
    int16_t ReviewSection = 0;

    // Problem buffers, lines indexed from 1. The example, detail and worked tables have the
    // places the study panels read them with (0 to 10, 0 to 46 and 0 to 31): past the lines
    // the engine stores (ExampleLimit, DetailLimit, WorkedLimit) they stay empty.
    std::array<std::string, InstructionLimit + 1> InstructionLines{};
    int16_t InstructionLineCount = 0;
    std::array<std::string, ExampleLimit + 2> ExampleLines{};
    int16_t ExampleLineCount = 0;
    std::array<bool, ExampleLimit + 2> ExampleLineMarked{};
    int16_t GraphicExample = 0;
    std::string GraphicExampleLine;
    std::array<std::string, DetailLimit + 2> DetailLines{};
    int16_t DetailLineCount = 0;
    std::array<bool, DetailLimit + 2> DetailLineMarked{};
    int16_t GraphicDetails = 0;
    std::string GraphicDetailsLine;
    std::array<std::string, ProblemLimit + 1> ProblemLines{};
    int16_t ProblemLineCount = 0;
    std::array<bool, ProblemLimit + 1> ProblemLineMarked{};
    int16_t GraphicProblem = 0;
    std::array<std::string, WorkedLimit + 7> WorkedLines{};
    int16_t WorkedLineCount = 0;
    std::array<bool, WorkedLimit + 7> WorkedLineMarked{};

    // Problem window
    int16_t CurrentProblem = 0;
    std::array<std::string, MaxProblems + 1> StudentAnswers{};
    std::array<std::string, MaxProblems + 1> SavedAnswers{};

    // Video
    std::string VideoFileName;

    // User record
    std::string StudentName;
    std::string UserRecordLine1;
    std::string UserRecordLine2;

    // Lesson prompt: mode 0 asks to resume, 1 to save; answer 1 is Yes
    int16_t LessonPromptMode = 0;
    int16_t LessonPromptAnswer = 0;
};

} // namespace tolmera
