// The game's executable: everything lives in the app library so tests can drive it too.
#include "app/app.h"

int main(int argc, char** argv) { return escape::RunApp(argc, argv); }
