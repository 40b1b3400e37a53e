#pragma once
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/keno_world.h"

namespace testing_support {

// The program `keno` of the build that holds these tests (its path is given by the build).
inline std::filesystem::path kenoProgram() {
    return KENO_PROGRAM;
}

struct ProgramRun {
    int exitCode;
    std::string out;
    std::string err;
};

// Variables set (or, with none, unset) for one run of the program.
using Environment = std::vector<std::pair<std::string, std::optional<std::string>>>;

// The program with `arguments` as they are, through no shell: any bytes reach it. Its output
// goes to files in `folder`.
inline ProgramRun runKenoWith(const TempFolder& folder, const std::vector<std::string>& arguments,
                              const Environment& environment = {}) {
    const auto out = folder.file("out.txt");
    const auto err = folder.file("err.txt");
    const std::string program = kenoProgram().string();
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const auto& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        const int o = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int e = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(o, 1);
        ::dup2(e, 2);
        for (const auto& [name, value] : environment) {
            if (value)
                ::setenv(name.c_str(), value->c_str(), 1);
            else
                ::unsetenv(name.c_str());
        }
        ::alarm(20);  // a run that is not refused must not run for ever
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    auto slurp = [](const std::filesystem::path& p) {
        std::ifstream in(p);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, slurp(out), slurp(err)};
}

}  // namespace testing_support
