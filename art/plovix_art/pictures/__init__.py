"""The pictures, one module for each family. Importing a module enters its files in the catalog."""
