// Writes the largest lesson the format allows into the file named, for runs of the real tutor
// on it.
#include "BenchLesson.h"

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: bench_lesson FILE\n");
        return 2;
    }
    WriteBenchLesson(argv[1]);
    return 0;
}
