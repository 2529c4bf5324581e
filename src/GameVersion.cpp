// Marks the game library as non-empty while features arrive.
namespace sunvale {
const char* GameVersion() {
    return "0.1.0";
}
}  // namespace sunvale
