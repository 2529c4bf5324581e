// Options of the programs.
namespace sunvale::app {
int Placeholder() {
    return 0;
}
}  // namespace sunvale::app
