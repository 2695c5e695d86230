// A bench header.
