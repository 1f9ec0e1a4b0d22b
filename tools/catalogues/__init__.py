"""Generators of the catalogue and table files of the calculation sheets."""
