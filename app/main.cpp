// candy-horde: the game's executable. See App for what a run does.
#include "app/App.h"
#include "app/Options.h"

int main(int argc, char** argv) {
    int exitCode = 0;
    auto options = Options::Parse(argc, argv, exitCode);
    if (!options) return exitCode;
    App app(std::move(*options));
    return app.Run();
}
