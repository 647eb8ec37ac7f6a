#pragma once
// A private temporary directory that the DOS namespace serves as the current directory while
// checks run, so that the tutor's own readers load each lesson and catalogue by its bare name
// ("CHAPTER1.1T", "CHAPTER.1"), whatever the checked file is called. The working directory,
// the C: drive setting, the DOS namespace and the message service are restored afterwards.

#include "shared/ProgramState.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace lessontool {

class LoadingPlace {
  public:
    LoadingPlace();
    ~LoadingPlace();
    LoadingPlace(const LoadingPlace&) = delete;
    LoadingPlace& operator=(const LoadingPlace&) = delete;

    // LoadLessonFile on these bytes. failure is the message the tutor would show, or empty.
    std::unique_ptr<tolmera::ProgramState> LoadLesson(const std::string& bytes,
                                                      std::string& failure);

    // LoadChapterSections on these bytes: the number of sections, or nothing when the tutor
    // would refuse the catalogue.
    std::optional<int> LoadCatalogue(const std::string& bytes);

  private:
    class InPlace;
    void Write(const std::string& name, const std::string& bytes) const;

    std::filesystem::path dir_;
    std::filesystem::path oldCwd_;
    std::optional<std::string> oldDriveC_;
};

} // namespace lessontool
