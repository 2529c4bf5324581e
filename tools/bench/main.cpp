// Frame-time benchmarks of the engine and the game.
int main() {
    return 0;
}
