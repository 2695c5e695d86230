// A fuzz header.
