"""The sources of every picture, sound, font and particle description of Plovix."""
