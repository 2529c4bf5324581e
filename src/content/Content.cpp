namespace sunvale::content { int Placeholder() { return 0; } }
