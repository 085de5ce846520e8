#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace test {

// The exit code stays -1 when the program could not be started or did not exit normally, for
// instance when a signal ended it.
struct ProgramResult {
  int exit_code = -1;
  std::string error_output;
};

/// Runs the game's program with these arguments (an argument vector, no
/// shell), its standard error caught in `error_file`. A `launcher` (a program
/// found on PATH and its arguments) runs it when given.
inline ProgramResult run_program(const std::vector<std::string>& arguments,
                                 const std::filesystem::path& error_file,
                                 const std::vector<std::string>& launcher = {}) {
  std::vector<std::string> argv_text = launcher;
  argv_text.emplace_back(POOL_BINARY);
  argv_text.insert(argv_text.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (auto& a : argv_text) argv.push_back(a.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, error_file.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  ProgramResult result;
  const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return result;
  int status = 0;
  if (waitpid(pid, &status, 0) == pid && WIFEXITED(status)) result.exit_code = WEXITSTATUS(status);
  std::ifstream in(error_file);
  std::stringstream text;
  text << in.rdbuf();
  result.error_output = text.str();
  return result;
}

}  // namespace test
