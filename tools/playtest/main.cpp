// Drives the game without a display from a script of commands.
int main() {
    return 0;
}
