namespace sunvale::content {
int Placeholder() {
    return 0;
}
}  // namespace sunvale::content
