// A tools header.
