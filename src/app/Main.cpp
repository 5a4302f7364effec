/*
 * Hands over the arguments without the program's own name, together with the scenes.
 */
#include "app/Program.h"

int main(int count, char** arguments) {
    return static_cast<int>(app::RunProgram({arguments + 1, arguments + count}, content::Scenes()));
}
