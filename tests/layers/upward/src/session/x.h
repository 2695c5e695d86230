// A session header, for the toolkit to include.
