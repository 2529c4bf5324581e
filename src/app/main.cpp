// The game: a portrait window driven by touch, mouse or keys.
int main() {
    return 0;
}
