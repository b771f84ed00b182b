/*
 * Turns the command line into one command, runs it and returns its result as the process exit
 * code. Play and Run keep a log to stderr alive for as long as they run; an exception that escapes
 * a command ends in exit code 1.
 */
#include <algorithm>
#include <cstdio>
#include <exception>

#include "app/command_line.h"
#include "app/play_mode.h"
#include "app/run_mode.h"
#include "app/stderr_log.h"
#include "app/tool_commands.h"
#include "app/usage_commands.h"

int main(int argc, char** argv) {
    int code = 0;
    auto cl = app::parseCommandLine(argc, argv, code);
    // Without a command, the parser has left the exit code in code.
    if (!cl) return code;
    try {
        switch (cl->command) {
            case app::Command::Play: {
                app::StderrLog log(cl->play.verbose);
                return app::runPlay(cl->play);
            }
            case app::Command::Run: {
                app::StderrLog log(cl->run.verbose);
                return app::runHeadless(cl->run);
            }
            case app::Command::Prefs:
                return app::runPrefs(cl->prefs);
            case app::Command::Types:
                return app::runTypes();
            case app::Command::Check:
                if (!cl->check.usages.empty() || cl->check.unused) {
                    int code = app::runUsages(cl->check);
                    if (cl->check.files.empty()) return code;
                    // Both reports run and the higher code wins: usages 0 with check 1 exits with
                    // 1.
                    return std::max(code, app::runCheck(cl->check));
                }
                return app::runCheck(cl->check);
        }
    } catch (const std::exception& e) {
        // The engine catches what scenes throw; this is a fault of the program itself.
        std::fprintf(stderr, "rimrush: stopped by an unexpected error: %s\n", e.what());
        return 1;
    }
    return 0;
}
