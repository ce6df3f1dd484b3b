// Running commands through /bin/sh: each test works in a fresh temporary
// folder made the current directory.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

#include "console/os/command_runner.h"

namespace fs = std::filesystem;

namespace {

struct CommandRunnerTest : ::testing::Test {
    fs::path dir;
    fs::path old_cwd;
    std::optional<std::string> old_path;

    void SetUp() override {
        char tmpl[] = "/tmp/zel-runner-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir = fs::canonical(tmpl);
        old_cwd = fs::current_path();
        fs::current_path(dir);
        if (const char* p = std::getenv("PATH")) old_path = p;
    }
    void TearDown() override {
        fs::current_path(old_cwd);
        if (old_path)
            setenv("PATH", old_path->c_str(), 1);
        else
            unsetenv("PATH");
        fs::remove_all(dir);
    }

    // Writes an executable shell script.
    void script(const fs::path& path, const std::string& body) {
        fs::create_directories(path.parent_path());
        std::ofstream(path) << "#!/bin/sh\n" << body << "\n";
        chmod(path.c_str(), 0755);
    }
    std::optional<std::string> read(const fs::path& path) {
        std::ifstream in(path);
        if (!in) return std::nullopt;
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    void prepend_path(const fs::path& bin) {
        setenv("PATH", (bin.string() + ":" + old_path.value_or("/usr/bin:/bin")).c_str(), 1);
    }
};

TEST_F(CommandRunnerTest, RunsInTheCurrentDirectory) {
    zc::run_shell_command("pwd > where.txt");
    EXPECT_EQ(read(dir / "where.txt"), dir.string() + "\n");
}

TEST_F(CommandRunnerTest, PassesTheEnvironment) {
    setenv("ZEL_RUNNER_PROBE", "value with blanks 42", 1);
    zc::run_shell_command("printf %s \"$ZEL_RUNNER_PROBE\" > env.txt");
    unsetenv("ZEL_RUNNER_PROBE");
    EXPECT_EQ(read(dir / "env.txt"), "value with blanks 42");
}

// As the PC's command interpreter does, a program in the current directory
// is found before one of the same name on the PATH.
TEST_F(CommandRunnerTest, FindsAProgramHereBeforeThePath) {
    script(dir / "bin" / "probe", "echo path \"$@\" > out.txt");
    script(dir / "bin" / "elsewhere", "echo path \"$@\" > out.txt");
    script(dir / "probe", "echo here \"$@\" > out.txt");
    script(dir / "TONARIUM.exe", "echo tonarium > out.txt");
    prepend_path(dir / "bin");
    struct Case {
        const char* command;
        const char* out;
    };
    for (const Case& c :
         {Case{"probe", "here\n"}, Case{"probe one  two", "here one two\n"}, Case{"TONARIUM.exe", "tonarium\n"},
          Case{"elsewhere x", "path x\n"}, Case{"./probe", "here\n"}, Case{"  probe one", "here one\n"},
          Case{"\"probe\" one", "here one\n"}, Case{" \"probe\"", "here\n"}}) {
        SCOPED_TRACE(c.command);
        fs::remove(dir / "out.txt");
        zc::run_shell_command(c.command);
        EXPECT_EQ(read(dir / "out.txt"), c.out);
    }
}

// The name of a program in the current directory ends at a blank, a quote
// or any of the shell's operator characters; what follows still works as the
// shell's redirection, list or pipe.
TEST_F(CommandRunnerTest, ProgramHereEndsAtTheShellsOperators) {
    script(dir / "Prog.exe", "echo here \"$@\" > ran.txt; echo printed");
    std::ofstream(dir / "in.txt") << "input\n";
    struct Case {
        const char* command;
        const char* line;                // handed to /bin/sh
        std::optional<std::string> log;  // log.txt afterwards
    };
    const Case cases[] = {
        {"Prog.exe>log.txt", "./Prog.exe>log.txt", "printed\n"},
        {"Prog.exe>>log.txt", "./Prog.exe>>log.txt", "printed\n"},
        {"Prog.exe&&echo and>log.txt", "./Prog.exe&&echo and>log.txt", "and\n"},
        {"Prog.exe;echo then>log.txt", "./Prog.exe;echo then>log.txt", "then\n"},
        {"Prog.exe|cat>log.txt", "./Prog.exe|cat>log.txt", "printed\n"},
        {"Prog.exe<in.txt>log.txt", "./Prog.exe<in.txt>log.txt", "printed\n"},
        {"Prog.exe&wait;cat ran.txt>log.txt", "./Prog.exe&wait;cat ran.txt>log.txt", "here\n"},
        {" Prog.exe 1>log.txt", " ./Prog.exe 1>log.txt", "printed\n"},
        {"\"Prog.exe\">log.txt", "\"./Prog.exe\">log.txt", "printed\n"},
        // A subshell's parentheses: only the name is looked up here.
        {"Prog.exe;(echo sub)>log.txt", "./Prog.exe;(echo sub)>log.txt", "sub\n"},
        {"Prog.exe)", "./Prog.exe)", std::nullopt},  // the shell's syntax error: nothing runs
        {"Prog.exe(", "./Prog.exe(", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        EXPECT_EQ(zc::shell_command_line(c.command), c.line);
        fs::remove(dir / "ran.txt");
        fs::remove(dir / "log.txt");
        zc::run_shell_command(c.command);
        EXPECT_EQ(read(dir / "log.txt"), c.log);
        if (c.log) { EXPECT_EQ(read(dir / "ran.txt"), "here\n"); }
    }
    // A longer word that merely begins with the name is not the program.
    EXPECT_EQ(zc::shell_command_line("Prog.exe2>log.txt"), "Prog.exe2>log.txt");
}

// The command gets /dev/null for its standard files, no terminal (a session
// of its own) and none of this process's other descriptors.
TEST_F(CommandRunnerTest, StartsWithNullStdioNoTerminalAndNoOtherDescriptors) {
    const int leaked = open("/dev/zero", O_RDONLY);  // no close-on-exec on purpose
    ASSERT_GE(leaked, 3);
    // find writes its own file, so the shell's descriptors are listed as they were inherited.
    zc::run_shell_command(
        "find /proc/$$/fd -mindepth 1 -fprintf fds.txt '%f %l\\n'; "
        "echo $$ $(cut -d' ' -f6,7 /proc/$$/stat) > session.txt");
    close(leaked);

    std::optional<std::string> fds = read(dir / "fds.txt");
    ASSERT_TRUE(fds);
    std::istringstream lines(*fds);
    std::map<int, std::string> open_fds;
    int fd;
    std::string target;
    while (lines >> fd >> target) open_fds[fd] = target;
    EXPECT_EQ(open_fds, (std::map<int, std::string>{{0, "/dev/null"}, {1, "/dev/null"}, {2, "/dev/null"}})) << *fds;

    std::istringstream session(read(dir / "session.txt").value_or(""));
    long pid = 0, sid = -1, tty = -1;
    session >> pid >> sid >> tty;
    EXPECT_EQ(sid, pid);  // a session leader without a controlling terminal
    EXPECT_EQ(tty, 0);
}

// The program thread runs with most signals blocked (SDL blocks them in the
// threads it makes) and the process may ignore some; a started command gets
// neither, as when it is started on its own. The terminal that an empty
// command opens is started directly; a stand-in in awk, which leaves its
// signal state alone, reports it. /bin/sh may unblock signals itself, so the
// command's own state shows in what it ignores and in an alarm ending it.
TEST_F(CommandRunnerTest, StartsWithNoSignalBlockedOrIgnored) {
    const fs::path bin = dir / "bin";
    fs::create_directories(bin);
    std::ofstream(bin / "x-terminal-emulator") << "#!/usr/bin/awk -f\n"
                                                  "BEGIN { while ((getline line < \"/proc/self/status\") > 0)\n"
                                                  "    if (line ~ /^Sig(Blk|Ign):/) print line > \"terminal.txt\" }\n";
    chmod((bin / "x-terminal-emulator").c_str(), 0755);
    prepend_path(bin);

    struct sigaction ignore {
    }, old_alrm{}, old_int{};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGALRM, &ignore, &old_alrm);
    sigaction(SIGINT, &ignore, &old_int);
    std::thread program([] {
        sigset_t blocked;
        sigemptyset(&blocked);
        for (int sig : {SIGHUP, SIGINT, SIGQUIT, SIGPIPE, SIGALRM, SIGTERM, SIGCHLD, SIGWINCH, SIGVTALRM, SIGPROF})
            sigaddset(&blocked, sig);
        pthread_sigmask(SIG_BLOCK, &blocked, nullptr);
        zc::run_shell_command("");
        zc::run_shell_command("grep -E '^Sig(Blk|Ign):' /proc/$$/status > shell.txt");
        zc::run_shell_command("kill -ALRM $$; echo lived > alarm.txt");
        zc::run_shell_command("kill -INT $$; echo lived > interrupt.txt");
    });
    program.join();
    sigaction(SIGALRM, &old_alrm, nullptr);
    sigaction(SIGINT, &old_int, nullptr);

    const std::string clear = "SigBlk:\t0000000000000000\nSigIgn:\t0000000000000000\n";
    EXPECT_EQ(read(dir / "terminal.txt"), clear);
    EXPECT_EQ(read(dir / "shell.txt"), clear);
    EXPECT_FALSE(fs::exists(dir / "alarm.txt"));
    EXPECT_FALSE(fs::exists(dir / "interrupt.txt"));
}

TEST_F(CommandRunnerTest, WaitsUntilTheCommandHasEnded) {
    const auto start = std::chrono::steady_clock::now();
    zc::run_shell_command("sleep 0.3; echo done > done.txt");
    const auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_GE(waited, std::chrono::milliseconds(290));
    EXPECT_EQ(read(dir / "done.txt"), "done\n");
}

// Failures leave nothing on this process's standard output or error.
TEST_F(CommandRunnerTest, FailuresAreSilent) {
    script(dir / "fails", "echo oops; echo worse >&2; exit 3");
    fflush(stdout);
    fflush(stderr);
    const int saved_out = dup(1), saved_err = dup(2);
    const int capture = open((dir / "captured.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(capture, 0);
    dup2(capture, 1);
    dup2(capture, 2);
    for (const char* command :
         {"zel_no_such_program_anywhere", "fails", "Vistello", "exit 7", "(", "no_such_dir/x.exe"})
        zc::run_shell_command(command);
    dup2(saved_out, 1);
    dup2(saved_err, 2);
    close(saved_out);
    close(saved_err);
    close(capture);
    EXPECT_EQ(read(dir / "captured.txt"), "");
}

// An empty command opens a terminal window: x-terminal-emulator if there is
// one, else xterm, else nothing; the call waits until the terminal has closed.
TEST_F(CommandRunnerTest, EmptyCommandOpensTheFirstTerminalThatExists) {
    struct Case {
        const char* name;
        bool debian_alternative, xterm;
        std::optional<std::string> opened;
    };
    const Case cases[] = {
        {"both", true, true, "x-terminal-emulator"},
        {"xterm only", false, true, "xterm"},
        {"neither", false, false, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path bin = dir / c.name;
        fs::create_directories(bin);
        // Builtins only: the PATH holds nothing but these stand-ins.
        if (c.debian_alternative)
            script(bin / "x-terminal-emulator", "/bin/sleep 0.2; echo x-terminal-emulator $# > terminal.txt");
        if (c.xterm) script(bin / "xterm", "/bin/sleep 0.2; echo xterm $# > terminal.txt");
        setenv("PATH", bin.c_str(), 1);
        fs::remove(dir / "terminal.txt");
        const auto start = std::chrono::steady_clock::now();
        zc::run_shell_command("");
        const auto waited = std::chrono::steady_clock::now() - start;
        if (c.opened) {
            EXPECT_EQ(read(dir / "terminal.txt"), *c.opened + " 0\n");
            EXPECT_GE(waited, std::chrono::milliseconds(190));
        } else {
            EXPECT_FALSE(fs::exists(dir / "terminal.txt"));
        }
    }
}

}  // namespace
