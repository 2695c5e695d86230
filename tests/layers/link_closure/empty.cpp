// Nothing: the libraries of the fixture only need a source.
